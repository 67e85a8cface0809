/*
 * Sorts spells by kind for code that holds only a base pointer. The template checks behaviour and
 * class, and the functions below it narrow the result step by step by custom behaviour, buff type
 * and buff target. They share no state, and a null spell passes through each of them as null, so
 * calls can be chained without tests in between.
 */
#pragma once

#include "battle/spells/CustomSpell.h"
#include "battle/spells/ReinforcementSpell.h"
#include "battle/spells/RestorationSpell.h"

/// Each gives the spell as its own class when it is of that kind, and otherwise null.
namespace SpellKinds {

/// The behaviour is asked first, because the opponent's search asks thousands of times and a failing cast is slow.
template <class Kind>
const Kind* as(const Spell* spell, SpellBehavior behavior) {
    // Kind and behaviour have to belong together. A mismatched pair still compiles, but the cast
    // then gives null for each spell the factory builds.
    return spell && spell->getSpellBehavior() == behavior ? dynamic_cast<const Kind*>(spell) : nullptr;
}

inline const CustomSpell* asCustom(const Spell* spell, CustomSpellBehavior behavior) {
    const auto* custom = as<CustomSpell>(spell, SpellBehavior::Custom);
    return custom && custom->getCustomSpellBehavior() == behavior ? custom : nullptr;
}

inline const ReinforcementSpell* asReinforcement(const Spell* spell, BuffType type) {
    const auto* buff = as<ReinforcementSpell>(spell, SpellBehavior::Reinforcement);
    return buff && buff->getBuffType() == type ? buff : nullptr;
}

inline const ReinforcementSpell* asReinforcement(const Spell* spell, BuffType type, BuffTargetType target) {
    const auto* buff = asReinforcement(spell, type);
    return buff && buff->getBuffTargetType() == target ? buff : nullptr;
}

inline const ReinforcementSpell* asBoost(const Spell* spell, BuffTargetType target) {
    return asReinforcement(spell, BuffType::Boost, target);
}

inline const ReinforcementSpell* asShieldBash(const Spell* spell) {
    return asReinforcement(spell, BuffType::Sacrifice, BuffTargetType::Shield);
}

inline const ReinforcementSpell* asShieldExchange(const Spell* spell) {
    return asReinforcement(spell, BuffType::Swap, BuffTargetType::Shield);
}

inline const ReinforcementSpell* asReflection(const Spell* spell) {
    // A buff has a single type, so at most one of the two lookups succeeds and their order does
    // not affect the result.
    const auto* partial = asReinforcement(spell, BuffType::ReflectPartial);
    return partial ? partial : asReinforcement(spell, BuffType::ReflectFull);
}

/// Acts during the other side's turn.
inline const ReinforcementSpell* asProtection(const Spell* spell) {
    // The buff target is not looked at here, so mitigation and reflection count whatever they are
    // aimed at.
    const auto* mitigation = asReinforcement(spell, BuffType::Mitigation);
    return mitigation ? mitigation : asReflection(spell);
}

inline const RestorationSpell* asHeal(const Spell* spell) {
    const auto* heal = as<RestorationSpell>(spell, SpellBehavior::Restoration);
    // Both the type and the target must match; a restoration spell that boosts something other
    // than health gives null.
    const bool heals =
        heal && heal->getBuffType() == BuffType::Boost && heal->getBuffTargetType() == BuffTargetType::Health;
    return heals ? heal : nullptr;
}

} // namespace SpellKinds
