#pragma once

#include "tower/TowerData.h"
#include "tutorial/story/Story.h"

/// The draw from a floor's loot table, whose weights add up to 100.
namespace TowerLoot {

using Table = std::vector<PrizeData>;

inline constexpr float TOTAL_WEIGHT = 100;

/// The table as the running tower events change it on that floor.
Table applyActiveEvents(Table table, int floorIndex);
Table applyLootModifier(Table table, const std::string& eventName, int floorIndex);
/// Multiplies the weights of the unique prizes, at the expense of the others.
Table applyUniqueBoost(const Table& table, float factor);

/// The id of the entry that a roll below TOTAL_WEIGHT falls on, or empty. The weight of the unique prizes already won
/// goes to the ordinary ones.
std::string draw(const Table& table, float roll);

/// What the prize movie shows.
std::vector<Story::Item> movieItems(const PrizeData& prize);
/// For diagnosis, on the standard output.
void printLootTable(const Table& table);

} // namespace TowerLoot
