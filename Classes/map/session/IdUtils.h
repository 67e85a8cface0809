#pragma once

#include <cstddef>
#include <string>

/// A zone's uid is 3 digits of world and 4 of zone; a battle's id adds 3 digits for the spot.
namespace IdUtils {

inline constexpr std::size_t BATTLE_ID_LENGTH = 10;

std::string zoneIdFromComponents(int world, int zone);
/// An id of the wrong length leaves the outputs as they are.
void battleIdToComponents(const std::string& id, int& world, int& zone, int& spot);

} // namespace IdUtils
