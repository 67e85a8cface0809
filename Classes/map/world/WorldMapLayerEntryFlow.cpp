// What the world map shows, one thing after another, each time the player returns to it.

#include "map/world/WorldMapLayer.h"

#include "data/PlayerData.h"
#include "liveops/TriggeredPopupManager.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "map/world/WorldMap.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"
#include "social/SocialServices.h"

#include <utility>

using namespace engine;
using Placement = TriggeredPopupManager::Placement;

namespace {

// In seconds. Together with the pause below, the icons are held 1.3 seconds longer than the
// animation itself takes.
constexpr float ZONE_CLEAR_DELAY = 0.5f;
constexpr float PAUSE_AFTER_ZONE_CLEAR = 0.8f;

/// Values of PlayerData::getZoneWinStatus().
enum ZoneWinStatus { WON = 1, WON_AND_CELEBRATED = 2, WON_LAST_ZONE_FIRST_TIME = 4 };

} // namespace

void WorldMapLayer::startWorldMapEntryFlow() {
    m_inEntryFlow = true;
    m_worldMap->pushButtonIgnoreState(true);
    // checkNextFlow() advances before it runs a step, so starting from None makes ZoneClear the
    // first one.
    m_entryStep = EntryStep::None;
    checkNextFlow();
}

// The motor of the flow. A step that answers false is followed at once by the next through
// recursion, at most once per step. One that answers true stops here until its popup or animation
// calls back. The unused parameter lets the method serve as a callback that delivers a bool.
void WorldMapLayer::checkNextFlow(bool /*unused*/) {
    // End is never passed, so a late callback finishes the flow again instead of running off the
    // enum.
    if (m_entryStep != EntryStep::End) {
        m_entryStep = static_cast<EntryStep>(static_cast<int>(m_entryStep) + 1);
    }
    if (m_entryStep == EntryStep::End) {
        endEntryFlow();
        return;
    }
    // The blocker stays on between steps, so no touch slips through while one popup gives way to
    // the next. handOverToPlayer() takes it off.
    hud()->setTopMostBlockerEnabled(true);
    if (!runEntryStep()) {
        checkNextFlow();
    }
}

bool WorldMapLayer::runEntryStep() {
    switch (m_entryStep) {
    case EntryStep::ZoneClear:
        return playZoneClear();
    case EntryStep::GatePopup:
        return showGatePopup();
    case EntryStep::Congratulations:
        return showCongratulations();
    case EntryStep::GateKeys:
        return checkGateKeys();
    case EntryStep::Promotions:
        return showPromotions();
    case EntryStep::DeepLink:
        m_interfaceable = true;
        if (!ZVApp::playerData()->inTutorial()) {
            ZVApp::processAppDeepLink();
        }
        break;
    case EntryStep::GameServices:
        SocialServices::getInstance()->signInOnFirstVisit();
        break;
    case EntryStep::None:
    case EntryStep::End:
        break;
    }
    return false;
}

bool WorldMapLayer::checkZoneClearAnimFlow() {
    return m_worldMap->prepareZoneClearAnimFlow();
}

// After a true answer the way back leads through startZoneClearAnimFlow(), zoneClearAnimFlowDone()
// and resumeToNormalFlow(), which calls checkNextFlow().
bool WorldMapLayer::playZoneClear() {
    if (!checkZoneClearAnimFlow()) {
        return false;
    }
    scheduleZoneClearAnimFlow();
    return true;
}

bool WorldMapLayer::showGatePopup() {
    PlayerData* player = ZVApp::playerData();
    const ZVLayerType previous = ZVApp::layerManager()->getPrevLayerType();
    // A visit to the shop in between still counts as coming from a zone if the shop was opened
    // from a zone unlock.
    const bool fromZone = previous == ZVLayerType::ZoneMap ||
                          (previous == ZVLayerType::Shop && ZVApp::getShopManager()->getShopOpenedFromZoneUnlock());
    if (player->getCurrentGate().empty() || !player->getPlayedZoneBeforeGate() || !fromZone) {
        return false;
    }
    // Cleared before the popup opens, so it appears once for each time the flag is set and not on
    // every return to the map.
    player->setPlayedZoneBeforeGate(false);
    m_gatePopupInFlow = true;
    showPopup(Popup::Type::SocialGate, &WorldMapLayer::sgPopupClosedCallback);
    return true;
}

bool WorldMapLayer::showCongratulations() {
    PlayerData* player = ZVApp::playerData();
    if (player->getZoneWinStatus() != WON_LAST_ZONE_FIRST_TIME) {
        return false;
    }
    // Changing the status from 4 to 2 prevents a second celebration, and showPromotions() still
    // sees a win, as 2 is not below WON.
    player->setZoneWinStatus(WON_AND_CELEBRATED);
    // If the popup cannot be shown, the false answer lets the flow go on, as no callback would do
    // so.
    return ZVApp::layerManager()->showPopupNotification(this, Popup::Type::Congratulations,
                                                        guarded(this, [this](int) { checkNextFlow(); }));
}

