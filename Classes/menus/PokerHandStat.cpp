/*
 * Updates a table row, setting a text or picture only when it differs from the last one.
 */
#include "menus/PokerHandStat.h"

#include "battle/spells/StatusEffect.h"
#include "menus/StatsPage.h"
#include "shell/util/Utils.h"

using namespace engine;

void PokerHandStat::setProperties(const std::string& handName, int damage, const StatusEffect* effect) {
    // std::exchange stores the new name and returns the old one, so comparing and remembering are
    // one step.
    if (std::exchange(m_handName, handName) != handName) {
        m_handNameLabel->setString(handName);
    }
    m_handNameLabel->setAlignment(TextHAlignment::Left);
    if (std::exchange(m_damage, damage) != damage) {
        // Damage of 0 or less reads "-".
        m_damageLabel->setString(damage < 1 ? "-" : Utils::formatNumber(damage));
    }
    m_damageLabel->setAlignment(TextHAlignment::Right);

    const std::string frameName = effect ? effect->getSpriteFrameName() : std::string();
    if (std::exchange(m_effectFrameName, frameName) != frameName) {
        StatsPage::showFrameIfLoaded(m_effectIcon, frameName);
    }
    m_effectIcon->setVisible(effect != nullptr);
}
