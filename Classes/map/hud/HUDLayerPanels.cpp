// The sliding panels: top bar, health gauge, event timer and friend bar.

#include "map/hud/HUDLayer.h"

#include "data/PlayerData.h"
#include "map/hud/MapUI.h"
#include "map/hud/ZoneHealth.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "social/screens/FriendBar.h"
#include "tower/EventManager.h"
#include "tower/EventTimer.h"
#include "tutorial/TutorialZoneHealth.h"

using namespace engine;

namespace {

// False when there is no panel; otherwise the answer is the panel's own. It is made visible first
// because removeFriendBar() may have hidden it.
template <class Panel>
bool openPanel(const Handle<Panel>& panel, const HUDLayer::Done& done) {
    if (!panel) {
        return false;
    }
    panel->setVisible(true);
    return panel->open(done);
}

// Leaves the handle empty, which is how the init methods know that they must build a new panel.
template <class Panel>
void destroyPanel(Handle<Panel>& panel) {
    if (panel) {
        panel->removeFromParent();
        panel.reset();
    }
}

} // namespace

// Cascading lets a colour set on the panel reach its children.
void HUDLayer::addPanel(Node* panel, const Vec2& position) {
    panel->setPosition(position);
    Utils::recursiveSetCascadeColor(panel, true);
    m_contentNode->addChild(panel, PANEL_Z);
}

// Safe to repeat: an existing bar is reused. True means that the bar exists, not that it is open;
// openMapUI() does that.
bool HUDLayer::initMapUI() {
    if (!m_mapUI) {
        m_mapUI = MapUI::createCCB();
        if (!m_mapUI) {
            return false;
        }
        addPanel(m_mapUI, {0, ZVApp::screenSize().height});
    }
    return true;
}

bool HUDLayer::openMapUI(const Done& done) {
    return openPanel(m_mapUI, done);
}

bool HUDLayer::hideMapUI(const Done& done) {
    return m_mapUI && m_mapUI->close(done);
}

// The bar is destroyed in the callback of close() and not here, so it still exists while it
// closes. Without a bar the result is false and nothing is called.
bool HUDLayer::removeMapUI() {
    return hideMapUI([this] { mapUIClosed(); });
}

void HUDLayer::mapUIClosed() {
    if (m_mapUI) {
        m_mapUI->clearFlags();
    }
    destroyPanel(m_mapUI);
}

// A tutorial gauge and a normal one are different classes, so an existing gauge is kept only if
// its class fits the player's progress. Once the player is past WalkToThirdBattle, lesson is
// false, a leftover TutorialZoneHealth no longer matches, and a ZoneHealth replaces it.
bool HUDLayer::initZoneHealth() {
    const bool lesson = ZVApp::playerData()->getCurrentTutorialSequence() <= ZVTutorial::Sequence::WalkToThirdBattle;
    if (m_zoneHealth && lesson == (dynamic_cast<TutorialZoneHealth*>(m_zoneHealth.get()) != nullptr)) {
        return true;
    }
    destroyPanel(m_zoneHealth);
    m_zoneHealth = lesson ? TutorialZoneHealth::createCCB() : ZoneHealth::createCCB();
    if (!m_zoneHealth) {
        return false;
    }
    if (lesson) {
        m_zoneHealth->refreshData();
    }
    // With its top right corner at the bottom right of the screen, the gauge starts just below the
    // visible area.
    m_zoneHealth->setAnchorPoint(Vec2::ANCHOR_TOP_RIGHT);
    addPanel(m_zoneHealth, {ZVApp::screenSize().width, 0});
    return true;
}

bool HUDLayer::openZoneHealth(const Done& done) {
    return openPanel(m_zoneHealth, done);
}

bool HUDLayer::hideZoneHealth(const Done& done) {
    return m_zoneHealth && m_zoneHealth->close(done);
}

bool HUDLayer::removeZoneHealth() {
    return hideZoneHealth([this] { zoneHealthClosed(); });
}

void HUDLayer::zoneHealthClosed() {
    destroyPanel(m_zoneHealth);
}

bool HUDLayer::initEventTimer() {
    if (!ZVApp::playerData()->hasEventTimerEnabled()) {
        return false;
    }
    if (!m_eventTimer) {
        m_eventTimer = EventTimer::createCCB();
        if (!m_eventTimer) {
            return false;
        }
        m_eventTimer->setPosition(ZVApp::screenSize().width, 0);
        m_contentNode->addChild(m_eventTimer, PANEL_Z);
        // The timer is added later and would otherwise cover a friend bar of the same z-order.
        raiseFriendBar();
    }
    // Set on each call, so a timer that is reused also gets the current event.
    m_eventTimer->setEvent(EventManager::getInstance()->getEventByType(EventType::Tower, true));
    return true;
}

bool HUDLayer::openEventTimer(const Done& done) {
    return openPanel(m_eventTimer, done);
}

bool HUDLayer::hideEventTimer(const Done& done) {
    return m_eventTimer && m_eventTimer->close(done);
}

bool HUDLayer::removeEventTimer() {
    return hideEventTimer([this] { eventTimerClosed(); });
}

void HUDLayer::eventTimerClosed() {
    destroyPanel(m_eventTimer);
}

// The callback is held by the timer itself, so this has to follow initEventTimer() and be repeated
// after the timer is rebuilt.
void HUDLayer::setEventTimerTouchCallback(const std::function<void()>& callback) {
    if (m_eventTimer) {
        m_eventTimer->setTouchCallback(callback);
    }
}

bool HUDLayer::initFriendBar() {
    if (!m_friendBar) {
        m_friendBar = FriendBar::createCCB();
        if (!m_friendBar) {
            return false;
        }
        m_friendBar->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
        addPanel(m_friendBar, {ZVApp::screenCenter().x, 0});
    }
    raiseFriendBar();
    m_friendBar->setVisible(true);
    m_friendBar->getContentPanel()->setVisible(false);
    return true;
}

// The z-order comes from the number of children: with 9 of them the bar gets 8. reorderChild()
// also makes it the latest arrival, so it is drawn over siblings of equal z-order.
void HUDLayer::raiseFriendBar() {
    if (m_friendBar) {
        m_contentNode->reorderChild(m_friendBar, static_cast<int>(m_contentNode->getChildrenCount()) - 1);
    }
}

bool HUDLayer::openFriendBar() {
    return openPanel(m_friendBar, {});
}

// Only hides the bar, which initFriendBar() can then show again; friendBarClosed() is what
// destroys it. Returns true even if there is no bar.
bool HUDLayer::removeFriendBar() {
    if (m_friendBar) {
        m_friendBar->setVisible(false);
    }
    return true;
}

void HUDLayer::friendBarClosed() {
    destroyPanel(m_friendBar);
}
