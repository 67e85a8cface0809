/*
 * Keeps two sets of shield values: m_permanent, as read or adopted, and m_current, which the
 * queries use. Import fills the permanent set, and revert copies it over the current one, which
 * also ends a temporary exchange.
 */
#include "data/content/ShieldData.h"

#include "battle/spells/StatusEffect.h"

using namespace engine;

bool ShieldData::importData(const Value& value) {
    if (!ItemData::importData(value)) {
        return false;
    }
    const ValueMap& map = value.asValueMap();
    m_permanent = {map.getInt("capacity"), {}};
    for (const auto& [name, active] : map.getMap("protection")) {
        const StatusEffectId id = StatusEffect::resolveStatusEffectId(name);
        // Names that resolve to None are skipped, so None never becomes a key here. An effect
        // listed as false is kept but switched off, which lets getProtectionKey still find its
        // name.
        if (id != StatusEffectId::None) {
            m_permanent.protections.emplace(id, ShieldInfo::Protection{active.asBool(), name});
        }
    }
    revert();
    m_particleName = map.getString("particleName");
    m_particleOffset = {map.getFloat("peOffsetX"), map.getFloat("peOffsetY")};
    return true;
}

void ShieldData::unload() {
    ItemData::unload();
    m_permanent = {};
    revert();
}

void ShieldData::revert() {
    m_current = m_permanent;
    m_temporary = false;
}

std::unique_ptr<ItemData> ShieldData::clone() const {
    auto copy = std::make_unique<ShieldData>();
    copy->m_current = m_current;
    copy->m_permanent = m_permanent;
    copy->m_temporary = m_temporary;
    return copy;
}

bool ShieldData::hasProtectionFrom(StatusEffectId id) const {
    const auto found = m_current.protections.find(id);
    return found != m_current.protections.end() && found->second.active;
}

std::string ShieldData::getProtectionKey(StatusEffectId id) const {
    const auto found = m_current.protections.find(id);
    return found == m_current.protections.end() ? std::string() : found->second.name;
}

std::vector<std::string> ShieldData::getProtectionKeys() const {
    std::vector<std::string> keys;
    // Counting up from 0 relies on None coming after the real effects in the enumeration; a new
    // effect placed behind it would be left out.
    for (int number = 0; number < static_cast<int>(StatusEffectId::None); ++number) {
        if (const auto id = static_cast<StatusEffectId>(number); hasProtectionFrom(id)) {
            keys.push_back(getProtectionKey(id));
        }
    }
    return keys;
}

void ShieldData::setTemporarily(const ShieldData& other) {
    setTemporarily(other.m_current);
}

void ShieldData::setTemporarily(const ShieldInfo& info) {
    m_current = info;
    m_temporary = true;
}

void ShieldData::setPermanently(const ShieldData& other) {
    // Takes the other shield's current values, so whatever it holds temporarily becomes permanent
    // here. The revert then makes them current and clears the temporary mark.
    m_permanent = other.m_current;
    revert();
}
