#pragma once

#include "engine/io/Value.h"
#include "liveops/DailyBonusItemInfo.h"

#include <functional>
#include <optional>

/// Reads the post-zone drop tables. A roll is a number from 1 to 100.
namespace PrizeRoll {

/// The place of the last table that covers the zone, by the number that the player sees.
std::optional<int> findZoneTable(const engine::ValueVector& tables, int shownZone);
/// A roll on a shared boundary goes to the later prize.
std::optional<int> findPrizeWon(const engine::ValueVector& prizes, int roll);
/// A roll on a shared boundary goes to the earlier entry. With `allowsSpell`, entries that hold a refused spell drop
/// out and the others share their chance.
std::vector<DailyBonusItemInfo> pickDrop(engine::ValueVector entries, int roll,
                                         const std::function<bool(const std::string&)>& allowsSpell = {});
DailyBonusItemInfo coins(int amount);

} // namespace PrizeRoll
