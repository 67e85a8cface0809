#pragma once

#include "battle/spells/SpellMode.h"

#include <array>
#include <memory>

class Spell;

/// The spells in a combatant's three magic slots. A slot that does not exist is empty and stays so.
class CharacterSpells {
public:
    CharacterSpells();
    virtual ~CharacterSpells();

    Spell* getActiveSpellForMode(SpellMode mode) const;
    /// Null empties the slot. When the slot already has a spell with this id, that one stays and the result is false.
    bool setActiveSpellForIndex(std::unique_ptr<Spell> spell, int index);
    bool setActiveSpellForMode(std::unique_ptr<Spell> spell, SpellMode mode);
    void clearActiveSpellForIndex(int index);
    void clearActiveSpellForMode(SpellMode mode);
    void clearAllActiveSpells();

protected:
    static bool isSlot(int index) { return static_cast<std::size_t>(index) < SPELL_SLOT_COUNT; }

private:
    std::array<std::unique_ptr<Spell>, SPELL_SLOT_COUNT> m_activeSpells;
};
