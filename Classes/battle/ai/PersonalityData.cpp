/*
 * Reads a play style from content data into a saved record, then copies that over the current
 * values that the getters answer from. Names that resolve to nothing are dropped, so one unknown
 * entry does not fail the import.
 */
#include "battle/ai/PersonalityData.h"

#include "battle/spells/StatusEffect.h"

#include <iostream>

PersonalityData::Affinity PersonalityData::resolveAffinity(const std::string& name) {
    constexpr NameTable<4> NAMES = {"offensive", "defensive", "damage", "statusEffects"};
    const Affinity affinity = valueForName(NAMES, name, Affinity::None);
    if (affinity == Affinity::None) {
        std::cerr << "ERROR >> resolveAffinity not found for name=" << name << '\n';
    }
    return affinity;
}

bool PersonalityData::importData(const engine::Value& value) {
    // A failure here leaves both records as they were.
    if (!ItemData::importData(value)) {
        return false;
    }
    const engine::ValueMap& map = value.asValueMap();
    // Starting from an empty record keeps entries of an earlier import from surviving.
    m_saved = {};
    for (const std::string& name : map.getStrings("affinities")) {
        if (const Affinity affinity = resolveAffinity(name); affinity != Affinity::None) {
            m_saved.affinities[static_cast<std::size_t>(affinity)] = true;
        }
    }
    for (const auto& [name, priority] : map.getMap("effectsPriority")) {
        if (const StatusEffectId id = StatusEffect::resolveStatusEffectId(name); id != StatusEffectId::None) {
            m_saved.effectsPriority[id] = priority.asFloat();
        }
    }
    m_saved.healThreshold = map.getFloat("healThreshold");
    revert();
    return true;
}

// The clone takes the current values as its saved ones too, so reverting it does not bring back
// this object's saved values.
std::unique_ptr<ItemData> PersonalityData::clone() const {
    return std::make_unique<PersonalityData>(m_current);
}

bool PersonalityData::hasAffinity(Affinity affinity) const {
    // None is the array's size and not an index into it, so it has to be ruled out before the
    // lookup.
    return affinity != Affinity::None && m_current.affinities[static_cast<std::size_t>(affinity)];
}

float PersonalityData::getEffectsPriorityFor(StatusEffectId id) const {
    const auto found = m_current.effectsPriority.find(id);
    return found == m_current.effectsPriority.end() ? 0.0f : found->second;
}

float PersonalityData::getEffectsPriorityFor(const StatusEffect* effect) const {
    return effect ? getEffectsPriorityFor(effect->getId()) : 0.0f;
}
