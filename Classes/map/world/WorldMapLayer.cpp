/*
 * Runs the world map screen: it builds the map around the player's zone, scrolls it, and prepares
 * the HUD on entry and exit. Drags move only a target position, and update() eases the map towards
 * it frame by frame, so both share m_scrollTarget and m_scrolling. The map must exist before it is
 * centred or its zone-clear animation prepared, which fixes the order in init(). On each resume
 * the HUD and tutorial state are set first, and then either the entry flow starts or control goes
 * straight to the player.
 */
#include "map/world/WorldMapLayer.h"

#include "data/PlayerData.h"
#include "data/ProgressData.h"
#include "engine/Engine.h"
#include "liveops/AnalyticsEvent.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "map/hud/ZoneHealth.h"
#include "map/panels/PreZoneGoals.h"
#include "map/session/UniqueIdCache.h"
#include "map/world/WorldMap.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ScreenFactory.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shop/CurrencyTransactionData.h"
#include "shop/ShopManager.h"
#include "social/ZVSocial.h"
#include "tower/EventTimer.h"
#include "tower/popups/RankManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

const ScreenRegistration<WorldMapLayer> registration(ZVLayerType::WorldMap);

/// The share of the remaining way that the map moves in a frame, and the smallest such move.
constexpr float SCROLL_EASING = 0.2f;
constexpr float SMALLEST_SCROLL_STEP = 0.1f;

// The last played zone wins. Without one, the highest zone is used, or the one before it when that
// is not yet accessible: a highest zone of 8 that is still closed gives 7. The clamp catches a
// step below 0 and zones past the last one on the map.
int startingZone(const PlayerData& player) {
    int zone = player.getLastPlayedZone();
    if (zone == ProgressData::NO_ZONE) {
        zone = player.getMaxZone();
        zone -= player.getZoneAccessible(zone) ? 0 : 1;
    }
    return std::clamp(zone, 0, WorldMap::LAST_ZONE_ID);
}

// Cached ranks are dropped each time the screen is built. Without a login the rank manager keeps
// whatever user identifier it had.
void resetTowerRanks() {
    RankManager* ranks = RankManager::getInstance();
    ranks->clearCachedRanks();
    if (const ZVSocial* social = ZVSocial::getInstance(); social->isLoggedIn()) {
        ranks->setUserIdentifier(social->getUserData().id);
    }
}

void showPlayerPage(StatusBook& book) {
    book.setEnabledContent(false, false, true);
    book.invalidateOpponentData();
    book.setPlayerData(ZVApp::playerData());
    book.setContentDirtyForMode(StatusBook::ContentMode::Player);
    book.updateContent(true);
}

} // namespace

WorldMapLayer::~WorldMapLayer() {
    // The handle is weak, so it tests false if the HUD went first, and there is nothing left to
    // unregister from.
    if (m_hud) {
        m_hud->unregisterDelegate(this);
    }
}

bool WorldMapLayer::init() {
    if (!ZVLayer::init()) {
        return false;
    }
    m_hud = hud();
    resetTowerRanks();
    const PlayerData* player = ZVApp::playerData();
    player->getIdCache()->update();

    m_worldMap = WorldMap::create(startingZone(*player), guarded(this, &WorldMapLayer::onZoneIconTouch),
                                  guarded(this, &WorldMapLayer::onSocialGateIconTouch),
                                  guarded(this, &WorldMapLayer::onTowerIconTouch));
    m_worldMap->setEventTimerCallback(guarded(this, &WorldMapLayer::onEventTimerTouch));
    addChild(m_worldMap);
    // Needs the finished map, as it reads the map's size and the focused icon's position.
    setMapPosToTargetZoneIconCenter();
    m_worldMap->prepareZoneClearAnimFlow();

    prepareTutorial();
    scheduleUpdate();
    return true;
}

HUDLayer* WorldMapLayer::hud() {
    return ZVApp::layerManager()->getHUD();
}

MapUI* WorldMapLayer::topBar() {
    return hud()->getMapUI();
}

void WorldMapLayer::enableEventTimer(bool enabled) {
    if (EventTimer* timer = hud()->getEventTimer()) {
        timer->enableButtons(enabled);
    }
}

void WorldMapLayer::trackFirstPlay(const char* event) {
    AnalyticsEvent(event).value(1).funnel("First_time_play").send();
}

void WorldMapLayer::showPopup(Popup::Type type, void (WorldMapLayer::*closed)(const int&),
                              const std::string& attribute) {
    // Without an attribute the popup receives an empty Value, not an empty string.
    ZVApp::layerManager()->showPopupNotification(this, type, guarded(this, closed),
                                                 attribute.empty() ? Value() : Value(attribute));
}

void WorldMapLayer::addFriendNodes(const std::vector<ServerAPI::Zone::PlayerZoneId>& friendZones) {
    m_worldMap->setFBFriendData(friendZones);
}

void WorldMapLayer::removeFriendNodes() {
    m_worldMap->unsetFBFriendData();
}

Vec2 WorldMapLayer::clampToScreen(const Vec2& mapPosition) const {
    // A map larger than the screen gives a negative slack. With a screen 1000 high and a map 5000
    // high, y may run from -4000 to 0, which keeps the map's edges from coming inside the screen.
    const Size slack = ZVApp::screenSize() - m_worldMap->getContentSize();
    const auto within = [](float value, float limit) {
        // std::clamp needs its lower bound not to exceed the upper one. Sorting 0 and the limit
        // keeps that true for a map smaller than the screen, whose slack is positive.
        return std::clamp(value, std::min(0.0f, limit), std::max(0.0f, limit));
    };
    return {within(mapPosition.x, slack.width), within(mapPosition.y, slack.height)};
}

