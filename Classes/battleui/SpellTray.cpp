/*
 * Links a character's active spells to the three buttons of a side bar and decides which can be
 * pressed and which hint explains one that can't. The bar sends its touch events to slotPressed,
 * which hands the owner and the slot's spell to the enter, exit or pressed callback. Usability is
 * read from the spells themselves, so a change to a spell shows on its button only after
 * updateUsability. The bar must be loaded before a tray is built on it, because its hint buttons
 * are looked up by slot.
 */
#include "battleui/SpellTray.h"

#include "battle/combatant/CharacterData.h"
#include "battle/spells/Spell.h"
#include "engine/render/SpriteFrameCache.h"
#include "shell/effects/ZVShaderSprite.h"
#include "shell/effects/ZVShaders.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color3B DISABLED_COLOR(166, 166, 166);

// An empty slot has a null spell and counts as unusable, so callers needn't test for it first.
bool isUsable(const Spell* spell) {
    return spell && !spell->isUsed() && !spell->isLocked();
}

} // namespace

SpellTray::SpellTray(Source owner, SidebarUI* bar, CharacterData* character) : m_owner(owner), m_character(character) {
    // The bar now holds a pointer to this tray, so its callbacks must be wiped before the tray
    // goes away if the bar can still be pressed.
    bar->magicCallback = std::bind_front(&SpellTray::slotPressed, this);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/spells.plist");

    const auto buttons = bar->getMagicButtonData();
    const auto hints = bar->getMagicHintButtons();
    for (SpellMode mode : SPELL_MODES) {
        SpellButtonGroup& group = m_groups[mode];
        group.button = buttons.at(slotOf(mode)).get();
        group.hintButton = hints.at(slotOf(mode));
        group.spell = character->getActiveSpellForMode(mode);
        showIcon(group, group.spell ? Sprite::createWithSpriteFrameName(group.spell->getSpriteFrameName()) : nullptr);
        group.button->finalize();
        group.button->setBackgroundColorForState(DISABLED_COLOR, ControlState::Disabled);
    }
}

void SpellTray::showIcon(SpellButtonGroup& group, Sprite* icon) {
    if (group.icon) {
        group.icon->removeFromParent();
    }
    // The icon is a plain pointer kept alive by its parent button, so it is replaced as soon as
    // the old one has been removed.
    group.icon = icon;
    if (icon) {
        const Size& button = group.button->getContentSize();
        icon->setPosition(button / 2);
        // Icons are shrunk to the button's width but never enlarged: 100 on a button of 80 gives
        // 0.8, while 60 stays at 1.
        icon->setScale(std::min(1.0f, button.width / icon->getContentSize().width));
        group.button->addChild(icon);
    }
    group.button->setTouchEnabled(group.spell != nullptr);
    // An empty socket would read as a frame with something missing from it.
    group.button->setVisible(group.spell != nullptr);
}

void SpellTray::setCallbacks(SpellCallback enter, SpellCallback exit, PressedCallback pressed) {
    m_enterCallback = std::move(enter);
    m_exitCallback = std::move(exit);
    m_pressedCallback = std::move(pressed);
}

void SpellTray::slotPressed(SpellMode mode, ControlEvent event) {
    const auto run = [&](const auto& callback) {
        if (callback) {
            callback(m_owner, m_groups.at(mode).spell);
        }
    };
    // Sliding back onto a button counts as a fresh touch, so each exit by dragging can be followed
    // by another enter.
    if (event == ControlEvent::TouchDown || event == ControlEvent::DragEnter) {
        run(m_enterCallback);
    } else if (event == ControlEvent::DragExit || event == ControlEvent::TouchCancel) {
        run(m_exitCallback);
    } else if (event == ControlEvent::TouchUpInside) {
        run(m_pressedCallback);
    }
}

void SpellTray::reinitializeSpellsWithData(CharacterData* character) {
    for (auto& [mode, group] : m_groups) {
        Spell* spell = character->getActiveSpellForMode(mode);
        // Only a slot whose spell has changed gets a new icon; the others keep theirs and its
        // present look.
        if (spell != group.spell) {
            group.spell = spell;
            showIcon(group, spell ? ZVShaderSprite::createWithSpriteFrameName(spell->getSpriteFrameName()) : nullptr);
        }
    }
}

void SpellTray::updateUsability(Source activeSide) {
    // This is worked out over all slots before any button is updated, since the hint of one spell
    // depends on whether another can still be cast.
    const bool anyUsable = !m_character->getIsNPC() &&
                           std::ranges::any_of(m_groups, [](const auto& slot) { return isUsable(slot.second.spell); });
    for (SpellMode mode : SPELL_MODES) {
        updateSpellButtonGroupState(mode, anyUsable, activeSide);
    }
}

void SpellTray::updateSpellButtonGroupState(SpellMode mode, bool anyUsable, Source activeSide) {
    const SpellButtonGroup& group = m_groups.at(mode);
    const bool usable = isUsable(group.spell);
    // The hint is hidden before the early return below, so a slot that has lost its spell doesn't
    // keep an old one.
    group.hintButton->setVisible(false);
    group.button->setTouchEnabled(usable);
    if (group.button->isEnabled() != usable) {
        group.button->setEnabled(usable);
    }
    if (!group.spell) {
        return;
    }
    if (group.icon) {
        // Grey marks a spell that has been used; one that is merely locked keeps its colours.
        group.icon->setGLProgramState(group.spell->isUsed() ? ZVShaders::getGLProgramState(ZVShaders::GRAYSCALE)
                                                            : nullptr);
    }
    if (!m_character->getIsNPC()) {
        const SidebarUI::Hint hint = hintFor(*group.spell, anyUsable, activeSide);
        group.hintButton->setVisible(hint != SidebarUI::Hint::None);
        group.hintButton->setUserData(static_cast<int>(hint));
    }
}

SidebarUI::Hint SpellTray::hintFor(const Spell& spell, bool anyUsable, Source activeSide) const {
    // The order sets which reason wins: a silenced character gets that hint even for a used spell.
    // An unused, locked spell gets OnePerRound only if no slot is usable.
    if (m_spellUsedForTurn || (activeSide != Source::None && activeSide != m_owner)) {
        return SidebarUI::Hint::None;
    }
    if (m_character->isSilenced()) {
        return SidebarUI::Hint::Silenced;
    }
    if (spell.isUsed()) {
        return SidebarUI::Hint::OncePerGame;
    }
    return anyUsable ? SidebarUI::Hint::None : SidebarUI::Hint::OnePerRound;
}

void SpellTray::setLocked(bool locked) {
    if (locked == m_locked) {
        return;
    }
    m_locked = locked;
    for (const auto& [mode, group] : m_groups) {
        if (group.spell) {
            group.spell->setLocked(locked);
        }
    }
    // No side is named here, so hints may appear whichever side's turn it is.
    updateUsability();
}

void SpellTray::resetAll(bool clear) {
    for (const auto& [mode, group] : m_groups) {
        if (clear && group.spell && !group.spell->isUsed()) {
            // The button takes up the unlocked state at the next updateUsability.
            group.spell->setLocked(false);
        }
    }
}
