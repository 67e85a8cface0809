/*
 * Puts banners on the notification layer and runs a follow-up action when they end. The show
 * methods go through beginBanner, which locks the screen below and stores the end action, and then
 * pass their remaining arguments to the notification layer. That layer reports the end through the
 * callback it got in createOverlays, which leads to notificationEnded. While there is no
 * notification layer, a show call does nothing and its end action is not run.
 */
#include "shell/LayerManager.h"

#include "shell/popups/NotificationLayer.h"

#include <utility>

using namespace engine;

// Returns false before anything is locked or stored, so a caller may use m_notificationLayer
// without a check of its own once this has returned true.
bool LayerManager::beginBanner(CallFunc* endAction) {
    if (!m_notificationLayer) {
        return false;
    }
    lockForNotification();
    // There is one slot for the end action: a new action replaces a stored one, while a null
    // argument leaves the slot as it is.
    if (endAction) {
        m_bannerEndAction = endAction->clone();
    }
    return true;
}

void LayerManager::notificationEnded() {
    // Unlocking comes first, so that if the end action opens another banner or a popup, the lock
    // it takes is not undone here.
    unlockIfIdle();
    // The slot is emptied before the action runs. An action that starts the next banner can
    // therefore store a new end action, which stays in place until that banner ends.
    if (const auto endAction = std::exchange(m_bannerEndAction, nullptr)) {
        endAction->execute();
    }
}

// Null means either that there is no layer or that the layer has no target. unlockIfIdle takes a
// non-null result as a sign that the layer is still in use.
Node* LayerManager::getNotificationTarget() const {
    return m_notificationLayer ? m_notificationLayer->getNotificationTarget() : nullptr;
}

void LayerManager::showCustomBattleBannerHandNotification(const std::string& text, const std::vector<Color3B>& colors,
                                                          const std::vector<float>& steps, const std::string& soundName,
                                                          float rotation, CallFunc* endAction) {
    if (beginBanner(endAction)) {
        m_notificationLayer->showBattleBannerHandNotification(text, colors, steps, soundName, rotation);
    }
}

void LayerManager::showCustomSpriteNotification(const std::string& spriteFile, const std::string& soundName,
                                                bool tapToDismiss, float duration, float rotation,
                                                CallFunc* endAction) {
    if (beginBanner(endAction)) {
        m_notificationLayer->showCustomSpriteNotification(spriteFile, soundName, tapToDismiss, duration, rotation);
    }
}

void LayerManager::showCustomSpriteNotification(Node* node, const std::string& soundName, bool tapToDismiss,
                                                float duration, float rotation, CallFunc* endAction) {
    if (beginBanner(endAction)) {
        m_notificationLayer->showCustomSpriteNotification(node, soundName, tapToDismiss, duration, rotation);
    }
}

void LayerManager::showCustomBattleNotification(const std::string& spriteFile, int spriteShader, int frameShader,
                                                const std::string& text, const Color3B& color, float rotation,
                                                const Vec2& offset, const std::string& soundName, CallFunc* endAction) {
    if (beginBanner(endAction)) {
        m_notificationLayer->showBattleBannerNotification(spriteFile, spriteShader, frameShader, text, color, rotation,
                                                          offset, soundName);
    }
}

void LayerManager::showSimpleTextNotification(const std::string& fontFile, const std::string& text,
                                              const Color3B& color, const std::string& soundName, float rotation,
                                              CallFunc* endAction) {
    if (beginBanner(endAction)) {
        m_notificationLayer->showSimpleTextNotification(fontFile, text, color, soundName, rotation);
    }
}

void LayerManager::showCustomBattleBannerResultNotification(Node* node, const std::string& soundName,
                                                            const std::string& text, const std::vector<Color3B>& colors,
                                                            const std::vector<float>& steps, float rotation,
                                                            float labelY, CallFunc* endAction) {
    if (beginBanner(endAction)) {
        m_notificationLayer->showBattleBannerResultNotification(node, soundName, text, colors, steps, rotation, labelY);
    }
}
