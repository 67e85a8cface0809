/*
 * Looks after the layers that lie over the current screen and handles two interruptions, the
 * forced return to the account screen and the update check. The loading, tutorial and blocker
 * layers are created on demand and added to m_scene at fixed depths, while the HUD and the
 * notification layer come from createOverlays, so their getters can return null before that. An
 * account login requested before start-up has finished is remembered and carried out by
 * finalizeStart.
 */
#include "shell/LayerManager.h"

#include "battleui/BattleLayer.h"
#include "engine/Engine.h"
#include "liveops/TriggeredPopupManager.h"
#include "map/hud/HUDLayer.h"
#include "server/ServerInfo.h"
#include "shell/LoadingLayer.h"
#include "shell/VersionUtil.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/popups/NotificationLayer.h"
#include "tutorial/TutorialLayer.h"

using namespace engine;
using ServerAPI::ServerInfo;

// Created invisible on first use and kept afterwards. Since the other loading methods go through
// here, even updateLoadingText and hideLoading may create it.
LoadingLayer* LayerManager::getLoadingLayer() {
    if (!m_loadingLayer) {
        m_loadingLayer = LoadingLayer::create(ZVLayerType::Loading);
        m_loadingLayer->setVisible(false);
        m_scene->addChild(m_loadingLayer, LOADING_Z);
    }
    return m_loadingLayer;
}

void LayerManager::showLoading(bool blockTouches, bool hideShade, bool centred) {
    getLoadingLayer()->start(blockTouches, hideShade, centred);
}

void LayerManager::showLoadingWithText(const std::string& text, bool blockTouches, bool hideShade) {
    getLoadingLayer()->start(text, blockTouches, hideShade, false);
}

void LayerManager::updateLoadingText(const std::string& text) {
    getLoadingLayer()->updateLoadingText(text);
}

void LayerManager::hideLoading() {
    getLoadingLayer()->stop();
}

TutorialLayer* LayerManager::createTutorialLayer() {
    if (!m_tutorialLayer) {
        m_tutorialLayer = TutorialLayer::create(ZVLayerType::Tutorial);
        m_tutorialLayer->setVisible(true);
        m_scene->addChild(m_tutorialLayer, TUTORIAL_Z);
    }
    return m_tutorialLayer;
}

void LayerManager::destroyTutorialLayer() {
    if (m_tutorialLayer) {
        m_tutorialLayer->removeFromParent();
        // Cleared so that the next createTutorialLayer builds a fresh layer.
        m_tutorialLayer = nullptr;
    }
}

TutorialLayer* LayerManager::getTutorialLayer() const {
    return m_tutorialLayer;
}

HUDLayer* LayerManager::getHUD() const {
    return m_hud;
}

StatusBook* LayerManager::getStatusBook() const {
    return m_hud ? m_hud->getStatusBook() : nullptr;
}

NotificationLayer* LayerManager::getNotificationLayer() const {
    return m_notificationLayer;
}

void LayerManager::showBlocker() {
    // Calls are not counted: after two calls to showBlocker, one hideBlocker removes the blocker.
    if (m_blocker) {
        return;
    }
    const Size screen = ZVApp::info().size;
    m_blocker = LayerBlocker::create(Color4B::CLEAR, screen.width, screen.height);
    m_blocker->setEnabled(true);
    m_scene->addChild(m_blocker, BLOCKER_Z);
}

void LayerManager::hideBlocker() {
    if (m_blocker) {
        m_blocker->removeFromParent();
        m_blocker = nullptr;
    }
}

void LayerManager::showBattleInfo(const std::string& text) {
    // The text is dropped when battle info is disabled or the active layer is not a battle.
    if (auto* battle = m_battleInfoEnabled ? activeLayer<BattleLayer*>() : nullptr) {
        battle->showBattleInfo(text);
    }
}

void LayerManager::switchToAccountLogin(const std::string& message, const std::string& title) {
    if (TriggeredPopupManager* promotions = ZVApp::getTriggeredPopupManager();
        promotions->getIsInTriggeredPopupFlow()) {
        promotions->terminateFlow();
    }
    // There are no overlays to work with yet, so the texts are kept for finalizeStart; a later
    // call replaces them.
    if (!m_started) {
        m_pendingAccountMessage = message;
        m_pendingAccountTitle = title;
        return;
    }
    // Suppression comes before the killing, so that a popup or alert requested while the others
    // are being removed is dropped.
    suppressStandardPopups();
    suppressAlertPopups();
    killAllPopups();
    if (m_hud) {
        m_hud->tabulaRasaSHAZAM();
    }
    // On the account screen the popups are still cleared, but there is no message and no second
    // push.
    if (m_currentType == ZVLayerType::Account) {
        return;
    }
    // The message box needs both texts; if either is empty, the account screen opens without it.
    if (!message.empty() && !title.empty()) {
        Device::showMessageBox(message, title);
    }
    pushLayer(ZVLayerType::Account);
}

void LayerManager::doCheckUpdateAsync() {
    ServerInfo().needUpdateAsync(ZVApp::appVersion(), [this](int result) { updateAnswered(result); });
}

// Gets its answer on the calling thread, then posts it to the engine thread, because
// updateAnswered reads the layer stack and may raise an alert.
void LayerManager::doCheckUpdate() {
    const int result = ServerInfo().needUpdate(ZVApp::appVersion());
    postToEngineThread([this, result] { updateAnswered(result); });
}

void LayerManager::updateAnswered(int result) {
    // The screen is judged when the answer arrives, not when the question was asked. An answer
    // that comes during a battle, for example, is ignored.
    const bool onMap = isTopLayerAnyOf({ZVLayerType::Title, ZVLayerType::ZoneMap, ZVLayerType::WorldMap});
    if (onMap && (result == ServerInfo::UPDATE_MANDATORY || result == ServerInfo::UPDATE_OPTIONAL)) {
        VersionUtil::updateAlert(result == ServerInfo::UPDATE_MANDATORY);
    }
}
