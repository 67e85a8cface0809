/*
 * Keeps a play style twice: the current values that the getters read, and the saved ones that
 * revert restores. An import fills the saved record and then reverts to it, so both agree
 * afterwards.
 */
#pragma once

#include "battle/spells/StatusEffectId.h"
#include "data/content/ItemData.h"

#include <array>
#include <map>

class StatusEffect;

/// The play style of a computer-controlled character.
class PersonalityData : public ItemData {
public:
    // None must stay last, because its value sizes the affinities array.
    enum class Affinity { Offensive, Defensive, Damage, StatusEffects, None };

    struct PersonalityInfo {
        std::array<bool, static_cast<std::size_t>(Affinity::None)> affinities{};
        // An effect without an entry counts as priority 0.
        std::map<StatusEffectId, float> effectsPriority;
        /// The share of its maximum health at which the character heals.
        float healThreshold = 0.0f;
    };

    static Affinity resolveAffinity(const std::string& name);

    PersonalityData() = default;
    explicit PersonalityData(const PersonalityInfo& info) : m_current(info), m_saved(info) {}

    bool importData(const engine::Value& value) override;
    void revert() override { m_current = m_saved; }
    std::unique_ptr<ItemData> clone() const override;

    const PersonalityInfo& getInfo() const { return m_current; }
    bool hasAffinity(Affinity affinity) const;
    float getHealThreshold() const { return m_current.healThreshold; }
    float getEffectsPriorityFor(StatusEffectId id) const;
    float getEffectsPriorityFor(const StatusEffect* effect) const;

private:
    PersonalityInfo m_current;
    PersonalityInfo m_saved;
};
