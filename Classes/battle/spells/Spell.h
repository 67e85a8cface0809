#pragma once

#include "battle/table/Source.h"

#include <memory>
#include <string>

enum class SpellBehavior { Replacement, Reciprocative, Rearrangement, Reinforcement, Restoration, Custom, None };
enum class SpellTarget { Board, Player, Opponent, AllPlayers, Deck, None };
enum class CustomSpellBehavior { Rob, Swap, Random, Quick, BonusTurbo, DisableShield, Rest, CeaseFire, Cure, None };

/// What every spell is built from, whatever its kind.
struct SpellIdentity {
    std::string name;
    std::string id;
    SpellBehavior behavior = SpellBehavior::None;
    std::string spriteFrameName;
    SpellTarget srcTarget = SpellTarget::None;
};

/// A battle action cast from a magic slot. There is one subclass for each SpellBehavior.
class Spell {
public:
    static constexpr const char* KEY_SPELL_ID = "id";

    /// Null when the file cannot be read or names no known behaviour.
    static std::unique_ptr<Spell> newSpellFromPath(const std::string& path);

    static SpellBehavior resolveBehavior(const std::string& name);
    static SpellTarget resolveTarget(const std::string& name);
    static CustomSpellBehavior resolveCustomBehavior(const std::string& name);
    static Source resolveSourceTarget(Source caster, SpellTarget target);
    /// Also plays the sound that goes with the effect.
    static std::string resolveParticleEffectTriggerName(const std::string& spellId);
    static std::string resolveFrameParticleEffectName(const std::string& spellId, const std::string& skin,
                                                      Source owner);

    Spell() = default;
    explicit Spell(SpellIdentity identity) : m_identity(std::move(identity)) {}
    virtual ~Spell() = default;

    virtual std::unique_ptr<Spell> clone() const;
    /// With `reset`, most kinds also forget that they were cast.
    std::unique_ptr<Spell> cloneWithOwner(Source owner, bool reset) const;
    void cloneCommonPropertiesInto(Spell* other) const { *other = *this; }
    void initializeForBattle();

    SpellBehavior getSpellBehavior() const { return m_identity.behavior; }
    const std::string& getSpellName() const { return m_identity.name; }
    const std::string& getSpellId() const { return m_identity.id; }
    const std::string& getSpriteFrameName() const { return m_identity.spriteFrameName; }
    SpellTarget getSrcSpellTarget() const { return m_identity.srcTarget; }
    const std::string& getDescription() const { return m_description; }
    const std::string& getSfxStatic() const { return m_sfxStatic; }
    const std::string& getSfxMoving() const { return m_sfxMoving; }
    const std::string& getParticleStatic() const { return m_particleStatic; }
    const std::string& getParticleMoving() const { return m_particleMoving; }

    Source getOwner() const { return m_owner; }
    void setOwner(Source owner) { m_owner = owner; }
    bool isUsed() const { return m_used; }
    void setUsed(bool used) { m_used = used; }
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }

protected:
    Spell(const Spell&) = default;
    Spell& operator=(const Spell&) = default;

    /// What a reset does to a clone.
    virtual void resetClone() { m_used = false; }

private:
    SpellIdentity m_identity;
    std::string m_description;
    std::string m_sfxStatic;
    std::string m_sfxMoving;
    std::string m_particleStatic;
    std::string m_particleMoving;
    Source m_owner = Source::None;
    bool m_used = false;
    bool m_locked = false;
};
