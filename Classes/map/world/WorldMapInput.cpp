// Touches on the world map's icons, and the player's marker that follows them.

#include "map/world/WorldMap.h"

#include "data/PlayerData.h"
#include "data/content/ZVLookup.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "map/world/PlayerIcon.h"
#include "map/world/ZoneIcon.h"
#include "shell/LayerManager.h"
#include "shell/Settings.h"
#include "shell/ZVApp.h"
#include "social/screens/SocialGateIcon.h"
#include "tower/EventTimer.h"
#include "tower/popups/TowerIcon.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr float MARKER_FADE_TIME = 0.2f;

// With no HUD or no timer on it, the call does nothing, so callers need not check first.
void enableEventTimer(bool enabled) {
    const HUDLayer* hud = ZVApp::layerManager()->getHUD();
    if (EventTimer* timer = hud ? hud->getEventTimer() : nullptr) {
        timer->enableButtons(enabled);
    }
}

// The excepted button gets no pushed state at all. With a null exception the state goes to every
// icon in the list.
template <class Icons>
void pushIgnoreStates(const Icons& icons, bool ignore, const ZVControlButton* except) {
    for (const auto& icon : icons) {
        if (icon->getButton() != except) {
            icon->getButton()->pushIgnoreState(ignore);
        }
    }
}

// One call clears however many states were pushed on a button. Pushes therefore need not be
// balanced, but a pop also undoes a lock that another method set earlier.
template <class Icons>
void popIgnoreStates(const Icons& icons) {
    for (const auto& icon : icons) {
        icon->getButton()->popAllIgnoreStates();
    }
}

} // namespace

void WorldMap::pushButtonIgnoreState(bool ignore, ZVControlButton* except) {
    pushIgnoreStates(m_zoneIcons, ignore, except);
    pushIgnoreStates(gateIcons(), ignore, except);
    pushIgnoreStates(m_towerIcons, ignore, except);
    // The pressed button may still ignore touches from before, so it is opened explicitly to
    // receive the end of its own press.
    if (except) {
        except->setIgnoringTouches(false);
    }
}

void WorldMap::popZoneIconButtonIgnoreStates() {
    popIgnoreStates(m_zoneIcons);
}

void WorldMap::popSocialGateIconButtonIgnoreStates() {
    popIgnoreStates(gateIcons());
}

void WorldMap::popTowerIconButtonIgnoreStates() {
    popIgnoreStates(m_towerIcons);
}

void WorldMap::popButtonIgnoreStates() {
    popZoneIconButtonIgnoreStates();
    popSocialGateIconButtonIgnoreStates();
    popTowerIconButtonIgnoreStates();
}

// Popping first drops the states from the touch-down, which had spared the pressed button. The new
// push then includes that button too.
void WorldMap::lockAllButtons() {
    popButtonIgnoreStates();
    pushButtonIgnoreState(true);
}

/// Gives the map to one button for as long as a finger is on it. True when the event completes a press.
bool WorldMap::trackPress(ZVControlButton* button, ControlEvent event) {
    // The finger left the button or the system took the touch away, so the press is void and the
    // other icons get their touches back.
    if (ZVControlButton::containsEvent(ControlEvent::DragExit | ControlEvent::TouchCancel, event)) {
        popButtonIgnoreStates();
        button->setIgnoringTouches(false);
        m_inUse = false;
    } else if (event == ControlEvent::TouchDown) {
        pushButtonIgnoreState(true, button);
        m_inUse = true;
    }
    // A completed press enters neither branch above: the states pushed at touch-down still stand
    // and m_inUse is still true. The caller has to release both or replace them with its own lock.
    return event == ControlEvent::TouchUpInside;
}

void WorldMap::zoneIconTouched(ZoneIcon* icon, ControlEvent event) {
    if (m_blocked) {
        return;
    }
    // Events that do not complete a press, the touch-down included, drop the icon focused before.
    if (!trackPress(icon->getButton(), event)) {
        m_focusedIcon = nullptr;
        return;
    }
    // The other icons stay locked from the touch-down while the alert is up;
    // unavailableZoneAlertClosed() gives them back.
    if (icon->getZoneId() > LAST_ZONE_ID) {
        m_inUse = false;
        ZVApp::layerManager()->showAlertNotification(this, Popup::AlertType::ZoneNotAvailable,
                                                     guarded(this, &WorldMap::unavailableZoneAlertClosed));
        return;
    }
    lockAllButtons();
    m_focusedIcon = icon;
    const Vec2 target = icon->getPosition() + PLAYER_ICON_OFFSET;
    // When the marker already stands at the icon there is nothing to animate, so the end of the
    // move is reported at once.
    if (m_playerIcon->getPosition() == target) {
        m_playerIcon->setVisible(true);
        playerIconMoved();
    } else {
        moveMarker(target);
    }
}

void WorldMap::moveMarker(const Vec2& target) {
    m_playerIcon->setVisible(true);
    // The marker jumps while it is invisible. With 0.2 seconds for each fade, playerIconMoved()
    // runs about 0.4 seconds after the press, and the icons stay locked until then.
    m_playerIcon->runAction(Sequence::create(FadeOut::create(MARKER_FADE_TIME), Place::create(target),
                                             FadeIn::create(MARKER_FADE_TIME),
                                             CallFunc::create(this, &WorldMap::playerIconMoved)));
}

