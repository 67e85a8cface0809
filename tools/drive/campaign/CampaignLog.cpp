/*
 * Turns the records of a campaign into text: a table row for each zone and a summary line for each
 * world. Tallies keep plain sums, and averages and percentages are worked out only when a line is
 * written, so tallies can be added together without losing precision. The heading and the rows are
 * separate strings whose column widths must be changed together.
 */
#include "drive/campaign/CampaignLog.h"

#include "map/zone/ZoneWorld.h"
#include "shell/util/ZVPrint.h"

#include <array>

namespace drive {
namespace {

// Indexed by the value of ZoneWorld, so the order must follow that enum.
constexpr std::array WORLD_NAMES = {"forest", "water", "fire", "chaos"};

// Gives 0 for an empty whole, so a tally without battles never divides by zero.
double ratio(int part, int whole) {
    return whole > 0 ? static_cast<double>(part) / whole : 0;
}

std::string columns(const BattleTally& tally) {
    // The dashes keep the widths of the numbers below, so the table stays aligned. Four battles
    // with 18 turns show an average of 4.5.
    if (tally.battles == 0)
        return ZVPrint::stringWithFormat("%7s %4s %5s", "-", "-", "-");
    return ZVPrint::stringWithFormat("%7d %4d %5.1f", tally.battles, tally.wins, ratio(tally.turns, tally.battles));
}

std::string inWords(const BattleTally& tally) {
    return ZVPrint::stringWithFormat("%d of %d won (%.0f%%), %.1f turns each", tally.wins, tally.battles,
                                     100 * ratio(tally.wins, tally.battles), ratio(tally.turns, tally.battles));
}

std::string listed(const std::vector<std::string>& names, const std::string& prefix = {}) {
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + prefix + name;
    return list;
}

} // namespace

BattleTally& BattleTally::operator+=(const BattleTally& other) {
    battles += other.battles;
    wins += other.wins;
    turns += other.turns;
    return *this;
}

std::string CampaignLog::heading() {
    return "zone name                 tries | battles wins turns |  bosses wins turns |  coins gems | bought | goals";
}

std::string CampaignLog::row(int zone) const {
    // Throws for a zone without a record, unlike the index operator, which would create one.
    const ZoneRecord& record = m_zones.at(zone);
    const std::string met = listed(record.goalsMet, "+");
    const std::string missed = listed(record.goalsMissed, "-");
    // Names are padded to 20 characters but not cut, so a longer one pushes its row to the right.
    // Goals met come first, as in "+A, +B, -C".
    return ZVPrint::stringWithFormat("%4d %-20s %5d | %s | %s | %6d %4d | %s | %s", zone, record.name.c_str(),
                                     record.tries, columns(record.ordinary).c_str(), columns(record.bosses).c_str(),
                                     record.coins, record.gems, listed(record.bought).c_str(),
                                     (met + (met.empty() || missed.empty() ? "" : ", ") + missed).c_str());
}

std::vector<std::string> CampaignLog::worlds() const {
    std::map<ZoneWorld, ZoneRecord> sums;
    for (const auto& [zone, record] : m_zones) {
        ZoneRecord& sum = sums[worldOfZone(zone)];
        sum.ordinary += record.ordinary;
        sum.bosses += record.bosses;
        // Battles add up over a world's zones, but tries keep the highest: zones with 2, 5 and 1
        // tries give 5.
        sum.tries = std::max(sum.tries, record.tries);
    }
    std::vector<std::string> lines;
    for (const auto& [world, sum] : sums) {
        lines.push_back(std::string(WORLD_NAMES[static_cast<int>(world)]) + ": ordinary fights " +
                        inWords(sum.ordinary) + "; bosses " + inWords(sum.bosses) + "; most tries " +
                        std::to_string(sum.tries));
    }
    return lines;
}

} // namespace drive
