#pragma once

#include "liveops/DailyBonusItemInfo.h"
#include "tower/TowerOpponent.h"

#include <vector>

/// One entry of a floor's loot table.
struct PrizeData {
    /// The item id of everything that is given in place of a weapon or shield.
    static constexpr const char* ALTERNATIVE_ID = "Alt";

    /// A unique prize that the player has had.
    bool isClaimed() const;

    bool active = false;
    std::vector<DailyBonusItemInfo> items;
    /// In percent.
    float probability = 0;
    bool unique = false;
    std::string id;
};

/// Reads a loot entry. One that holds a weapon or shield which the player owns gets its alternative items.
PrizeData convertToPrizeData(const engine::ValueMap& entry, bool alternative = false);

struct FloorData {
    /// Null for an unknown id.
    const PrizeData* findPrize(const std::string& id) const;

    std::string name;
    int revives = 0;
    std::string boardType = "Normal";
    int cost = 0;
    int suggestedHP = 50;
    /// Names the chest's picture and chooses the prize movie.
    std::string chestType;
    TowerOpponent boss;
    std::vector<TowerOpponent> enemies;
    std::vector<PrizeData> lootTable;
    engine::Value multipliers;
};

/// A tower's file. Without one there are no floors.
struct TowerData {
    static TowerData read(const std::string& towerId);
    bool hasFloor(int index) const;

    std::string towerId;
    std::string shortName;
    std::string bigPrize;
    std::string name;
    std::string skin;
    int zoneUnlock = 0;
    std::vector<FloorData> floors;
};
