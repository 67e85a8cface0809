/*
 * Turns prize tables and a roll supplied by the caller into prizes. It draws no random numbers, so
 * the same input gives the same result. findZoneTable picks a table by zone and findPrizeWon an
 * entry by roll, both as indexes, while pickDrop returns the items themselves and can first filter
 * out spells.
 */
#include "map/zone/PrizeRoll.h"

#include <algorithm>

using namespace engine;

namespace PrizeRoll {
namespace {

constexpr int CERTAIN = 100;

int probabilityOf(const Value& entry) {
    return entry.asValueMap().getInt("Probability");
}

DailyBonusItemInfo itemOf(const ValueMap& item) {
    const std::string type = item.getString("Type");
    if (type == "MAGIC") {
        return {DailyBonusItemType::Magic, item.getString("Value"), 1};
    }
    if (type == "HC") {
        return {DailyBonusItemType::HardCurrency, "Gems", item.getInt("Value")};
    }
    // A type other than MAGIC or HC ends up as coins.
    return coins(item.getInt("Value"));
}

std::vector<DailyBonusItemInfo> itemsOf(const Value& entry) {
    std::vector<DailyBonusItemInfo> items;
    for (const Value& item : entry.asValueMap().getVector("Prizes")) {
        items.push_back(itemOf(item.asValueMap()));
    }
    return items;
}

/// What each entry gains of the chance that none of them has.
int spareChanceOf(const ValueVector& entries) {
    int count = 0;
    int sum = 0;
    for (const Value& entry : entries) {
        if (probabilityOf(entry) != CERTAIN) {
            ++count;
            sum += probabilityOf(entry);
        }
    }
    // Chances of 30 and 20 leave 50, so each gains 25; an entry at 100 is not counted. The
    // division rounds down, and a count of zero must not reach it.
    return count == 0 || sum >= CERTAIN ? 0 : (CERTAIN - sum) / count;
}

} // namespace

DailyBonusItemInfo coins(int amount) {
    return {DailyBonusItemType::SoftCurrency, "Coins", amount};
}

// Both ends of a zone range belong to it, and the last match wins: with 1 to 10 and 10 to 20, zone
// 10 gets the second table.
std::optional<int> findZoneTable(const ValueVector& tables, int shownZone) {
    std::optional<int> found;
    for (int index = 0; index < std::ssize(tables); ++index) {
        const ValueMap& table = tables[index].asValueMap();
        if (table.getInt("MinZone") <= shownZone && shownZone <= table.getInt("MaxZone")) {
            found = index;
        }
    }
    return found;
}

std::optional<int> findPrizeWon(const ValueVector& prizes, int roll) {
    std::optional<int> won;
    int low = 0;
    for (int index = 0; index < std::ssize(prizes); ++index) {
        const int high = low + probabilityOf(prizes[index]);
        // Neighbouring ranges share an end and the later one wins. With chances of 30 and 70, a
        // roll of 30 gives index 1.
        if (low <= roll && roll <= high) {
            won = index;
        }
        low = high;
    }
    return won;
}

std::vector<DailyBonusItemInfo> pickDrop(ValueVector entries, int roll,
                                         const std::function<bool(const std::string&)>& allowsSpell) {
    int bonus = 0;
    if (allowsSpell) {
        // One spell that is not allowed removes the whole entry. The list is a copy, so the
        // caller's table is unchanged.
        std::erase_if(entries, [&](const Value& entry) {
            return std::ranges::any_of(itemsOf(entry), [&](const DailyBonusItemInfo& item) {
                return item.itemType == DailyBonusItemType::Magic && !allowsSpell(item.itemID);
            });
        });
        // Worked out after the removal, so the lost chance is shared. If 50 goes from 50, 30 and
        // 20, the other two gain 25 each and their limits are 55 and 100.
        bonus = spareChanceOf(entries);
    }
    int high = 0;
    for (const Value& entry : entries) {
        high += bonus + probabilityOf(entry);
        // Here the first match wins, unlike in findPrizeWon.
        if (roll <= high) {
            return itemsOf(entry);
        }
    }
    // Nothing drops when the roll is above the last limit or no entry is left.
    return {};
}

} // namespace PrizeRoll
