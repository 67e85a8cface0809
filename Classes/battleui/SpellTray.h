#pragma once

#include "battle/spells/SpellMode.h"
#include "battle/table/Source.h"
#include "battleui/SidebarUI.h"

#include <functional>
#include <map>

class CharacterData;
class Spell;

/// A side bar's three spell buttons, and the hints that say why one cannot be pressed.
class SpellTray {
public:
    using SpellCallback = std::function<void(Source, Spell*)>;
    using PressedCallback = std::function<bool(Source, Spell*)>;

    struct SpellButtonGroup {
        engine::Handle<ZVControlButton> button;
        engine::Handle<ZVControlButton> hintButton;
        /// The character's; null for an empty slot.
        Spell* spell = nullptr;
        engine::Sprite* icon = nullptr;
    };

    SpellTray(Source owner, SidebarUI* bar, CharacterData* character);
    SpellTray(const SpellTray&) = delete;
    SpellTray& operator=(const SpellTray&) = delete;
    virtual ~SpellTray() = default;

    /// A finger comes onto a button, leaves it, and is lifted from it.
    void setCallbacks(SpellCallback enter, SpellCallback exit, PressedCallback pressed);
    void wipeCallbacks() { setCallbacks({}, {}, {}); }
    void slotPressed(SpellMode mode, engine::ControlEvent event);

    /// Must follow every change of the character's active spells.
    void reinitializeSpellsWithData(CharacterData* character);
    /// Hints show only on the turn of this tray's side, or when no side is named.
    void updateUsability(Source activeSide = Source::None);
    void updateSpellButtonGroupState(SpellMode mode, bool anyUsable, Source activeSide);
    ZVControlButton* getButtonForMode(SpellMode mode) const { return m_groups.at(mode).button; }
    void setLocked(bool locked);
    /// Unlocks the spells that have not been cast, and leaves the buttons as they are.
    void resetAll(bool clear);

    virtual bool getSpellUsedForTurn() const { return m_spellUsedForTurn; }
    virtual void setSpellUsedForTurn(bool used) { m_spellUsedForTurn = used; }

private:
    static void showIcon(SpellButtonGroup& group, engine::Sprite* icon);
    SidebarUI::Hint hintFor(const Spell& spell, bool anyUsable, Source activeSide) const;

    Source m_owner;
    bool m_locked = false;
    std::map<SpellMode, SpellButtonGroup> m_groups;
    SpellCallback m_enterCallback;
    SpellCallback m_exitCallback;
    PressedCallback m_pressedCallback;
    CharacterData* m_character;
    bool m_spellUsedForTurn = false;
};
