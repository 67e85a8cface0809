#pragma once

#include "shop/ItemInfo.h"

#include <optional>

namespace drive {

/// A piece of gear to put on, and how to come by it.
struct GearAdvice {
    enum class Way { Owned, Coins, Gems };

    ItemType type;
    ItemInfo item;
    Way way;
};

/// The weapon, shield or bag that would do the player the most good, of those that are owned or can be afforded now.
/// Gems go only on what coins cannot buy, and some are kept for refills. Nothing when no change is worth making.
std::optional<GearAdvice> adviseOnGear();

} // namespace drive
