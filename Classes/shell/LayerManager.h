#pragma once

#include "engine/actions/InstantActions.h"
#include "engine/core/Color.h"
#include "engine/io/Value.h"
#include "shell/ZVLayer.h"
#include "shell/ZVLayerType.h"
#include "shell/popups/Popup.h"
#include "shell/popups/PopupCallable.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Scene;
class Texture;
} // namespace engine

namespace Story {
struct Item;
}

class BattleSettings;
class CharacterData;
class DeviceBackButtonListener;
class HUDLayer;
class LayerBlocker;
class LoadingLayer;
class NotificationLayer;
class StatusBook;
class StoryLayer;
class TutorialLayer;
enum class RequestType : int;

/// Owns the scene, the stack of screens and the overlays above them, and is the one road to
/// popups, alerts and banners. Engine thread only. Reached through ZVApp::layerManager().
class LayerManager : public engine::Ref, public PopupBouncer {
public:
    struct TransitionData {
        ZVLayerType type;
        ZVLayerType previousType;
        ZVLayerStackTransition transition;
        /// What a story screen that waits here is to play once it is in.
        std::function<void(StoryLayer&)> story;
    };

    static constexpr int ALL_LAYERS = 0x7fffffff;

    LayerManager();
    ~LayerManager() override;

    // Start-up

    void start();
    void preloadTextures();
    void onTexturePreloadCompleted(engine::Texture* texture, const std::string& atlas);
    void finalizeStart();
    bool isStarted() const { return m_started; }

    // Screen changes. A prevType of None means the screen that is being left.

    /// Replaces the top screen. Waits in the queue while another push runs or content is fetched.
    void pushLayer(ZVLayerType type, bool stopUpdate = false, bool hide = false,
                   ZVLayerType prevType = ZVLayerType::None);
    /// Starts a battle. Dropped while another push runs: the combatants might not outlive the wait.
    void pushLayer(ZVLayerType type, CharacterData* player, CharacterData* enemy, const BattleSettings& settings,
                   bool stopUpdate = false, bool hide = false, ZVLayerType prevType = ZVLayerType::None);
    void createBattleLayer(CharacterData* player, CharacterData* enemy, ZVLayerStackTransition transition,
                           ZVLayerType prevType);
    void createBattleLayer(CharacterData* player, CharacterData* enemy, const BattleSettings& settings,
                           ZVLayerStackTransition transition, ZVLayerType prevType);
    void replaceWithLayer(ZVLayerType type, ZVLayerType prevType = ZVLayerType::None);
    void replaceWithPreviousLayer();
    void forceAccountLayer();
    /// Opens the screen where the player left off: a tutorial step, a zone, a tower or the world map.
    void resumeGame();
    /// Covers the top screen and pauses it.
    void stackLayer(ZVLayerType type, ZVLayerType prevType = ZVLayerType::None);
    /// Uncovers the screen below. Acts only for None.
    void popLayer(ZVLayerType type = ZVLayerType::None);
    /// Takes the top screen off the stack with no transition.
    ZVLayer* popTopLayer();
    bool runQueuedLayer();
    void beginTransition();
    void endedTransition();
    bool canTransition() const { return m_canTransition; }

    ZVLayer* createLayer(ZVLayerType type);
    ZVLayer* createLayer(ZVLayerType type, CharacterData* player, CharacterData* enemy, const BattleSettings& settings);

    /// False unless the story screen is on top or on its way.
    bool loadStory(int sequence, CharacterData* character);
    bool loadGacha(const std::string& name, const std::vector<Story::Item>& items, bool stacked);

    /// Ends the session's popups and goes to the account screen, after a message box when both
    /// texts are given.
    void switchToAccountLogin(const std::string& message = {}, const std::string& title = {});

    // The stack

    ZVLayer* peekTopLayer() const;
    ZVLayerType getTopLayerType() const;
    bool isTopLayer(ZVLayerType type) const { return getTopLayerType() == type; }
    bool isTopLayerAnyOf(std::initializer_list<ZVLayerType> types) const;
    /// The top screen when it is of that class: activeLayer<ShopLayer*>().
    template <typename LayerPointer>
    LayerPointer activeLayer() const {
        return dynamic_cast<LayerPointer>(peekTopLayer());
    }
    /// The last pushed screen; a stacked one does not count.
    ZVLayerType getCurrentLayerType() const { return m_currentType; }
    ZVLayerType getPrevLayerType() const { return m_previousType; }
    void setPreviousLayer(ZVLayerType type) { m_previousType = type; }
    ZVLayerType getQueuedLayerType() const;
    engine::Scene* getScene() const;

