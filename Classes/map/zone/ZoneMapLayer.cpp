/*
 * Runs the zone screen: it builds the map for the player's zone, keeps the camera within bounds,
 * brings the HUD up to date and passes touches on. The map decides what a touch on a spot means,
 * while this layer moves the map when no spot is held. Suspending and resuming work as a pair:
 * touches go off and on, and the state of the blocker before a battle is pushed and popped. A
 * moving camera or a pending tutorial lesson keeps taps from reaching the map.
 */
#include "map/zone/ZoneMapLayer.h"

#include "battleui/loadout/PreBattleNode.h"
#include "data/PlayerData.h"
#include "data/content/ZoneData.h"
#include "engine/render/SpriteFrameCache.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "map/hud/ZoneHealth.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneWorld.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ScreenFactory.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"
#include "shop/CurrencyTransactionData.h"
#include "shop/ShopManager.h"
#include "tutorial/TutorialZoneHealth.h"

#include <algorithm>

using namespace engine;

namespace {

// Nothing below refers to it by name. It is there for what its constructor does at program start,
// so it is not dead code.
const ScreenRegistration<ZoneMapLayer> registration(ZVLayerType::ZoneMap);

constexpr Color4B SHADE_COLOR{0, 0, 0, 178};
constexpr float DRAG_THRESHOLD = 2;
constexpr int TILES_PER_ROW = 3;

int musicOf(ZoneWorld world) {
    switch (world) {
    case ZoneWorld::Water:
        return MusicLabel::WaterWorld;
    case ZoneWorld::Fire:
        return MusicLabel::FireWorld;
    case ZoneWorld::Chaos:
        return MusicLabel::ChaosWorld;
    case ZoneWorld::Forest:
        // Forest leaves the switch for the shared return, so a world without a case of its own
        // would get the forest's music as well.
        break;
    }
    return MusicLabel::ForestWorld;
}

} // namespace

ZoneMapLayer* ZoneMapLayer::create(ZVLayerType type) {
    return createWithType<ZoneMapLayer>(type);
}

bool ZoneMapLayer::init() {
    if (!ZVLayer::init()) {
        return false;
    }
    PlayerData* player = ZVApp::playerData();
    // The game ended between a lost fight and its clean-up.
    if (player->getHealth() == 0) {
        player->clearSessionDataOnLoss(true);
        player->saveDataLocal();
    }

    const ZoneData* zone = player->getZoneData();
    // Loading a zone that keeps the default treasure does not load its sheet.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(zone->getTreasurePlistPath());
    m_zoneMap = ZoneMap::create(zone->getTmxPath(), zone->getZoneId());
    if (!m_zoneMap) {
        return false;
    }
    m_zoneMap->setPreBattleCallback(guarded(this, &ZoneMapLayer::createPreBattle));
    m_zoneMap->setZoneCompleteCallback(guarded(this, &ZoneMapLayer::showZoneComplete));
    addChild(m_zoneMap, MAP_Z);
    // Set before the map is centred, because the clamping works with this size.
    m_mapSize = m_zoneMap->getMapSize();
    setZoneMapToPlayerIcon();

    m_notificationText = ZVApp::stringForKey("default_battle_tip_text");
    m_attributeText = ZVApp::stringForKey("tip");
    setTutorialStepBySequence();
    // While this is set, onTouchEnded drops taps, though the map can still be dragged.
    m_waitingForUnpause = player->inTutorialSequence(ZVTutorial::Sequence::WalkToThirdBattle);
    // The health gauge's lesson holds the way to the third battle until it ends; after a restart it may be over.
    if (m_waitingForUnpause && TutorialZoneHealth::isLessonOver()) {
        doUnpause();
    }
    return true;
}

void ZoneMapLayer::doTransitionIn() {
    ZVApp::currencyTransactionData()->sendBatchedTransactionsToServer();
}

