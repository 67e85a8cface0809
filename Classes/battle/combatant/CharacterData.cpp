/*
 * Keeps a combatant's state in battle: health, defence, spell slots and status effects. Limits
 * come from the equipment, the bag's capacity for health and the shield's for defence, so
 * equipment has to be loaded before either is reset. The spells themselves sit in the base class,
 * while this class adds one status flag per slot, which prepareSpellsForBattle sets from what the
 * slots hold at that moment. Status effects are owned copies, at most one for each id.
 */
#include "battle/combatant/CharacterData.h"

#include "battle/ai/PersonalityData.h"
#include "battle/spells/AbilityData.h"
#include "battle/spells/Spell.h"
#include "battle/spells/StatusEffect.h"
#include "data/content/BagData.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"

#include <algorithm>

namespace {

// An empty list matches nothing, so the default exception list of removeStatusEffectsByEndType
// spares no effect.
bool isListed(std::initializer_list<StatusEffectId> ids, StatusEffectId id) {
    return std::ranges::count(ids, id) > 0;
}

} // namespace

// The equipment objects must exist before loading, since readEquipment fills them in place through
// these pointers. The ability starts null. With an empty path nothing is read and health and
// defence stay 0.
CharacterData::CharacterData(const std::string& path)
    : m_bag(std::make_unique<BagData>()), m_weapon(std::make_unique<WeaponData>()),
      m_altWeapon(std::make_unique<WeaponData>()), m_shield(std::make_unique<ShieldData>()),
      m_personality(std::make_unique<PersonalityData>()) {
    loadConfiguration(path);
}

// Defined where the equipment classes are complete: the header only declares them, and unique_ptr
// needs the full type to delete its object.
CharacterData::~CharacterData() = default;

int CharacterData::getMaxHealth() const {
    return m_bag->getCapacity();
}

// With a maximum of 500, 620 becomes 500 and -5 becomes 0.
void CharacterData::setHealth(float health) {
    m_health = std::max(0.0f, std::min(health, static_cast<float>(getMaxHealth())));
}

// Writes the field directly, so an override of setHealth does not run here.
void CharacterData::resetHealth() {
    m_health = static_cast<float>(getMaxHealth());
}

int CharacterData::getMaxDefense() const {
    return m_shield->getCapacity();
}

void CharacterData::resetDefense() {
    m_defense = static_cast<float>(getMaxDefense());
}

// Health and defence are not restored here; resetHealth and resetDefense do that.
void CharacterData::initializeForBattle() {
    prepareSpellsForBattle();
    removeAllStatusEffects();
    clearDamageModifier();
}

void CharacterData::prepareSpellsForBattle() {
    for (const SpellMode mode : SPELL_MODES) {
        Spell* spell = getActiveSpellForMode(mode);
        if (spell) {
            spell->initializeForBattle();
        }
        // The flag is written for empty slots too, which clears a true value left from an earlier
        // battle.
        m_spellStatus[slotOf(mode)] = spell != nullptr;
    }
}

void CharacterData::setAvailableSpellsAsActive() {
    clearAllActiveSpells();
    for (const SpellMode mode : SPELL_MODES) {
        // The list is shorter than the slots until readSpells has padded it, for instance on an
        // object that has loaded nothing.
        if (slotOf(mode) < m_availableSpellPaths.size()) {
            setActiveSpellForMode(Spell::newSpellFromPath(m_availableSpellPaths[slotOf(mode)]), mode);
        }
    }
    prepareSpellsForBattle();
}

void CharacterData::cloneOtherSpellsForBattle(const CharacterData* other, Source owner) {
    for (const SpellMode mode : SPELL_MODES) {
        // Made first, so that it cannot take the old spell's address: the spell tray tells them apart by that.
        const Spell* spell = other->getActiveSpellForMode(mode);
        std::unique_ptr<Spell> copy = spell ? spell->cloneWithOwner(owner, true) : nullptr;
        // The slot has to be emptied first: setting a spell with the same id as the present one
        // would keep the old spell and drop the copy.
        clearActiveSpellForMode(mode);
        setActiveSpellForMode(std::move(copy), mode);
    }
}

bool CharacterData::getStatusForSpell(int index) const {
    return isSlot(index) && m_spellStatus[index];
}

void CharacterData::setStatusForSpell(int index, bool active) {
    if (isSlot(index)) {
        m_spellStatus[index] = active;
    }
}

// A second effect with the same id is refused, so it neither stacks on nor renews the one
// attached. The null check comes first because the other tests dereference the effect.
bool CharacterData::addStatusEffect(const StatusEffect* effect) {
    if (!effect || hasStatusEffect(effect->getId()) || !effect->isApplicable()) {
        return false;
    }
    m_statusEffects.push_back(effect->clone());
    return true;
}

int CharacterData::removeStatusEffectsByEndType(StatusEffectExecution end,
                                                std::initializer_list<StatusEffectId> except) {
    return static_cast<int>(std::erase_if(m_statusEffects, [&](const auto& effect) {
        return effect->getEndExecution() == end && !isListed(except, effect->getId());
    }));
}

int CharacterData::removeMatchingStatusEffectsByIdAndEndType(StatusEffectExecution end,
                                                             std::initializer_list<StatusEffectId> ids) {
    return static_cast<int>(std::erase_if(m_statusEffects, [&](const auto& effect) {
        return effect->getEndExecution() == end && isListed(ids, effect->getId());
    }));
}

void CharacterData::removeStatusEffect(StatusEffectId id) {
    std::erase_if(m_statusEffects, [id](const auto& effect) { return effect->getId() == id; });
}

void CharacterData::removeAllStatusEffects() {
    m_statusEffects.clear();
}

bool CharacterData::hasStatusEffect(StatusEffectId id) const {
    return StatusEffect::getStatusEffect<StatusEffect>(m_statusEffects, id) != nullptr;
}

// Passives are read from the main weapon object; the alternate weapon is not consulted.
bool CharacterData::hasPassives() const {
    return !m_weapon->getPassives().empty();
}

bool CharacterData::hasPassive(StatusEffectId id) const {
    return WeaponData::getPassive<StatusEffect>(m_weapon.get(), id) != nullptr;
}
