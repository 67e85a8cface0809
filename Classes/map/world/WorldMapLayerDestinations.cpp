// From the world map into a zone or a tower.

#include "map/world/WorldMapLayer.h"

#include "data/PlayerData.h"
#include "liveops/AnalyticsEvent.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "map/panels/PreZoneGoals.h"
#include "map/world/WorldMap.h"
#include "map/world/ZoneIcon.h"
#include "rurered/RUReredManager.h"
#include "server/assets/ZVAssetManager.h"
#include "shell/LayerManager.h"
#include "shell/Settings.h"
#include "shell/ZVApp.h"
#include "social/screens/FriendBar.h"
#include "tower/popups/TowerIcon.h"
#include "tutorial/story/StoryLayer.h"

using namespace engine;

namespace {

// High enough to lay the panel over the map, which is added with the default order.
constexpr int GOALS_PANEL_Z = 2000;
constexpr int FIRST_ZONE = WorldMap::ZONE_ID_NUMBER_OFFSET;
/// The first zone after the tutorial's two.
constexpr int THIRD_ZONE = FIRST_ZONE + 2;
constexpr int NO_BATTLE_LIMIT = -1;
constexpr int TOWER_DECLINED = 0;

/// The story chapter that opens each world, by the world's first zone.
const std::map<int, int> OPENING_CHAPTERS = {{3, 1}, {16, 4}, {29, 7}, {42, 10}};

// Zone 16 opens with chapter 4 if that story should be loaded, while zone 17 has no entry and goes
// straight to the zone map. The battle limit is lifted on the direct way only.
void enterZone(int zoneId) {
    LayerManager* screens = ZVApp::layerManager();
    const auto opening = OPENING_CHAPTERS.find(zoneId);
    if (opening != OPENING_CHAPTERS.end() && StoryLayer::shouldLoadStory(opening->second)) {
        screens->replaceWithLayer(ZVLayerType::Story);
        screens->loadStory(opening->second, nullptr);
    } else {
        ZVApp::playerData()->setMaxBattles(NO_BATTLE_LIMIT);
        screens->replaceWithLayer(ZVLayerType::ZoneMap);
    }
}

} // namespace

void WorldMapLayer::onZoneIconTouch(ZoneIcon* icon) {
    zoneIconPressed(icon->getZoneId());
}

// The panel is made first, so a failure returns before anything is locked or a loading screen is
// up. After that the icons stay locked until reEnableUI() runs or the screen is replaced.
void WorldMapLayer::zoneIconPressed(int zoneId) {
    if (!createGoalsPanel()) {
        return;
    }
    ZVApp::layerManager()->showLoadingWithText(ZVApp::stringForKey("loading_zone_data"), false, false);
    RUReredManager::getInstance()->play("se_decide");
    m_worldMap->pushButtonIgnoreState(true);
    m_worldMap->setZoneIconAnimationLoopEnabled(false, false);
    // Either the download popup or the goals panel opens, never both. Closing the first, or
    // cancelling the second, leads to reEnableUI().
    if (!offerMissingContent(zoneId, {}, {})) {
        showGoals(zoneId);
    }
    if (zoneId == FIRST_ZONE && ZVApp::playerData()->inTutorial()) {
        trackFirstPlay("Tutorial_Step_25");
    }
}

bool WorldMapLayer::createGoalsPanel() {
    // A panel closed without a choice is kept and used again. startZone() lets go of it once a
    // zone is chosen.
    if (m_preZoneGoals) {
        return true;
    }
    m_preZoneGoals = PreZoneGoals::createCCB(guarded(this, &WorldMapLayer::startZone));
    if (!m_preZoneGoals) {
        return false;
    }
    // Hidden for now, because onTouchBegan() refuses touches as long as a visible panel exists.
    m_preZoneGoals->setVisible(false);
    m_preZoneGoals->setPosition(ZVApp::screenCenter());
    m_preZoneGoals->adjustForDesignScalar();
    addChild(m_preZoneGoals, GOALS_PANEL_Z);
    return true;
}

// What is disabled here, from the top bar to the event timer and the launch button, is given back
// in reEnableUI(). A new lock added here needs its counterpart there.
void WorldMapLayer::showGoals(int zoneId) {
    m_preZoneGoals->startWithId(zoneId);
    if (MapUI* bar = topBar()) {
        bar->setBtnEnabled(false);
        bar->setBlocked(true, false);
    }
    enableEventTimer(false);

    // With social features on, the loading screen raised by zoneIconPressed() is not taken down
    // here; the friend bar is opened instead.
    if (ZVApp::playerData()->hasSocialFeaturesEnabled()) {
        hud()->openFriendBar();
    } else {
        ZVApp::layerManager()->hideLoading();
    }
    if (m_zoneArrowShown) {
        hideArrowAtZone1();
    }
    hud()->hideLaunchButton();
}

