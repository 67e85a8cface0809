/*
 * Builds the overlay above the screens and adapts it to each change of screen.
 * transitioningToLayer() prepares or removes the panels for the coming screen, and enteredLayer()
 * then synchronizes, updates and, on the tower, opens them. Three blockers hold back touches at
 * different depths, all switched through setBlockerEnabled(). The panel pointers may be null, so
 * they are checked, or their init call is, before use.
 */
#include "map/hud/HUDLayer.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "map/hud/MapUI.h"
#include "map/hud/ZoneHealth.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/util/Utils.h"
#include "social/screens/FriendBar.h"

using namespace engine;

namespace {

/// Behind the status book and its information popups: lighter than a popup's shade.
constexpr Color4B SHADE{0, 0, 0, 127};
// Two tags, so that a switch can cancel a waiting one of the opposite direction without touching
// other actions.
constexpr int BLOCKER_OFF_TAG = 100;
constexpr int BLOCKER_ON_TAG = 101;

LayerBlocker* addBlocker(Node* parent, int depth, const Color4B& color, const std::string& name) {
    const Size screen = ZVApp::screenSize();
    LayerBlocker* blocker = LayerBlocker::create(color, screen.width, screen.height);
    // Starts a blocker invisible and disabled, or it would take touches as soon as it is added.
    HUDLayer::setBlockerEnabled(blocker, false, 0, 0);
    parent->addChild(blocker, depth, name);
    return blocker;
}

void resynchronize(PopupCallable* panel) {
    if (panel) {
        ZVApp::layerManager()->resynchronizeCallable(panel);
    }
}

/// A panel that the last screen was closing is wanted again.
void keepPanel(SharedUI* panel) {
    // A panel that is on its way to opening keeps that action; another pending one is dropped, so
    // the panel stays.
    if (panel && panel->getPendingAction() != SharedUI::PendingAction::Opening) {
        panel->clearPendingAction();
    }
}

} // namespace

HUDLayer* HUDLayer::create(ZVLayerType type) {
    return createWithType<HUDLayer>(type);
}

bool HUDLayer::init() {
    if (!ZVLayer::init()) {
        return false;
    }
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_common.plist");
    m_contentNode = Node::create();
    addChild(m_contentNode);

    createLaunchButton();
    // This one sits inside the content node, so its depth counts against the content node's
    // children; the other two are children of the HUD itself.
    m_backgroundBlocker = addBlocker(m_contentNode, BACKGROUND_BLOCKER_Z, SHADE, "HUD BG Blocker");
    m_foregroundBlocker = addBlocker(this, FOREGROUND_BLOCKER_Z, SHADE, "HUD FG Blocker");
    // Clear, so it holds back touches without darkening the screen.
    m_topMostBlocker = addBlocker(this, TOP_MOST_BLOCKER_Z, Color4B::CLEAR, "HUD TOP MOST Blocker");
    createStatusBook();
    m_animationNode = Node::create();
    m_contentNode->addChild(m_animationNode, ANIMATION_Z);

    setTouchEnabled(false);
    retractAndHide(true, true);
    // Comes last, so that the recursion reaches the children added above.
    Utils::recursiveSetCascadeOpacity(this, true);
    return true;
}

void HUDLayer::tabulaRasaSHAZAM() {
    // Cleared first, so that the closings below find no delegate to notify.
    m_delegates.clear();
    effectsPopupClosed();
    magicPopupClosed();
    mapUIClosed();
    zoneHealthClosed();
    friendBarClosed();
    hideStatusBook(true, false);
}

void HUDLayer::doResynchronizeCallables() {
    resynchronize(m_mapUI);
    resynchronize(m_zoneHealth);
    resynchronize(m_friendBar);
    resynchronize(m_statusBook);
}

void HUDLayer::transitioningToLayer(ZVLayerType newType, ZVLayerType /*oldType*/, bool /*flag*/) {
    // A lock from the last screen ends here. A player without the status book is locked again at
    // once, except on the title screen.
    m_launchButtonDisabledUntilTransition = false;
    if (newType != ZVLayerType::Title && !ZVApp::playerData()->hasStatusBookEnabled()) {
        disableLaunchButtonUntilLayerTransition();
    }
    m_animationNode->removeAllChildren();
    if (m_statusBook) {
        m_statusBook->adjustToLayer(newType);
    }

    // The map bar and the friend bar belong to the three map screens, zone health to the zone map
    // and the tower, and the event timer to the world map. Types not listed leave the panels as
    // they are.
    switch (newType) {
    case ZVLayerType::Title:
    case ZVLayerType::Battle:
    case ZVLayerType::Shop:
    case ZVLayerType::Account:
        removeMapUI();
        removeZoneHealth();
        removeFriendBar();
        removeEventTimer();
        break;
    case ZVLayerType::ZoneMap:
    case ZVLayerType::Tower:
        prepareMapPanels();
        removeEventTimer();
        // The result also guards the pointer, which is used only when the panel exists.
        if (initZoneHealth()) {
            m_zoneHealth->clearOpenFlag();
        }
        break;
    case ZVLayerType::WorldMap:
        prepareMapPanels();
        initEventTimer();
        removeZoneHealth();
        break;
    default:
        break;
    }
}

