/*
 * Switches one table row between two states, compared figures and locked dashes. Each method sets
 * the visibility of the dashes, damage labels, arrows and icons, so the calls may follow one
 * another in either order.
 */
#include "shopui/pages/WeaponPokerHandStat.h"

#include "battle/spells/StatusEffect.h"
#include "engine/render/SpriteFrameCache.h"
#include "shopui/ShopLook.h"

#include <iostream>

using namespace engine;

namespace {

// A null effect hides the icon. If the frame is not found, the error is logged and the icon stays
// visible with its earlier picture.
void showEffect(Sprite* icon, const StatusEffect* effect) {
    icon->setVisible(effect != nullptr);
    if (!effect) {
        return;
    }
    const std::string& name = effect->getSpriteFrameName();
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        icon->setSpriteFrame(frame);
    } else {
        std::cerr << "setProperties >> ERROR: Failed to load SpriteFrame from " << name << ".\n";
    }
}

} // namespace

void WeaponPokerHandStat::setProperties(const std::string& handName, int oldDamage, const StatusEffect* oldEffect,
                                        int newDamage, const StatusEffect* newEffect) {
    ShopLook::setVisible({m_dashOld, m_dashNew}, false);
    ShopLook::setVisible({m_oldDamageLabel, m_newDamageLabel}, true);
    m_handNameLabel->setString(handName);
    m_oldDamageLabel->setString(std::to_string(oldDamage));
    m_newDamageLabel->setString(std::to_string(newDamage));
    // Equal damage hides both arrows: 10 against 12 shows the up arrow, 12 against 12 shows
    // neither.
    m_upArrow->setVisible(newDamage > oldDamage);
    m_downArrow->setVisible(newDamage < oldDamage);
    showEffect(m_oldEffectIcon, oldEffect);
    showEffect(m_newEffectIcon, newEffect);
}

void WeaponPokerHandStat::setForLocked(const std::string& handName) {
    m_handNameLabel->setString(handName);
    ShopLook::setVisible({m_dashOld, m_dashNew}, true);
    ShopLook::setVisible({m_upArrow, m_downArrow, m_oldDamageLabel, m_newDamageLabel, m_oldEffectIcon, m_newEffectIcon},
                         false);
}
