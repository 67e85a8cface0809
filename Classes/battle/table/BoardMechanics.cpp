/*
 * Turns the names of board mechanics into enum values and settles a random direction into up or
 * down.
 */
#include "battle/table/BoardMechanics.h"

#include "data/content/NameTable.h"
#include "shell/util/Utils.h"

namespace BoardEffects::Mechanics {

namespace {

// Both tables list the names in the order of their enums.
constexpr NameTable<3> TYPE_NAMES = {"none", "shift", "transform"};
constexpr NameTable<3> BEHAVIOR_NAMES = {"down", "up", "random"};
constexpr double EVEN_ODDS = 0.5;

} // namespace

Type resolveType(const std::string& name) {
    return valueForName(TYPE_NAMES, Utils::toLowerCase(name), Type::None);
}

Behavior resolveBehavior(const std::string& name) {
    return valueForName(BEHAVIOR_NAMES, Utils::toLowerCase(name), Behavior::Down);
}

Behavior refreshBehavior(Behavior behavior) {
    if (behavior != Behavior::Random) {
        return behavior;
    }
    // Exactly 0.5 counts as Down, 0.7 as Up.
    return Utils::randomReal(0.0, 1.0) > EVEN_ODDS ? Behavior::Up : Behavior::Down;
}

} // namespace BoardEffects::Mechanics