void ZoneMapLayer::doTransitionOut() {
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    if (StatusBook* book = hud->getStatusBook()) {
        // walkToward may have given the book the character of one of this map's spots, so the book
        // lets go of it when the screen is left.
        book->invalidateOpponentData();
    }
    for (SharedUI* panel : std::initializer_list<SharedUI*>{hud->getMapUI(), hud->getZoneHealth()}) {
        if (panel && panel->isOpen()) {
            panel->close();
        }
    }
}

void ZoneMapLayer::doLayerStart() {
    ZVApp::layerManager()->checkUpdate();
}

void ZoneMapLayer::doLayerResume() {
    if (m_preBattleBlocker) {
        // Takes back the state that doLayerSuspend pushed before it hid the blocker.
        m_preBattleBlocker->popState();
    }
    PlayerData* player = ZVApp::playerData();
    player->getZoneData()->refreshStars();

    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    if (StatusBook* book = hud->getStatusBook()) {
        // The opponent's page is offered just when the book still has an opponent to show.
        book->setEnabledContent(true, book->getOpponentData() != nullptr, true);
        book->setData(player->getStars(), book->getOpponentData(), player);
        // Both pages are marked before updateContent is called, so that it finds them out of date.
        book->setContentDirtyForMode(StatusBook::ContentMode::Stars);
        book->setContentDirtyForMode(StatusBook::ContentMode::Player);
        book->updateContent(false);
        book->forfeitCallback = guarded(this, &ZoneMapLayer::zoneForfeitBegan);
    }
    setTouchEnabled(true);

    ShopManager* shop = ZVApp::getShopManager();
    if (!shop->getInAppPurchaseAvailable()) {
        shop->recheckPurchasableProducts();
    }
    if (hud->getMapUI() && shop->getShopMode() == ShopManager::ShopMode::Swap) {
        hud->getMapUI()->setVisible(true);
    }
    if (hud->getZoneHealth()) {
        hud->getZoneHealth()->setVisible(true);
    }
    startZoneMapEntryFlow();
}

void ZoneMapLayer::doLayerSuspend() {
    // A screen is suspended twice when another is stacked on it, but resumed only once.
    if (m_preBattleBlocker && m_preBattleBlocker->isVisible()) {
        m_preBattleBlocker->pushState();
        m_preBattleBlocker->setVisible(false);
        m_preBattleBlocker->setEnabled(false);
    }
    setTouchEnabled(false);
}

void ZoneMapLayer::doResumeAudio() {
    RUReredManager::getInstance()->keepBGM(musicOf(worldOfZone(ZVApp::playerData()->getCurrentZone())));
}

LayerBlocker* ZoneMapLayer::createShade(const std::string& name) {
    const Size screen = ZVApp::screenSize();
    // The shade is returned without a parent, so the caller has to add it to the scene.
    LayerBlocker* shade = LayerBlocker::create(SHADE_COLOR, screen.width, screen.height);
    shade->setName(name);
    return shade;
}

void ZoneMapLayer::setMapHeld(bool held) {
    // Letting go of the map also deselects its enemies, so a fight that was being prepared is no
    // longer marked.
    m_zoneMap->setMapLocked(held);
    m_zoneMap->setSpotIndicatorAnimationPaused(held);
}

void ZoneMapLayer::setHudBlocked(bool blocked, bool retractTopBar, bool retractGauge) {
    const HUDLayer* hud = ZVApp::layerManager()->getHUD();
    if (MapUI* topBar = hud->getMapUI()) {
        topBar->setBlocked(blocked, retractTopBar);
    }
    if (ZoneHealth* gauge = hud->getZoneHealth()) {
        gauge->setBlocked(blocked, retractGauge);
    }
}

Vec2 ZoneMapLayer::clampedMapPosition(const Vec2& position) const {
    const Size slack = ZVApp::screenSize() - m_mapSize;
    const auto clamp = [](float value, float limit) {
        // With a screen 640 wide and a map of 1000 the slack is -360, and x stays between -360 and
        // 0, so no edge of the map comes into view. A map of 500 has a slack of 140 and stays
        // between 0 and 140, whole on the screen. Ordering the limits serves both cases.
        return std::clamp(value, std::min(limit, 0.0f), std::max(limit, 0.0f));
    };
    return {clamp(position.x, slack.width), clamp(position.y, slack.height)};
}

