/*
 * Fills one row with an effect's upper-case name, description and icon, wrapping both texts to the
 * width of the text box.
 */
#include "battleui/tray/EffectLine.h"

#include "battle/spells/StatusEffect.h"
#include "engine/Engine.h"
#include "shell/util/ZVPrint.h"

#include <iostream>

using namespace engine;

namespace {

constexpr Color3B DESCRIPTION_COLOR(52, 42, 37);

} // namespace

void EffectLine::setData(const StatusEffect* effect) {
    if (!effect) {
        std::cerr << "EffectLine#setData:34: null status effect.\n";
        return;
    }
    // Compares pointers, not contents, so a changed effect at the same address does not refresh
    // the row.
    if (effect == m_effect) {
        return;
    }
    m_effect = effect;
    const float width = m_effectTextBox->getContentSize().width;
    std::string name = effect->getName();
    ZVPrint::upperCase(name);
    m_effectName->setString(name);
    m_effectName->setWidth(width);
    m_effectInfo->setString(effect->getDescription());
    m_effectInfo->setWidth(width);
    m_effectInfo->setLetterColor(DESCRIPTION_COLOR);

    // Clearing comes first, so an effect whose picture is missing shows no icon instead of the
    // previous one.
    m_effectIcon->removeAllChildren();
    if (Sprite* icon = Sprite::createWithSpriteFrameName(effect->getSpriteFrameName())) {
        icon->setPosition(m_effectIcon->getContentSize() / 2);
        m_effectIcon->addChild(icon);
    }
}
