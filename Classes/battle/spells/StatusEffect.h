#pragma once

#include "battle/spells/StatusEffectId.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

struct ZVParticleEffectData;

/// A condition that a weapon inflicts or that works for the attacker. The kinds are in StatusEffects.h.
class StatusEffect {
public:
    static const engine::Size STATUS_DISPLAY_SIZE;
    static const engine::Size ICON_SIZE;

    /// Null when the file cannot be read or its "name" is not that of an effect.
    static std::unique_ptr<StatusEffect> parse(const std::string& path);
    static StatusEffectId resolveStatusEffectId(const std::string& name, bool unused = false);

    /// How damage over time is shown: the colour of its number and the particles on the health bar.
    static engine::Color3B resolveColorForStatusEffect(StatusEffectId id);
    static std::vector<ZVParticleEffectData> resolveParticleEffectHPForeground(StatusEffectId id);
    static std::vector<ZVParticleEffectData> resolveParticleEffectHPBackground(StatusEffectId id);

    /// The first effect with the id in a list of plain or smart pointers; null when it is of another class.
    template <class Effect, class List>
    static Effect* getStatusEffect(const List& effects, StatusEffectId id) {
        for (const auto& effect : effects) {
            if (effect && effect->getId() == id) {
                return dynamic_cast<Effect*>(&*effect);
            }
        }
        return nullptr;
    }

    virtual ~StatusEffect() = default;
    virtual std::unique_ptr<StatusEffect> clone() const = 0;

    void setBaseData(const std::string& name, const std::string& description, StatusEffectId id,
                     const std::string& spriteFrameName, const std::string& triggerSpriteFrameName,
                     StatusEffectExecution execution, StatusEffectExecution endExecution);
    void setBaseData(const StatusEffect* other) { *this = *other; }

    StatusEffectId getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    const std::string& getDescription() const { return m_description; }
    const std::string& getSpriteFrameName() const { return m_spriteFrameName; }
    const std::string& getTriggerSpriteFrameName() const { return m_triggerSpriteFrameName; }
    StatusEffectExecution getExecution() const { return m_execution; }
    StatusEffectExecution getEndExecution() const { return m_endExecution; }

    /// It is attached to its victim.
    bool isApplicable() const;
    /// It acts for the attacker on the hand that is played, and is attached to nobody.
    bool isSelfApplicable() const;

    friend std::ostream& operator<<(std::ostream& out, const StatusEffect* effect);

protected:
    StatusEffect() = default;
    StatusEffect(const StatusEffect&) = default;
    StatusEffect& operator=(const StatusEffect&) = default;

    virtual void printParameters(std::ostream&) const {}

private:
    std::string m_description;
    std::string m_name;
    std::string m_spriteFrameName;
    std::string m_triggerSpriteFrameName;
    StatusEffectId m_id = StatusEffectId::Absorb;
    StatusEffectExecution m_execution = StatusEffectExecution::Instant;
    StatusEffectExecution m_endExecution = StatusEffectExecution::Instant;
};