void WorldMapLayer::setMapPosToTargetZoneIconCenter() {
    // Moving the map by the screen centre minus the icon's position brings the icon to the centre:
    // a centre at 500 and an icon at 2000 give -1500, before clamping. Target and position are set
    // alike, so no easing follows.
    m_scrollTarget = clampToScreen(ZVApp::screenCenter() - m_worldMap->getFocusedIconPos());
    m_worldMap->setPosition(m_scrollTarget);
}

bool WorldMapLayer::onTouchBegan(Touch* /*touch*/, Event* /*event*/) {
    return !m_uiLocked && !(m_preZoneGoals && m_preZoneGoals->isVisible());
}

void WorldMapLayer::onTouchMoved(Touch* touch, Event* /*event*/) {
    // A finger that holds an icon must not drag the map as well, and the tutorial and its arrow
    // need the map to stay where it is.
    if (m_uiLocked || m_worldMap->getInUse() || m_tutorialMode || m_zoneArrowShown) {
        return;
    }
    // The movement is added to the target, not to the map's current position, so quick drags add
    // up while the map still lags behind. Only the vertical part counts.
    m_scrollTarget = clampToScreen(m_scrollTarget + Vec2(0, touch->getDelta().y));
    m_scrolling = true;
}

void WorldMapLayer::update(float /*seconds*/) {
    if (!m_scrolling) {
        return;
    }
    // Each frame covers a fifth of what is left: from 100 away the map moves 20, then 16, then
    // 12.8.
    const Vec2 step = (m_scrollTarget - m_worldMap->getPosition()) * SCROLL_EASING;
    // Easing alone would never quite arrive. Once the step is 0.1 or less, which means at most 0.5
    // is left, the map is set on the target and the scrolling ends. Only the vertical step
    // decides.
    if (std::abs(step.y) > SMALLEST_SCROLL_STEP) {
        m_worldMap->setPosition(m_worldMap->getPosition() + step);
        // The map keeps icons just for the sections near the screen, so they are refreshed after
        // each move.
        m_worldMap->updateSectionContents();
    } else {
        m_worldMap->setPosition(m_scrollTarget);
        m_scrolling = false;
    }
}

void WorldMapLayer::doLayerStart() {
    ZVApp::layerManager()->checkUpdate();
}

void WorldMapLayer::doResumeAudio() {
    RUReredManager::getInstance()->keepBGM(MusicLabel::WorldMap);
}

void WorldMapLayer::doTransitionIn() {
    const PlayerData* player = ZVApp::playerData();
    if (const StatusBook* book = hud()->getStatusBook()) {
        if (ZVControlButton* upgrade = book->getUserStatsContent()->getButton("bagUpgrade")) {
            // The button belongs to the HUD's status book, so its visibility is set in both
            // directions on each entry.
            upgrade->setVisible(player->hasShopEnabled());
        }
    }
    if (player->inTutorialSequence(ZVTutorial::Sequence::Closing)) {
        showFarewell();
    }
    ZVApp::currencyTransactionData()->sendBatchedTransactionsToServer();
}

void WorldMapLayer::doTransitionOut() {
    // The screen fades out as it gives way; without this only the layer itself would, and its map would stay bright
    // until it is taken away at once.
    Utils::recursiveSetCascadeOpacity(this, true);
    if (MapUI* bar = topBar()) {
        // A bar left to finish its slide-in would count as open on the next screen, with its buttons disabled.
        if (bar->isOpen() || bar->getPendingAction() == SharedUI::PendingAction::Opening) {
            bar->close();
        }
        // Done after close(), so that no action left pending on the bar is carried over to the
        // next screen.
        bar->clearPendingAction();
    }
}

void WorldMapLayer::doResynchronizeCallables() {
    if (m_worldMap) {
        ZVApp::layerManager()->resynchronizeCallable(m_worldMap);
    }
}

void WorldMapLayer::doLayerResume() {
    const PlayerData* player = ZVApp::playerData();
    ShopManager* shop = ZVApp::getShopManager();
    ZVSocial::getInstance()->loadFriendsWithProgress({});
    if (StatusBook* book = hud()->getStatusBook()) {
        showPlayerPage(*book);
    }
    if (player->inTutorialSequence(ZVTutorial::Sequence::MagicPreBattle)) {
        m_worldMap->prepareZoneClearAnimFlow();
    }
    if (shop->getShopMode() == ShopManager::ShopMode::Swap && topBar()) {
        topBar()->setVisible(true);
    }
    if (ZoneHealth* gauge = hud()->getZoneHealth()) {
        gauge->setVisible(true);
    }
    // The tutorial step is set before the entry flow begins, so the flow's steps already find it
    // up to date.
    if (player->inTutorial()) {
        setTutorialStepBySequence();
    }
    if (!shop->getInAppPurchaseAvailable()) {
        shop->recheckPurchasableProducts();
    }

    // The flag counts for one resume and is cleared as it is read. The next return runs the entry
    // flow again. When skipped, the HUD and the icons still have to be released, which
    // handOverToPlayer() does.
    if (std::exchange(m_skipEntryFlow, false)) {
        handOverToPlayer();
    } else {
        startWorldMapEntryFlow();
    }
}
