#pragma once

#include "battle/spells/AbilityData.h"

#include <span>

class Card;

/// Takes on its opponent's weapon, shield, spells and a share of its health.
class CopycatAbility : public AbilityData {
public:
    float getHealthPercentage() const { return m_healthPercentage; }

private:
    void loadInternals(const engine::ValueMap& map) override;

    float m_healthPercentage = 0.0f;
};

/// Wears a disguise until the battle starts.
class CamoAbility : public AbilityData {};

class MutationAbility : public AbilityData {};

/// Heals its owner on its trigger.
class RegenAbility : public AbilityData {
public:
    float getRegenPercentage() const { return m_regenPercentage; }
    int doFeedback(const CharacterData* owner, Trigger trigger) const override;

private:
    void loadInternals(const engine::ValueMap& map) override;

    float m_regenPercentage = 0.0f;
};

/// Changes between the main and the alternate weapon at every refresh.
class DualWeaponAbility : public AbilityData {
public:
    /// True when the next refresh takes up the main weapon.
    bool getIsMainWeapon() const { return m_isMainWeapon; }

private:
    void doRefresh(CharacterData* owner) override;

    bool m_isMainWeapon = true;
};

/// A power that may cost its owner health on its trigger.
class CurseAbility : public AbilityData {
public:
    /// Ancient picks new hands at every refresh, Armor blocks status effects, Hand hurts for each empty hand slot.
    enum class SubType { Ancient, Armor, Weapon, Hand };

    static constexpr NameTable<4> SUBTYPE_NAMES = {"ancient", "armor", "weapon", "hand"};
    static SubType resolveSubType(const std::string& name);

    SubType getSubType() const { return m_subType; }
    bool filterEffect(StatusEffectId id) const override;
    using AbilityData::doFeedback;
    int doFeedback(const CharacterData* owner, Trigger trigger, std::span<Card* const> hand) const;

private:
    void loadInternals(const engine::ValueMap& map) override;
    void doRefresh(CharacterData* owner) override;

    int m_randomHandCount = 0;
    SubType m_subType = SubType::Ancient;
};