    /// The mask is ANDed with each layer's plain type number.
    void setLayerPausedStatus(int mask, bool paused);
    void pauseAllLayers() { setLayerPausedStatus(ALL_LAYERS, true); }
    void unpauseAllLayers() { setLayerPausedStatus(ALL_LAYERS, false); }
    void pauseLayersMatching(int mask) { setLayerPausedStatus(mask, true); }
    void unpauseLayersMatching(int mask) { setLayerPausedStatus(mask, false); }
    void purge();
    void printLayerDataForScene() {}

    // Overlays

    LoadingLayer* getLoadingLayer();
    void showLoading(bool blockTouches, bool hideShade, bool centred);
    void showLoadingWithText(const std::string& text, bool blockTouches, bool hideShade);
    void updateLoadingText(const std::string& text);
    void hideLoading();

    TutorialLayer* createTutorialLayer();
    void destroyTutorialLayer();
    TutorialLayer* getTutorialLayer() const;
    HUDLayer* getHUD() const;
    StatusBook* getStatusBook() const;
    NotificationLayer* getNotificationLayer() const;

    /// An invisible layer that takes the screens' input.
    void showBlocker();
    void hideBlocker();

    void showBattleInfo(const std::string& text);
    bool getBattleInfoEnable() const { return m_battleInfoEnabled; }
    void setBattleInfoEnable(bool enabled) { m_battleInfoEnabled = enabled; }

    /// Asks the server whether this version is current, and offers the update on a map screen.
    void checkUpdate() { doCheckUpdateAsync(); }
    void doCheckUpdateAsync();
    void doCheckUpdate();

    // Popups and alerts. The forms with a caller answer false, and never call back, when the
    // caller belongs to a screen that has gone.

    bool showPopupNotification(Popup::Type type, const Popup::Callback& callback = {},
                               const engine::Value& attribute = {});
    bool showPopupNotification(const PopupCallable* caller, Popup::Type type, const Popup::Callback& callback = {},
                               const engine::Value& attribute = {});
    bool showAlertNotification(Popup::AlertType alert, const Popup::Callback& callback = {});
    bool showAlertNotification(const PopupCallable* caller, Popup::AlertType alert,
                               const Popup::Callback& callback = {});
    /// Neither text may hold a '|'.
    bool showErrorPopup(const Popup::Callback& callback, const std::string& title, const std::string& message);
    bool showErrorPopup(const PopupCallable* caller, const Popup::Callback& callback, const std::string& title,
                        const std::string& message);
    /// The popup waits below all others.
    void addToNotificationQueue(Popup::Type type, const Popup::Callback& callback = {},
                                const engine::Value& attribute = {});
    /// Removes the popup on screen without a callback.
    void terminatePopupNotification();
    void closeAlertProcessingPopup(bool keepBackground);
    bool showAppDeepLinkPopupForRequest(RequestType request);
    bool showSecureGuestAccountPopup(const Popup::Callback& callback);

    void allowStandardPopups();
    void suppressStandardPopups();
    void allowAlertPopups();
    void suppressAlertPopups();

    Popup::Type currentPopupType() const;
    bool isShowingPopup() const { return currentPopupType() != Popup::Type::None; }
    bool isPopupCurrentlyShown(Popup::Type type) const {
        return type != Popup::Type::None && type == currentPopupType();
    }

    void lockForNotification();
    void unlockForNotification();

    void resynchronizeCallable(PopupCallable* caller);
    void resyncGlobalCallables();

    // Banners. The end action runs once, when the banner has gone.

    void showCustomBattleBannerHandNotification(const std::string& text, const std::vector<engine::Color3B>& colors,
                                                const std::vector<float>& steps, const std::string& soundName,
                                                float rotation, engine::CallFunc* endAction = nullptr);
    void showCustomSpriteNotification(const std::string& spriteFile, const std::string& soundName, bool tapToDismiss,
                                      float duration, float rotation, engine::CallFunc* endAction = nullptr);
    void showCustomSpriteNotification(engine::Node* node, const std::string& soundName, bool tapToDismiss,
                                      float duration, float rotation, engine::CallFunc* endAction = nullptr);
    /// A shader is a ZVShaders::Type, or -1 for the engine's own.
    void showCustomBattleNotification(const std::string& spriteFile, int spriteShader, int frameShader,
                                      const std::string& text, const engine::Color3B& color, float rotation,
                                      const engine::Vec2& offset, const std::string& soundName,
                                      engine::CallFunc* endAction = nullptr);
    void showSimpleTextNotification(const std::string& fontFile, const std::string& text, const engine::Color3B& color,
                                    const std::string& soundName, float rotation,
                                    engine::CallFunc* endAction = nullptr);
    void showCustomBattleBannerResultNotification(engine::Node* node, const std::string& soundName,
                                                  const std::string& text, const std::vector<engine::Color3B>& colors,
                                                  const std::vector<float>& steps, float rotation, float labelY,
                                                  engine::CallFunc* endAction = nullptr);
    /// The banner on screen, or null.
    engine::Node* getNotificationTarget() const;

private:
    /// The order of the scene's children.
    enum ZOrder {
        SCREEN_Z = 0,
        BLOCKER_Z = 100,
        HUD_Z = 1000,
        TUTORIAL_Z = 1001,
        NOTIFICATION_Z = 2000,
        LOADING_Z = 3000
    };

