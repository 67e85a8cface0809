/*
 * Decides whether an event modifier counts now and on a given floor, by parsing its text values on
 * each call.
 */
#include "tower/EventData.h"

#include "shell/util/Utils.h"
#include "tower/EventManager.h"

#include <algorithm>
#include <cstdlib>

bool EventModifierFlag::holdsFor(int floorIndex) const {
    std::vector<int> floors;
    for (const std::string& piece : Utils::explodeString(value, ',')) {
        floors.push_back(std::atoi(piece.c_str()));
    }
    switch (type) {
    case Type::Range:
        // Both ends count: "3,5" holds for floors 3, 4 and 5.
        return floors.size() == 2 && floors[0] <= floorIndex && floorIndex <= floors[1];
    case Type::List:
        return std::ranges::count(floors, floorIndex) > 0;
    default:
        return true;
    }
}

bool EventModifier::isBoostingUniques() const {
    return type == Type::UniqueMultiplier && EventManager::isActive(startTime, endTime);
}

bool EventModifier::appliesToFloor(int floorIndex) const {
    // Every flag must hold; a modifier without flags applies to all floors.
    return std::ranges::all_of(flags, [=](const EventModifierFlag& flag) { return flag.holdsFor(floorIndex); });
}

int EventModifier::factor() const {
    return std::atoi(value.c_str());
}
