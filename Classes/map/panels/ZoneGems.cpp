/*
 * Fills the texts of the gem announcement: the captions once the scene has loaded, the amount when
 * start() reads it from the zone session.
 */
#include "map/panels/ZoneGems.h"

#include "data/PlayerData.h"
#include "map/session/ZoneSessionData.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"

using namespace engine;

void ZoneGems::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_header1->setString(ZVApp::stringForKey("popup_bonus_gems_header1"));
    m_header2->setString(ZVApp::stringForKey("popup_bonus_gems_header2"));
    m_footer->setString(ZVApp::stringForKey("popup_bonus_gems_footer"));
    // The width of the text box is the limit at which the footer wraps.
    m_footer->setWidth(m_textBox->getContentSize().width);
    m_footer->setHorizontalAlignment(TextHAlignment::Center);
}

void ZoneGems::start() {
    m_gemsEarned->setString("x " + Utils::formatNumber(ZVApp::playerData()->getZoneSessionData()->fullCompletionBonus));
}
