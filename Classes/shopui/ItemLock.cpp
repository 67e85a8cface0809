/*
 * Works out from the player's furthest zone whether a catalogue row is locked, sold for coins or
 * gems, or a prize already owned.
 */
#include "shopui/ItemLock.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "shell/ZVApp.h"

namespace {

/// The world map starts counting after the village.
constexpr int ZONE_NUMBER_OFFSET = 2;

// Passed means strictly below the highest zone: with a highest zone of 5, zone 4 counts and zone 5
// does not. A negative zone is never passed.
bool isPassed(int unlockZone) {
    return unlockZone >= 0 && unlockZone < ZVApp::playerData()->getMaxZone();
}

} // namespace

ItemLock lockByZone(const ItemInfo& row) {
    if (isPassed(row.softCurrencyZoneUnlock)) {
        return ItemLock::ForCoins;
    }
    return isPassed(row.hardCurrencyZoneUnlock) ? ItemLock::ForGems : ItemLock::Locked;
}

ItemLock lockOf(const ItemInfo& row) {
    if (!hasUnlockZone(row) && ZVApp::playerData()->getItemInventory()->getIsItemOwned(row.itemID)) {
        return ItemLock::Prize;
    }
    return lockByZone(row);
}

bool hasUnlockZone(const ItemInfo& row) {
    return row.softCurrencyZoneUnlock >= 0 || row.hardCurrencyZoneUnlock >= 0;
}

std::string unlockTextFor(int unlockZone) {
    // An unlock zone of 5 is shown as 3.
    return ZVApp::stringForKey("clear_zone_x") + std::to_string(unlockZone - ZONE_NUMBER_OFFSET);
}