Vec2 ZoneMapLayer::getOffsetForZoneMapCenteredOnTarget(const Vec2& target) const {
    // Moves the target to the screen's centre as far as the edges allow: with the centre at 320, a
    // target at 700 asks for -380, which the same map of 1000 limits to -360.
    return clampedMapPosition(ZVApp::screenCenter() - target);
}

void ZoneMapLayer::setZoneMapToPlayerIcon() {
    m_zoneMap->setPosition(getOffsetForZoneMapCenteredOnTarget(m_zoneMap->getPlayerIcon()->getPosition()));
}

void ZoneMapLayer::setMapToCurrentTile() {
    // Treats the map as a grid of whole screens, three to a row. Tile 5 is column 2 of row 1, so
    // the map moves two screens left and one down. The result is not clamped.
    const int column = m_zoneMap->getStartingTileID() % TILES_PER_ROW;
    const int row = m_zoneMap->getStartingTileID() / TILES_PER_ROW;
    const Size screen = ZVApp::screenSize();
    m_zoneMap->setPosition(-column * screen.width, -row * screen.height);
}

void ZoneMapLayer::updateMapPosition(const Vec2& movement) {
    if (m_zoneMap->hasTouchedSpot()) {
        return;
    }
    // Compares squares, which spares a root: a step of (1, 1) gives 2 and is not above 4, while
    // (2, 1) gives 5 and starts a drag. Once started, the drag goes on through smaller steps until
    // the touch ends.
    m_dragging = m_dragging || movement.lengthSquared() > DRAG_THRESHOLD * DRAG_THRESHOLD;
    if (m_dragging && !m_zoneMap->getMapPosLocked() && !m_tutorialStarted) {
        m_zoneMap->setPosition(clampedMapPosition(m_zoneMap->getPosition() + movement));
    }
}

bool ZoneMapLayer::isCameraMoving() const {
    return m_zoneMap->getActionByTag(ZoneMap::CAMERA_MOVE_TAG) != nullptr;
}

bool ZoneMapLayer::onTouchBegan(Touch* touch, Event* /*event*/) {
    // The running move sets the map's position itself, and a drag at the same time would work
    // against it.
    if (isCameraMoving()) {
        return false;
    }
    // A wheel scrolls wherever the pointer rests and by all of its turn: it takes no spot, which would hold the map
    // still, and taps nothing.
    m_dragging = touch->isFromWheel();
    if (!touch->isFromWheel()) {
        m_zoneMap->touchesBegan(touch);
    }
    return true;
}

void ZoneMapLayer::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (!isCameraMoving()) {
        // Comes before the map's own check, so the step that slides off a spot does not move the
        // map yet; dragging can start with the next one.
        updateMapPosition(touch->getDelta());
        m_zoneMap->touchesMoved(touch);
    }
}

void ZoneMapLayer::onTouchEnded(Touch* touch, Event* /*event*/) {
    // Asked again at the end, since the camera may have started to move after the touch began.
    const bool held = isCameraMoving() || m_waitingForUnpause;
    // The guidance moves on only with a tap that the map acts on. One beside the spot but inside the blocker's
    // opening, or one that slid off it, would leave the guidance a step ahead of the player.
    if (m_tutorialActive && !held && m_zoneMap->takesTap(touch)) {
        tutorialEnemyTapped();
    }
    if (held) {
        // A spot left behind would make updateMapPosition ignore later movement.
        m_zoneMap->clearTouchedSpots();
        return;
    }
    updateMapPosition(touch->getDelta());
    m_zoneMap->touchesEnded(touch);
    m_dragging = false;
}

void ZoneMapLayer::onTouchCancelled(Touch* touch, Event* /*event*/) {
    // Drops the spot without a tap and unlocks the map's position.
    m_zoneMap->touchesCancelled(touch);
    m_dragging = false;
}
