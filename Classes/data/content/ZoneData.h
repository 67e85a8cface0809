/*
 * Describes one zone and offers its contents through plain getters. loadZone is the way in from a
 * zone number and ends in importData, which fills the private fields; until then their
 * initialisers apply. refreshStars later updates the goals without reading the file again. Getters
 * that return references refer to the object's own fields, so their contents change with the next
 * load.
 */
#pragma once

#include "battle/table/PokerHand.h"
#include "data/content/ZVLoadableData.h"
#include "map/session/StarData.h"

#include <map>
#include <string>
#include <vector>

/// The definition of one zone. Loading another zone keeps what the new file does not name.
class ZoneData : public ZVLoadableData {
public:
    // The number follows directly: zone 12 is read from "plist/zones/zone12.plist".
    static constexpr const char* ZONE_PATH_PREFIX = "zone";
    static constexpr const char* DEFAULT_TREASURE_SPRITE_PATH = "textures/treasure_default.png";
    static constexpr const char* DEFAULT_TREASURE_PLIST_PATH = "textures/treasure_default.plist";
    static constexpr const char* DEFAULT_BRONZE_SPRITEFRAME = "treasure_relic1.png";
    static constexpr const char* DEFAULT_SILVER_SPRITEFRAME = "treasure_relic2.png";
    static constexpr const char* DEFAULT_GOLD_SPRITEFRAME = "treasure_relic3.png";

    /// The number the player sees: the tutorial's zones all show as 0.
    static std::string getDisplayableZone(int zone);
    static std::string detectSkin(const std::string& name);

    // Without force, asking for the same zone twice in a row returns false the second time, so
    // false does not always mean that the zone is not loaded.
    bool loadZone(int zone, bool force = false);
    // True means that the value was a map, not that it named each field.
    bool importData(const engine::Value& value) override;
    // Can also be called on its own; an empty map keeps the present multipliers.
    void importMultipliers(const engine::Value& value);
    /// Marks the goals that the player has completed since the zone was loaded.
    void refreshStars();
    // Accepts any text that contains a family name, keeps just the family and has Settings load
    // the matching skin at once.
    void setSkin(const std::string& name);

    int getZoneId() const { return m_zoneId; }
    int getNextZone() const { return m_nextZone; }
    const std::string& getZoneName() const { return m_zoneName; }
    const std::string& getUID() const { return m_uid; }
    // Taken from the uID and not from the zone id; -1 when there is no uID.
    int getWorldFromUID() const;
    int getZoneFromUID() const;
    /// The full path of the tile map.
    std::string getTmxPath() const;
    // A load that brings goals clears and refills this vector, so pointers and iterators into it
    // must not be kept across loads.
    const std::vector<StarData>& getStars() const { return m_stars; }
    const std::string& getSpecialMonsterPlistPath() const { return m_specialMonsterPlistPath; }
    const std::string& getGate() const { return m_gate; }
    // The family found by detectSkin, not the text given to setSkin.
    const std::string& getCurrentSkinName() const { return m_currentSkinName; }
    /// A zone does not track which battle skin is loaded; Settings does.
    std::string getLoadedBattleSkin() const { return {}; }

    const std::string& getGoldSpriteFrame() const { return m_treasureArt.gold; }
    const std::string& getSilverSpriteFrame() const { return m_treasureArt.silver; }
    const std::string& getBronzeSpriteFrame() const { return m_treasureArt.bronze; }
    const std::string& getTreasurePlistPath() const { return m_treasureArt.plist; }

    int getGoldTreasureMultiplier() const { return m_multipliers.goldTreasure; }
    int getSilverTreasureMultiplier() const { return m_multipliers.silverTreasure; }
    int getBronzeTreasureMultiplier() const { return m_multipliers.bronzeTreasure; }
    int getRefillChipMultiplier() const { return m_multipliers.refillChip; }
    int getTurnBonusPenalty() const { return m_multipliers.turnBonusPenalty; }
    int getTurnBonusCap() const { return m_multipliers.turnBonusCap; }
    int getCompletionMultiplier() const { return m_multipliers.completion; }
    int getOneTimeFullCompletionMultiplier() const { return m_multipliers.oneTimeFullCompletion; }
    // 0 for a hand that has no multiplier.
    int getPokerMapMultiplier(PokerHand hand) const;

private:
    // importTreasureArt fills this with designated initialisers, so its fields must stay in the
    // order used there.
    struct TreasureArt {
        std::string gold = DEFAULT_GOLD_SPRITEFRAME;
        std::string silver = DEFAULT_SILVER_SPRITEFRAME;
        std::string bronze = DEFAULT_BRONZE_SPRITEFRAME;
        std::string plist = DEFAULT_TREASURE_PLIST_PATH;
    };

    // The same rule of order holds here for importMultipliers, which names each field in turn.
    struct Multipliers {
        int goldTreasure = 0;
        int silverTreasure = 0;
        int bronzeTreasure = 0;
        int refillChip = 0;
        int turnBonusPenalty = 0;
        int turnBonusCap = 0;
        int completion = 0;
        int oneTimeFullCompletion = 0;
        // Gets an entry for each of SCORING_HANDS on import and is empty before.
        std::map<PokerHand, int> hands;
    };

    void importTreasureArt(const engine::ValueMap& textures);
    void importGoals(const engine::ValueVector& goals);
    void importSkin(const engine::ValueMap& fields);

    // -1 until a file names a zone.
    int m_zoneId = -1;
    int m_nextZone = -1;
    std::string m_zoneName;
    std::string m_uid;
    // As written in the file; getTmxPath resolves it anew on each call.
    std::string m_tmxPath;
    std::string m_specialMonsterPlistPath;
    std::string m_gate;
    // Equals the fallback of detectSkin, but Settings is not asked to load anything until setSkin
    // runs.
    std::string m_currentSkinName = "Forest";
    std::vector<StarData> m_stars;
    TreasureArt m_treasureArt;
    Multipliers m_multipliers;
};
