#pragma once

#include "shop/ItemInfo.h"

/// Whether the player's progress has opened a row of the catalogue, and for which currency.
enum class ItemLock {
    Locked = 0,
    ForCoins = 1,
    ForGems = 2,
    /// Owned, and never for sale.
    Prize = 3,
};

/// Locked, ForCoins or ForGems. Once both zones are passed the item sells for coins.
ItemLock lockByZone(const ItemInfo& row);
/// The same, but an owned item that no zone unlocks is a Prize.
ItemLock lockOf(const ItemInfo& row);
bool hasUnlockZone(const ItemInfo& row);
/// Tells the player which zone to clear.
std::string unlockTextFor(int unlockZone);
