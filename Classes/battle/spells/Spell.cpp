/*
 * Translates spell names from content into enums, finds the effects that belong to a spell id and
 * makes copies of spells. The lookups return None or an empty string for names they do not know.
 * Copying goes through the virtual clone, after which cloneWithOwner sets the owner and, on
 * request, the battle state.
 */
#include "battle/spells/Spell.h"

#include "data/content/NameTable.h"
#include "rurered/RUReredManager.h"

namespace {

// A name's position in these tables decides which enumerator it becomes, so entries must keep the
// order of their enum.
constexpr NameTable<6> BEHAVIOR_NAMES = {"Replacement",   "Reciprocative", "Rearrangement",
                                         "Reinforcement", "Restoration",   "Custom"};
constexpr NameTable<5> TARGET_NAMES = {"Board", "Player", "Opponent", "AllPlayers", "Deck"};
constexpr NameTable<9> CUSTOM_BEHAVIOR_NAMES = {"Rob",           "Swap", "Random",    "Quick", "BonusTurbo",
                                                "DisableShield", "Rest", "CeaseFire", "Cure"};

struct TriggerEffect {
    const char* spellId;
    const char* sound;
    const char* particle;
};

// The spell id must match exactly, including case and spaces. An empty particle name means that
// the spell has only a sound.
constexpr TriggerEffect TRIGGER_EFFECTS[] = {
    {"Miracle", "se_magic_effects_02", "ZV_Spell_Miracle_01"},
    {"Chaos", "se_magic_effects_02", "ZV_Spell_Chaos_Glows"},
    {"Exchange Shield", "se_shield_exchange", ""},
    {"Sort Suit", "se_magic_effects_01", "ZV_Spell_SortSuit_01"},
    {"Sort Number", "se_magic_effects_01", "ZV_Spell_SortSuit_01"},
};

constexpr std::pair<const char*, const char*> FRAME_PARTICLES[] = {
    {"Reflect", "ZV_Spell_Reflect_Barrier"},
    {"Mirror", "ZV_Spell_Mirror_Barrier"},
    {"Cure", "ZV_Spell_Cure_Glows"},
};

} // namespace

SpellBehavior Spell::resolveBehavior(const std::string& name) {
    return valueForName(BEHAVIOR_NAMES, name, SpellBehavior::None);
}

SpellTarget Spell::resolveTarget(const std::string& name) {
    return valueForName(TARGET_NAMES, name, SpellTarget::None);
}

CustomSpellBehavior Spell::resolveCustomBehavior(const std::string& name) {
    return valueForName(CUSTOM_BEHAVIOR_NAMES, name, CustomSpellBehavior::None);
}

// Player means whoever casts: for a caster of Player2 it gives Player2. The deck belongs to no
// side, and targets not listed here go to the caster's opponent.
Source Spell::resolveSourceTarget(Source caster, SpellTarget target) {
    switch (target) {
    case SpellTarget::Board:
        return Source::Board;
    case SpellTarget::Deck:
        return Source::None;
    case SpellTarget::Player:
        return caster;
    default:
        return opponentOf(caster);
    }
}

// Also plays the spell's sound, so each call for a listed spell is heard; it is not a plain
// lookup.
std::string Spell::resolveParticleEffectTriggerName(const std::string& spellId) {
    for (const TriggerEffect& effect : TRIGGER_EFFECTS) {
        if (spellId == effect.spellId) {
            RUReredManager::getInstance()->play(effect.sound);
            return effect.particle;
        }
    }
    return {};
}

std::string Spell::resolveFrameParticleEffectName(const std::string& spellId, const std::string& skin, Source owner) {
    // Guard has a particle for each skin and side, such as "ZV_Spell_Guard_" + skin + "_Play1".
    // For any other owner it falls through to the table, which has no Guard entry, and the result
    // is empty.
    if (spellId == "Guard" && (owner == Source::Player1 || owner == Source::Player2)) {
        return "ZV_Spell_Guard_" + skin + (owner == Source::Player1 ? "_Play1" : "_Play2");
    }
    for (const auto& [id, particle] : FRAME_PARTICLES) {
        if (spellId == id) {
            return particle;
        }
    }
    return {};
}

// Makes a plain Spell, so a subclass must override this or its copies lose their type and data.
std::unique_ptr<Spell> Spell::clone() const {
    auto copy = std::make_unique<Spell>();
    cloneCommonPropertiesInto(copy.get());
    return copy;
}

std::unique_ptr<Spell> Spell::cloneWithOwner(Source owner, bool reset) const {
    std::unique_ptr<Spell> copy = clone();
    copy->setOwner(owner);
    if (reset) {
        // What a reset does is up to the subclass: CustomSpell and ReciprocativeSpell leave it
        // empty, so their copies keep their state.
        copy->resetClone();
    }
    return copy;
}

void Spell::initializeForBattle() {
    m_used = false;
    m_locked = false;
}