    /// What the download popup offers.
    struct DownloadOffer {
        DownloadOffer() = default;
        /// The stale bundles of that zone and tower. Without a key the header is empty.
        DownloadOffer(int zone, const std::string& tower, const char* headerKey);

        std::vector<std::string> keys;
        std::string lastBundleKey;
        std::string header;
        bool required = true;
    };

    struct PendingAlert {
        Popup::AlertType type;
        Popup::Callback callback;
    };

    void createOverlays();
    void openFirstScreen();
    void showTextureProgress();

    void beginSession();
    bool canBeginTransition(ZVLayerType type, ZVLayerType prevType, ZVLayerStackTransition transition);
    void queueLayer(ZVLayerType type, ZVLayerType prevType, ZVLayerStackTransition transition);
    /// Loads the story screen on top, or the one that waits last in the queue once it comes in.
    bool loadInStory(std::function<void(StoryLayer&)> load);
    void prepareForPush();
    void retractHUD();
    void adjustStatusBook(ZVLayerType type);
    ZVLayer* leaveTopLayer(ZVLayerType type, bool stopUpdate, bool hide, ZVLayerType prevType);
    void enterLayer(ZVLayer* oldLayer, ZVLayer* newLayer);
    void createTransition(ZVLayer* oldLayer, ZVLayer* newLayer, ZVLayerStackTransition transition);
    void transitionLayerOut(ZVLayer* oldLayer, ZVLayer* newLayer, ZVLayerStackTransition transition);
    void playEntrance(ZVLayer* layer);
    void transitionLayerIn(ZVLayer* layer);
    void resumeEnteredLayer(ZVLayer* layer);
    void popShopIfAsked();
    void layerStacked(ZVLayer* oldLayer);
    void layerPopped();

    bool canLoadBundles(ZVLayerType type, ZVLayerType prevType, ZVLayerStackTransition transition);
    static DownloadOffer offerForFirstScreen(ZVLayerType type);
    static DownloadOffer offerForNextScreen(ZVLayerType type, bool fromAccount);
    void contentDownloaderClosed(int result);
    void abandonHeldChange();
    bool canLoadLayer(ZVLayerType type, ZVLayerType prevType);
    int verifyTextures(const std::string& folder, const std::string& file);
    void textureLoadedAsync(engine::Texture* texture, const std::string& key);

    void killAllPopups();
    bool beginBanner(engine::CallFunc* endAction);
    void releasePopupLockIfEmpty();
    void unlockIfIdle();
    void notificationEnded();
    void popupNotificationEnded(int result);
    void alertNotificationEnded(int result);
    void updateAnswered(int result);

    engine::Handle<engine::Scene> m_scene;
    engine::Handle<DeviceBackButtonListener> m_backButtonListener;
    std::vector<engine::Handle<ZVLayer>> m_stack;
    std::deque<TransitionData> m_queue;
    ZVLayerType m_currentType = ZVLayerType::None;
    ZVLayerType m_previousType = ZVLayerType::None;
    bool m_canTransition = true;
    bool m_started = false;

    ZVLayerType m_typeHeldForDownload = ZVLayerType::None;
    /// The top screen was not resumed, because another change was waiting.
    bool m_resumeSkipped = false;
    int m_pendingTextures = 0;
    int m_totalTextures = 0;
    std::vector<engine::Handle<engine::Texture>> m_retainedTextures;
    std::set<std::string> m_unloadableTextures;

    engine::Handle<HUDLayer> m_hud;
    engine::Handle<TutorialLayer> m_tutorialLayer;
    engine::Handle<NotificationLayer> m_notificationLayer;
    engine::Handle<LoadingLayer> m_loadingLayer;
    engine::Handle<LayerBlocker> m_blocker;

    bool m_popupLock = false;
    bool m_battleInfoEnabled = false;
    engine::Handle<engine::CallFunc> m_bannerEndAction;
    std::optional<PendingAlert> m_pendingAlert;
    std::string m_pendingAccountMessage;
    std::string m_pendingAccountTitle;
};
