/*
 * Takes the game from the native loading screen to its first screen. start launches the content
 * check, whose callback preloads the interface atlases; once they are in, finalizeStart creates
 * the overlays and opens a screen. The steps are chained by callbacks and rely on that order, as
 * the later ones use the textures and layers made earlier. An account login or an alert requested
 * in the meantime is held in the pending members and dealt with at the end.
 */
#include "shell/LayerManager.h"

#include "account/AccountSystem.h"
#include "data/PlayerData.h"
#include "data/ProgressData.h"
#include "engine/Engine.h"
#include "liveops/TriggeredPopupManager.h"
#include "map/hud/HUDLayer.h"
#include "server/assets/ZVAssetManager.h"
#include "shell/AndroidUtil.h"
#include "shell/ZVApp.h"
#include "shell/popups/NotificationLayer.h"
#include "shell/util/Utils.h"
#include "tutorial/ZVTutorialInitializer.h"

#include <array>
#include <utility>

using namespace engine;

namespace {

constexpr std::array START_UP_ATLASES = {"textures/ui_common", "textures/ui_popup_backgrounds"};

void addFrames(const std::string& atlas) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas + ".plist");
}

} // namespace

void LayerManager::start() {
    AndroidUtil::hideNativeLoading();
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    updateLoadingText(ZVApp::stringForKey("loading_content_check"));
    ZVApp::getAssetManager()->checkTimestampsAsync(true, [this] { preloadTextures(); });
}

void LayerManager::preloadTextures() {
    TextureCache* textures = TextureCache::getInstance();
    std::vector<std::string> missing;
    for (const std::string atlas : START_UP_ATLASES) {
        if (textures->getTextureForKey(atlas + ".png")) {
            // The picture is already cached, so only its frames need to be registered.
            addFrames(atlas);
        } else {
            missing.push_back(atlas);
        }
    }
    // Both counters are set before the first load starts, because the callbacks count down from
    // this value.
    m_pendingTextures = m_totalTextures = static_cast<int>(missing.size());
    // With nothing to load, no callback would come to finish the start, and showTextureProgress
    // would divide by zero.
    if (missing.empty()) {
        finalizeStart();
        return;
    }
    showTextureProgress();
    for (const std::string& atlas : missing) {
        textures->addImageAsync(atlas + ".png",
                                [this, atlas](Texture* texture) { onTexturePreloadCompleted(texture, atlas); });
    }
}

void LayerManager::onTexturePreloadCompleted(Texture* /*texture*/, const std::string& atlas) {
    --m_pendingTextures;
    addFrames(atlas);
    showTextureProgress();
    // The loads may finish in any order; whichever comes last completes the start.
    if (m_pendingTextures == 0) {
        hideLoading();
        finalizeStart();
    }
}

void LayerManager::showTextureProgress() {
    // m_totalTextures must not be 0. Multiplying first keeps the integer division useful: with 1
    // of 3 loaded, 100 * 1 / 3 gives 33, whereas 1 / 3 would give 0.
    const int percentage = 100 * (m_totalTextures - m_pendingTextures) / m_totalTextures;
    updateLoadingText(Utils::stringWithFormat(ZVApp::stringForKey("loading_preload_texture_fmt").c_str(), percentage));
}

void LayerManager::finalizeStart() {
    createOverlays();
    // Must be set before switchToAccountLogin is called below, which would otherwise just store
    // the texts again and return.
    m_started = true;
    if (!m_pendingAccountMessage.empty() || !m_pendingAccountTitle.empty()) {
        // The account screen takes the place of the first screen, and the pending texts are
        // emptied as they are handed over.
        switchToAccountLogin(std::exchange(m_pendingAccountMessage, {}), std::exchange(m_pendingAccountTitle, {}));
        return;
    }
    openFirstScreen();
    // Comes after the first screen has been requested. The notification layer exists by now, so
    // the alert is no longer put aside as pending.
    if (const auto alert = std::exchange(m_pendingAlert, std::nullopt)) {
        showAlertNotification(alert->type, alert->callback);
    }
}

// Layers that already exist are kept, so a repeated call adds nothing to the scene.
void LayerManager::createOverlays() {
    if (!m_hud) {
        m_hud = HUDLayer::create(ZVLayerType::HUD);
        m_scene->addChild(m_hud, HUD_Z);
        resynchronizeCallable(m_hud);
    }
    if (!m_notificationLayer) {
        // The three callbacks tell the manager when a banner, a popup or an alert has ended;
        // without them the screen below would stay locked.
        m_notificationLayer =
            NotificationLayer::create(ZVLayerType::Notification, CallFunc::create([this] { notificationEnded(); }));
        m_notificationLayer->setPopupNotificationCallback([this](int result) { popupNotificationEnded(result); });
        m_notificationLayer->setAlertNotificationCallback([this](int result) { alertNotificationEnded(result); });
        // Hidden until lockForNotification shows it.
        m_notificationLayer->setVisible(false);
        m_scene->addChild(m_notificationLayer, NOTIFICATION_Z);
        resynchronizeCallable(m_notificationLayer);
    }
}

void LayerManager::openFirstScreen() {
    if (!AccountSystem::isActiveAccountSet()) {
        ZVApp::getTriggeredPopupManager()->setOnAppLaunch(true);
        pushLayer(ZVLayerType::Account);
        return;
    }
    if (ZVApp::playerData()->inTutorial()) {
        // Created before resumeGame, so that the layer is there when the tutorial is restored.
        createTutorialLayer();
    }
    resumeGame();
}

void LayerManager::resumeGame() {
    // If the restore reports true, no further screen is opened here.
    if (ZVTutorialInitializer::processTutorialRestore()) {
        return;
    }
    PlayerData* player = ZVApp::playerData();
    // A current zone takes precedence over a current tower; with neither, the player starts on the
    // world map.
    if (const int zone = player->getCurrentZone(); zone != ProgressData::NO_ZONE) {
        player->setCurrentZone(zone);
        pushLayer(ZVLayerType::ZoneMap);
    } else {
        pushLayer(player->getCurrentTower().empty() ? ZVLayerType::WorldMap : ZVLayerType::Tower);
    }
}