void HUDLayer::prepareMapPanels() {
    if (initMapUI()) {
        m_mapUI->clearOpenFlag();
        m_mapUI->clearFlags();
        // A bar that the last screen left blocked would refuse to open on the next.
        m_mapUI->closeIfBlocked();
    }
    initFriendBar();
}

void HUDLayer::enteredLayer(ZVLayerType newType, ZVLayerType /*oldType*/, bool /*flag*/) {
    // A screen that was left in the middle of its entry flow has not lifted its blocker.
    setTopMostBlockerEnabled(false);
    if (m_statusBook) {
        m_statusBook->updateWithCurrentLayer(newType);
    }
    const bool mapScreen =
        newType == ZVLayerType::Tower || newType == ZVLayerType::WorldMap || newType == ZVLayerType::ZoneMap;
    // Past this point m_mapUI is used without a check, so initMapUI() has to have succeeded.
    if (!mapScreen || !initMapUI()) {
        return;
    }
    resynchronize(m_mapUI);
    m_mapUI->updateDisplay(newType, true);

    // The tower opens zone health itself, makes the HUD visible and returns before the keepPanel()
    // calls.
    if (newType == ZVLayerType::Tower) {
        m_mapUI->hideEnergyNode();
        if (m_zoneHealth) {
            m_zoneHealth->hideRefillChip();
        }
        resynchronize(m_zoneHealth);
        openZoneHealth();
        setVisible(true);
        return;
    }
    keepPanel(m_mapUI);
    if (newType == ZVLayerType::ZoneMap && initZoneHealth()) {
        resynchronize(m_zoneHealth);
        keepPanel(m_zoneHealth);
    }
}

// `done` goes only with the map bar's slide; the launch tab moves without reporting.
void HUDLayer::displayTowerHUD(bool show, const Done& done) {
    if (!show) {
        hideMapUI(done);
        hideLaunchButton();
        return;
    }
    openMapUI(done);
    if (m_statusBook) {
        m_statusBook->setEnabledContent(false, false, true);
    }
    showLaunchButtonWithContentMode(StatusBook::ContentMode::Player, UserStatsContent::ContentMode::Normal);
}

void HUDLayer::setBackgroundBlockerEnabled(bool enabled, float delay, float duration) {
    setBlockerEnabled(m_backgroundBlocker, enabled, delay, duration);
}

void HUDLayer::setForegroundBlockerEnabled(bool enabled, float delay, float duration) {
    setBlockerEnabled(m_foregroundBlocker, enabled, delay, duration);
}

void HUDLayer::setTopMostBlockerEnabled(bool enabled, float delay, float duration) {
    setBlockerEnabled(m_topMostBlocker, enabled, delay, duration);
}

void HUDLayer::setBlockerEnabled(LayerBlocker* blocker, bool enabled, float delay, float duration) {
    if (!blocker) {
        return;
    }
    // A switch that still waits, or fades, the other way must not undo this one.
    blocker->stopAllActionsByTag(enabled ? BLOCKER_OFF_TAG : BLOCKER_ON_TAG);
    // With no delay and no fade, all three properties are set at once and no action is left
    // running.
    if (delay + duration <= 0) {
        blocker->setVisible(enabled);
        blocker->setOpacity(enabled ? OPAQUE : 0);
        blocker->setEnabled(enabled);
        return;
    }

    using Fade = ZVActions::FadeActionType;
    FiniteTimeAction* fade = ZVActions::prepareProportionalFadeVisibilityAction(
        blocker, enabled ? Fade::FadeIn : Fade::FadeOut, duration, 0, OPAQUE, BLOCKER_ON_TAG, BLOCKER_OFF_TAG);
    // Runs after the fade, so a blocker that is fading out still holds back touches until it is
    // gone.
    CallFunc* switchOff = enabled ? nullptr : CallFunc::create(blocker, &LayerBlocker::setEnabled, false);
    if (enabled) {
        // Not part of the sequence: with a delay of 0.5, touches are blocked now and the shade
        // begins to appear half a second later.
        blocker->setEnabled(true);
    }
    blocker->runAction(tagged(Sequence::create(DelayTime::create(delay), fade, switchOff),
                              enabled ? BLOCKER_ON_TAG : BLOCKER_OFF_TAG));
}
