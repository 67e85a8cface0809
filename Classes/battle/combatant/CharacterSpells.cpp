/*
 * Owns the spells in the slots and sends every single-slot change through setActiveSpellForIndex,
 * where the index and the duplicate id are checked.
 */
#include "battle/combatant/CharacterSpells.h"

#include "battle/spells/Spell.h"

CharacterSpells::CharacterSpells() = default;

// Defined where Spell is complete, since the header only declares it and deleting the slots'
// spells needs the full type.
CharacterSpells::~CharacterSpells() = default;

Spell* CharacterSpells::getActiveSpellForMode(SpellMode mode) const {
    return isSlot(static_cast<int>(mode)) ? m_activeSpells[slotOf(mode)].get() : nullptr;
}

bool CharacterSpells::setActiveSpellForIndex(std::unique_ptr<Spell> spell, int index) {
    if (!isSlot(index)) {
        return false;
    }
    std::unique_ptr<Spell>& slot = m_activeSpells[index];
    // Clearing passes null and so skips this test. A refused spell is destroyed with the
    // parameter.
    if (spell && slot && slot->getSpellId() == spell->getSpellId()) {
        return false;
    }
    slot = std::move(spell);
    return true;
}

bool CharacterSpells::setActiveSpellForMode(std::unique_ptr<Spell> spell, SpellMode mode) {
    const int index = static_cast<int>(mode);
    setActiveSpellForIndex(std::move(spell), index);
    // The result tells whether the slot exists, not whether the spell was taken: a duplicate id
    // still gives true here.
    return isSlot(index);
}

void CharacterSpells::clearActiveSpellForIndex(int index) {
    setActiveSpellForIndex(nullptr, index);
}

void CharacterSpells::clearActiveSpellForMode(SpellMode mode) {
    setActiveSpellForMode(nullptr, mode);
}

void CharacterSpells::clearAllActiveSpells() {
    m_activeSpells = {};
}