bool WorldMapLayer::checkGateKeys() {
    MapUI* bar = topBar();
    if (!bar) {
        return false;
    }
    // While this is false, entryFlowWaits() holds and a finished zone-clear animation moves the
    // flow on. Set to true below, it keeps such an animation from advancing a flow that is already
    // going on by itself.
    m_badgeCheckPassed = false;
    if (bar->checkForUpdates(guarded(this, &WorldMapLayer::checkSocialGateIsUnblocked))) {
        return true;
    }
    m_badgeCheckPassed = true;
    return false;
}

bool WorldMapLayer::showPromotions() {
    TriggeredPopupManager* promotions = ZVApp::getTriggeredPopupManager();
    ShopManager* shop = ZVApp::getShopManager();
    // The request to stay quiet is good for one entry and is used up here.
    if (promotions->getIgnoreOnLoad()) {
        promotions->setIgnoreOnLoad(false);
        return false;
    }

    Placement placement = Placement::OnWorldMapLogin;
    switch (ZVApp::layerManager()->getPrevLayerType()) {
    case ZVLayerType::ZoneMap:
        placement =
            ZVApp::playerData()->getZoneWinStatus() >= WON ? Placement::OnWorldMapWon : Placement::OnWorldMapLost;
        break;
    case ZVLayerType::Battle:
        placement = Placement::OnWorldMapLost;
        break;
    case ZVLayerType::Shop:
        // The finale flag is read and cleared first, so it is spent even if the shop flag is set
        // too. A plain visit to the shop brings no promotion.
        if (!std::exchange(m_tutorialFinale, false) && !shop->getShopOpenedFromZoneUnlock()) {
            return false;
        }
        // Must not happen before the gate step, because showGatePopup() reads the same flag
        // earlier in the flow.
        shop->setShopOpenedFromZoneUnlock(false);
        placement = Placement::OnWorldMapWon;
        break;
    default:
        break;
    }
    promotions->startTriggeredPopupSequence(placement, guarded(this, &WorldMapLayer::checkNextFlow));
    return true;
}

void WorldMapLayer::endEntryFlow() {
    m_inEntryFlow = false;
    m_badgeCheckPassed = false;
    m_gatePopupInFlow = false;
    handOverToPlayer();
    m_worldMap->setZoneIconAnimationLoopEnabled(true, true);
}

// Shared by the end of the flow and by a resume that skips it, so it may not rely on any step
// having run.
void WorldMapLayer::handOverToPlayer() {
    hud()->setTopMostBlockerEnabled(false);
    // A bar that is already open is left alone.
    if (const MapUI* bar = topBar(); bar && !bar->isOpen()) {
        hud()->openMapUI();
    }
    hud()->showLaunchButtonWithContentMode(StatusBook::ContentMode::Player, UserStatsContent::ContentMode::Normal);
    m_worldMap->popButtonIgnoreStates();
}

void WorldMapLayer::scheduleZoneClearAnimFlow() {
    // Keeps the icons from being pressed in the half second before the animation, when m_uiLocked
    // is not yet set.
    m_worldMap->pushButtonIgnoreState(true);
    scheduleOnce(&WorldMapLayer::startZoneClearAnimFlow, ZONE_CLEAR_DELAY);
}

void WorldMapLayer::startZoneClearAnimFlow(float) {
    if (MapUI* bar = topBar()) {
        bar->setBtnEnabled(false);
    }
    // From here until resumeToNormalFlow() the map does not scroll and towers do not open.
    m_uiLocked = true;
    m_worldMap->startZoneClearAnimFlow(guarded(this, &WorldMapLayer::zoneClearAnimFlowDone));
}

void WorldMapLayer::zoneClearAnimFlowDone(bool) {
    scheduleOnce(&WorldMapLayer::resumeToNormalFlow, PAUSE_AFTER_ZONE_CLEAR);
}

void WorldMapLayer::resumeToNormalFlow(float) {
    m_uiLocked = false;
    m_worldMap->popButtonIgnoreStates();
    if (MapUI* bar = topBar()) {
        bar->setBtnEnabled(true);
    }
    // Outside the entry flow nothing is advanced and the screen is just released. A gate popup
    // shown in the flow allows one more advance after the badge check has passed; reading the flag
    // clears it, so the same popup cannot push the flow twice.
    if (entryFlowWaits() || std::exchange(m_gatePopupInFlow, false)) {
        checkNextFlow();
    }
}