// Serves both destinations: a zone press passes an empty tower id, a tower passes zone 0. True
// means that the popup has taken over and the caller must not go on.
bool WorldMapLayer::offerMissingContent(int zoneId, const std::string& towerId, const std::string& header) {
    std::string bundle;
    const std::vector<std::string> missing = ZVApp::getRequiredAssetDownloadKeys(zoneId, towerId, bundle);
    if (missing.empty()) {
        return false;
    }
    // zoneIconPressed() has already put up the loading screen, which would otherwise stand in the
    // way of the popup.
    ZVApp::layerManager()->hideLoading();
    ZVApp::getAssetManager()->setDownloadInfo(missing, bundle, header, false);
    showPopup(Popup::Type::AssetDownload, &WorldMapLayer::contentDownloaderClosed);
    return true;
}

// Whatever the answer, the map is simply handed back. The zone or tower does not open by itself,
// so the player has to press it again.
void WorldMapLayer::contentDownloaderClosed(const int& /*result*/) {
    reEnableUI();
}

void WorldMapLayer::startZone(const int& result) {
    // The result may live in the panel, which goes away below.
    const int zoneId = result;
    // Comes before the check of the answer, because a score request is of no more use whether the
    // panel was closed or a zone chosen.
    if (FriendBar* friends = hud()->getFriendBar()) {
        friends->cancelPendingZoneScoreRequest();
    }
    if (zoneId < 0) {
        reEnableUI();
        return;
    }
    if (m_preZoneGoals) {
        m_preZoneGoals->removeFromParent();
        m_preZoneGoals.reset();
    }
    if (m_zoneArrowShown) {
        hideArrowAtZone1();
    }

    PlayerData* player = ZVApp::playerData();
    ZVApp::layerManager()->showLoadingWithText(ZVApp::stringForKey("loading_zone_start"), false, false);
    player->setCurrentZone(zoneId);
    // startingZone() reads this value, so the map opens at this zone on the next visit. Both zone
    // numbers are set before the local save so that it includes them.
    player->setLastPlayedZone(zoneId);
    player->saveDataLocal();
    player->saveCurrentZoneToDatabaseAsync();
    if (zoneId == FIRST_ZONE && player->inTutorial()) {
        trackFirstPlay("Tutorial_Step_25a");
    } else if (zoneId == THIRD_ZONE) {
        trackFirstPlay("Player_enter_zone_3");
    }

    // The bar belongs to the HUD and not to this screen, so the block set in showGoals() would
    // otherwise go along to the next one.
    if (MapUI* bar = topBar()) {
        bar->setBlocked(false, false);
    }
    enterZone(zoneId);
}

void WorldMapLayer::reEnableUI() {
    hud()->showLaunchButton();
    if (FriendBar* friends = hud()->getFriendBar()) {
        friends->close();
    }
    if (MapUI* bar = topBar()) {
        bar->setBtnEnabled(true);
        bar->setBlocked(false, false);
    }
    enableEventTimer(true);
    m_worldMap->updateZoneAccessibility();
    // Clears the states from the icon press and from zoneIconPressed() in one go, since a pop
    // removes whatever was pushed.
    m_worldMap->popButtonIgnoreStates();
    m_worldMap->setZoneIconAnimationLoopEnabled(true, true);
    // showGoals() hid the arrow. A player who closed the panel in this part of the tutorial is
    // pointed to the zone once more.
    if (ZVApp::playerData()->inTutorialSequence(ZVTutorial::Sequence::MeetFirstOpponent)) {
        showArrowAtZone1();
    }
}

void WorldMapLayer::onTowerIconTouch(TowerIcon* icon) {
    // The map reports unlocked towers, but the zone-clear animation may hold the screen, and no
    // popup may open over it.
    if (!m_uiLocked && icon->getState() == TowerIcon::State::Unlocked) {
        openTower(icon->getTowerID(), "EnterFrom_Tower");
    }
}

void WorldMapLayer::onEventTimerTouch(const std::string& towerId) {
    // WorldMap::eventTimerTouched() disabled the timer before calling. As no popup will follow to
    // restore it, that has to happen here.
    if (m_uiLocked) {
        enableEventTimer(true);
    } else {
        openTower(towerId, "EnterFrom_Banner");
    }
}

void WorldMapLayer::openTower(const std::string& towerId, const char* eventName) {
    RUReredManager::getInstance()->play("se_decide");
    if (offerMissingContent(0, towerId, ZVApp::stringForKey("download_header_generic_updates"))) {
        return;
    }
    AnalyticsEvent(eventName)
        .levelMaxZone()
        .value(1)
        .funnel("Environmental_Tower")
        .with("Tower_ID", ZVApp::playerData()->getCurrentTower())
        .send();
    // A press on the icon has not loaded the skin yet, while the event timer's way has. Loading it
    // here before the popup opens covers both.
    Settings::loadTowerSkin(towerId);
    showPopup(Popup::Type::Tower, &WorldMapLayer::towerPopupClosed, towerId);
}

void WorldMapLayer::towerPopupClosed(const int& result) {
    // A popup that could not be shown ends with no choice, and has entered no tower.
    if (result == TOWER_DECLINED || result == Popup::NO_CHOICE) {
        reEnableUI();
    } else {
        ZVApp::layerManager()->replaceWithLayer(ZVLayerType::Tower);
    }
}
