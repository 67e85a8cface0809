/*
 * Turns a tower's data file into plain structs: a tower with its floors, and each floor with its
 * enemies and loot table. TowerData::read goes through the file from the top down, with readFloor
 * for each floor and convertToPrizeData for each loot entry. The player's inventory is consulted
 * while reading, so gear owned at that time is already replaced in the result. Whether a prize is
 * claimed is instead looked up at each call.
 */
#include "tower/TowerData.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/content/NameTable.h"
#include "shell/ZVApp.h"
#include "tower/Towers.h"

#include <algorithm>

using namespace engine;

namespace {

// The spellings that the Type of a prize item may have; another one is read as SoftCurrency.
constexpr NameTable<5> ITEM_TYPE_NAMES = {"Coins", "Gems", "Magic", "Weapon", "Shield"};

bool isOwnedGear(const DailyBonusItemInfo& item) {
    const bool gear = item.itemType == DailyBonusItemType::Weapon || item.itemType == DailyBonusItemType::Shield;
    return gear && ZVApp::playerData()->getItemInventory()->getIsItemOwned(item.itemID);
}

// Keeps enemies and loot in the order of the file, which is also the order in which a loot panel
// fills its buttons.
FloorData readFloor(const ValueMap& map) {
    FloorData floor;
    floor.name = map.getString("Name");
    floor.revives = map.getInt("Revives");
    floor.boardType = map.getString("BoardType");
    floor.cost = map.getInt("Cost");
    floor.suggestedHP = map.getInt("SuggestedHP");
    // The file holds only the ending, so "2" becomes "chest2".
    floor.chestType = "chest" + map.getString("ChestType");
    floor.boss.importData(map.get("Boss"));
    for (const Value& enemy : map.getVector("Enemies")) {
        floor.enemies.emplace_back(enemy);
    }
    for (const Value& entry : map.getVector("LootTable")) {
        floor.lootTable.push_back(convertToPrizeData(entry.asValueMap()));
    }
    floor.multipliers = map.get("multipliers");
    return floor;
}

} // namespace

bool PrizeData::isClaimed() const {
    // Only a unique prize can count as claimed; for others the player's rewards are not even
    // asked.
    return unique && ZVApp::playerData()->hasEventReward(id);
}

PrizeData convertToPrizeData(const ValueMap& entry, bool alternative) {
    PrizeData prize;
    prize.active = entry.getBool("Active");
    prize.unique = entry.getBool("Unique");
    prize.probability = static_cast<float>(entry.getInt("Probability"));
    prize.id = entry.getString("ID");
    for (const Value& value : entry.getVector(alternative ? "AltPrize" : "Prize")) {
        const ValueMap& map = value.asValueMap();
        const DailyBonusItemInfo item{
            valueForName(ITEM_TYPE_NAMES, map.getString("Type"), DailyBonusItemType::SoftCurrency),
            alternative ? PrizeData::ALTERNATIVE_ID : map.getString("Value"), map.getInt("Amount")};
        if (!alternative && isOwnedGear(item)) {
            // One owned piece of gear swaps the whole entry. If coins come first and an owned
            // weapon second, the coins already read are dropped and the list comes from AltPrize
            // alone. That second pass skips the ownership check, so the recursion ends after one
            // step.
            return convertToPrizeData(entry, true);
        }
        prize.items.push_back(item);
    }
    return prize;
}

// Returns the first match, or null if there is none. The pointer leads into lootTable and is valid
// only while that vector is left unchanged.
const PrizeData* FloorData::findPrize(const std::string& id) const {
    const auto found = std::ranges::find(lootTable, id, &PrizeData::id);
    return found == lootTable.end() ? nullptr : &*found;
}

TowerData TowerData::read(const std::string& towerId) {
    const ValueMap file = Towers::readFile(towerId);
    TowerData tower;
    tower.towerId = towerId;
    tower.bigPrize = file.getString("BigPrize");
    tower.name = file.getString("Name");
    tower.skin = file.getString("Skin");
    tower.zoneUnlock = file.getInt("ZoneUnlock");
    tower.shortName = file.getString("ShortName");
    for (const Value& floor : file.getVector("Floors")) {
        tower.floors.push_back(readFloor(floor.asValueMap()));
    }
    return tower;
}

// With 5 floors, 0 to 4 pass, while -1 and 5 do not. A tower without floors has no valid index.
bool TowerData::hasFloor(int index) const {
    return index >= 0 && index < std::ssize(floors);
}
