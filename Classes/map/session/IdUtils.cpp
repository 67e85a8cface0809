/*
 * Builds a zone's id from its numbers and takes a battle's id apart, with the same digit widths
 * for both.
 */
#include "map/session/IdUtils.h"

#include "shell/util/ZVPrint.h"

#include <cstdlib>

namespace IdUtils {

namespace {

constexpr int WORLD_DIGITS = 3;
constexpr int ZONE_DIGITS = 4;

} // namespace

// World 2 and zone 15 give "0020015".
std::string zoneIdFromComponents(int world, int zone) {
    return ZVPrint::stringWithFormat("%0*d%0*d", WORLD_DIGITS, world, ZONE_DIGITS, zone);
}

// "0020015003" gives world 2, zone 15 and spot 3.
void battleIdToComponents(const std::string& id, int& world, int& zone, int& spot) {
    if (id.size() == BATTLE_ID_LENGTH) {
        world = std::atoi(id.substr(0, WORLD_DIGITS).c_str());
        zone = std::atoi(id.substr(WORLD_DIGITS, ZONE_DIGITS).c_str());
        spot = std::atoi(id.substr(WORLD_DIGITS + ZONE_DIGITS).c_str());
    }
}

} // namespace IdUtils