void WorldMap::updatePlayerIconPosWithZone(ZoneIcon* /*unused*/, bool animate) {
    const Vec2 position = getFocusedIconPos();
    // Without a focused icon the marker is left as it is, and no callback follows even if an
    // animation was asked for.
    if (!m_focusedIcon) {
        return;
    }
    m_playerIcon->setPosition(position + PLAYER_ICON_OFFSET);
    m_playerIcon->setVisible(true);
    // The marker is already in place here, so a fade-in is enough. Without animation
    // playerIconMoved() is not called from here.
    if (animate) {
        m_playerIcon->runAction(
            Sequence::create(FadeIn::create(MARKER_FADE_TIME), CallFunc::create(this, &WorldMap::playerIconMoved)));
    }
}

void WorldMap::playerIconMoved() {
    // The states must go before the callbacks run. WorldMapLayer::zoneIconPressed() pushes new
    // ones for its goals panel, and a pop after it would undo them.
    popButtonIgnoreStates();
    if (m_blocked) {
        nextStep();
    } else if (ZoneIcon* icon = std::exchange(m_focusedIcon, nullptr); icon && m_onZone) {
        m_onZone(icon);
    }
    m_inUse = false;
}

void WorldMap::towerIconTouched(TowerIcon* icon, ControlEvent event) {
    if (m_blocked || !trackPress(icon->getButton(), event)) {
        return;
    }
    m_inUse = false;
    switch (icon->getState()) {
    case TowerIcon::State::Locked:
        // No popup follows that would give the buttons back.
        towerLockedPopupClosed(Popup::NO_CHOICE);
        break;
    case TowerIcon::State::Open:
        showTowerLockedNotice(icon->getTowerID(), icon->getZoneLimit());
        break;
    case TowerIcon::State::Unlocked:
        // The lock outlasts this method; WorldMapLayer::reEnableUI() lifts it when the tower popup
        // or the download popup closes.
        lockAllButtons();
        if (m_onTower) {
            m_onTower(icon);
        }
        break;
    }
}

void WorldMap::socialGateIconPressed(SocialGateIcon* icon, ControlEvent event) {
    if (m_blocked || !trackPress(icon->getButton(), event)) {
        return;
    }
    // The pressed gate is locked as well, so a second tap cannot start the same thing again while
    // the callback is at work.
    lockAllButtons();
    if (m_onGate) {
        m_onGate(icon);
    }
    m_inUse = false;
}

void WorldMap::eventTimerTouched() {
    // While an opened gate's animation plays nothing would answer, and the timer would stay disabled.
    if (m_blocked) {
        return;
    }
    // From here on each way out has to end in a call that enables the timer again:
    // towerLockedPopupClosed() for the notices, the layer's callback for a reachable tower.
    enableEventTimer(false);
    // The lookup answers through unlockZone and towerId. A zone still equal to NO_ZONE is read as
    // no tower within reach.
    int unlockZone = ZVLookup::NO_ZONE;
    std::string towerId;
    ZVApp::getLookup()->getClosestUnlockedTowerForZone(ZVApp::playerData()->getHighestZoneCompleted(), unlockZone,
                                                       towerId);
    if (unlockZone != ZVLookup::NO_ZONE) {
        Settings::loadTowerSkin(towerId);
        if (m_onEventTimer) {
            m_onEventTimer(towerId);
        }
        return;
    }
    // The map holds the icons of the sections near the screen only, in the order they came in, so its first icon
    // may be a far tower that cannot be reached yet. The first tower of the game is the one to speak of.
    const std::vector<std::string> towers = ZVApp::getLookup()->getTowerOrder();
    // With no towers there is nothing to announce, so the closing handler is called directly to
    // enable the timer.
    if (towers.empty()) {
        towerLockedPopupClosed(Popup::NO_CHOICE);
        return;
    }
    const auto first = std::ranges::find_if(
        m_towerIcons, [&towers](const auto& icon) { return icon->getTowerID() == towers.front(); });
    if (first != m_towerIcons.end()) {
        // A made-up release runs the same path as a finger on the icon. trackPress() accepts it
        // without a touch-down, and the icon's state picks the answer.
        towerIconTouched(*first, ControlEvent::TouchUpInside);
    } else {
        // The first tower has no icon on the map at the moment, so its zone limit is looked up
        // instead of read from the icon.
        showTowerLockedNotice(towers.front(), getTowerUnlockZone(towers.front()));
    }
}

void WorldMap::showTowerLockedNotice(const std::string& towerId, int zoneLimit) {
    // Turns a zone id into a number counted from 1: a limit of ZONE_ID_NUMBER_OFFSET + 4 gives 5.
    // The popup receives it after the tower id and a comma, as in "id,5".
    const int zoneToPass = zoneLimit - ZONE_ID_NUMBER_OFFSET + 1;
    pushButtonIgnoreState(true);
    ZVApp::layerManager()->showPopupNotification(this, Popup::Type::TowerLocked,
                                                 guarded(this, &WorldMap::towerLockedPopupClosed),
                                                 Value(towerId + "," + std::to_string(zoneToPass)));
}

// Also called without any popup, when a press or a timer touch ends with nothing to show. Both
// steps do no harm if nothing was disabled.
void WorldMap::towerLockedPopupClosed(const int& /*result*/) {
    enableEventTimer(true);
    popButtonIgnoreStates();
}

void WorldMap::unavailableZoneAlertClosed(const int& /*result*/) {
    popButtonIgnoreStates();
}
