#pragma once

#include "engine/core/Color.h"
#include "engine/io/Value.h"
#include "shell/ZVLayer.h"
#include "shell/popups/CoverClearance.h"
#include "shell/popups/Popup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class LayerBlocker;
class PopupBase;

/// One queued popup.
struct PopupData : std::enable_shared_from_this<PopupData> {
    Popup::Callback callback;
    engine::Handle<PopupBase> popup;
    /// Some popups, the download popup among them, give themselves another type than the one asked for.
    Popup::Type requestedType = Popup::Type::None;
    /// Set from the moment the popup reports until it has left.
    std::optional<int> closingResult;
};

/// The overlay that shows the popup queue, one alert above it, and one banner at a time.
/// Only LayerManager talks to it.
class NotificationLayer : public ZVLayer {
public:
    /// The global Z order of banners, and of this layer while it is in use.
    static constexpr float RAISED_GLOBAL_Z = 50.0f;

    /// The end action runs whenever a banner has gone.
    static NotificationLayer* create(ZVLayerType type, engine::CallFunc* endAction);

    NotificationLayer();
    ~NotificationLayer() override;

    bool init() override;
    /// The layer itself never takes touches; its backgrounds do.
    void setTouchEnabled(bool /*enabled*/) override {}

    /// Called when the queue has become empty, and when an alert has left.
    void setPopupNotificationCallback(const Popup::Callback& callback) { m_popupEndedCallback = callback; }
    void setAlertNotificationCallback(const Popup::Callback& callback) { m_alertEndedCallback = callback; }

    bool getStandardPopupsSuppressed() const { return m_standardPopupsSuppressed; }
    void setStandardPopupsSuppressed(bool suppressed) { m_standardPopupsSuppressed = suppressed; }
    bool getAlertPopupsSuppressed() const { return m_alertPopupsSuppressed; }
    void setAlertPopupsSuppressed(bool suppressed) { m_alertPopupsSuppressed = suppressed; }
    void clearPopupSuppressionFlags();

    // The popup queue. Its back is the popup on screen.

    /// False for a request that setPopupNotification() would drop.
    bool acceptsPopup(Popup::Type type) const;
    /// Cuts short the exit of a closing popup, so that a new one cannot swallow its result.
    void finishClosingPopup();
    /// A type that no class answers reports "no choice".
    void setPopupNotification(Popup::Type type, const Popup::Callback& callback, const engine::Value& attribute,
                              bool overPrevious, bool replaceSameType);
    void addToQueue(Popup::Type type, const Popup::Callback& callback, const engine::Value& attribute);
    Popup::Type getTopPopupType() const;
    bool hasPopups() const { return !m_queue.empty(); }
    /// Neither runs a callback. The download popup survives the first.
    void killAllPopupNotifications();
    void terminatePopupNotification();

    // The alert slot. A new alert replaces the one on screen.

    void setAlertNotification(Popup::AlertType type, const Popup::Callback& callback, bool unused);
    /// Removes the alert with no callback, perhaps keeping its background for the next one.
    void closeAlertProcessingPopup(bool keepBackground);
    bool hasAlert() const;

    // Banners. A new one replaces the one on screen.

    void showCustomSpriteNotification(const std::string& spriteFile, const std::string& soundName, bool tapToDismiss,
                                      float duration, float rotation);
    void showCustomSpriteNotification(engine::Node* node, const std::string& soundName, bool tapToDismiss,
                                      float duration, float rotation);
    void showSimpleTextNotification(const std::string& fontFile, const std::string& text, const engine::Color3B& color,
                                    const std::string& soundName, float rotation);
    void showBattleBannerHandNotification(const std::string& text, const std::vector<engine::Color3B>& colors,
                                          const std::vector<float>& steps, const std::string& soundName,
                                          float rotation);
    void showBattleBannerNotification(const std::string& spriteFile, int spriteShader, int frameShader,
                                      const std::string& text, const engine::Color3B& color, float rotation,
                                      const engine::Vec2& offset, const std::string& soundName);
    void showBattleBannerResultNotification(engine::Node* node, const std::string& soundName, const std::string& text,
                                            const std::vector<engine::Color3B>& colors, const std::vector<float>& steps,
                                            float rotation, float labelY);
    engine::Node* getNotificationTarget() const { return m_customNode; }

private:
    using Entry = std::shared_ptr<PopupData>;

    enum class CustomKind { Sprite = 2, TextBanner = 3, BattleBanner = 4 };

    /// The backgrounds' own opacity, over the shade that their colour gives.
    static constexpr int BACKGROUND_OPACITY = 255;
    static constexpr float FADE_TIME = 0.2f;
    /// How long an entrance waits, and how long a background outstays its popup.
    static constexpr float ENTRANCE_DELAY = 0.2f;
    static constexpr float BACKGROUND_EXIT_DELAY = 0.1f;
    static constexpr float EASE_RATE = 2.0f;

    LayerBlocker* addBackground(const std::string& name, int zOrder);
    static void discard(PopupBase* popup);

    static Entry createPopupData(Popup::Type type, const Popup::Callback& callback, const engine::Value& attribute);
    void setPopupNotification(PopupData* data);
    void showPopupNotification(PopupData* data);
    void placePopup(PopupBase* popup);
    engine::FiniteTimeAction* prepareBackgroundFade(bool in);
    void fadeBackgroundIn();
    void popupClosedCallback(PopupBase* popup, int result);
    void hidePopupNotification(PopupBase* popup, int result);
    void fadeBackgroundOut(engine::CallFunc* then);
    engine::CallFunc* closingCall(PopupData* data);
    void doPopupCallback(PopupData* data, int result);
    void resetBackground();
    /// Each frame: the popups, the alert, the status book, the HUD's lists and the host's dialogs as they stand.
    std::vector<engine::Node*> covers() const;
    void clearCutTexts(float seconds);

    void showAlertNotification();
    void alertClosedCallback(PopupBase* popup, int result);
    void hideAlertNotification();
    void doAlertCallback();
    void removeAlert();
    void hideAlertBackground();

    void adoptCustomNode(engine::Node* node, CustomKind kind, const std::string& soundName);
    void beginCustomNotification(engine::Node* node, const std::string& soundName, bool tapToDismiss, float duration,
                                 float interruptDelay);
    float customScaleTime() const;
    void setNotificationInterruptEnabled(bool enabled);
    void hideCustomNotification();
    void doCallback();
    void runBanner(engine::Node* banner, CustomKind kind, const std::string& soundName);
    void runBannerStep(engine::FiniteTimeAction* step, int tag, void (NotificationLayer::*next)());
    void doCustomNotificationTransitionIn();
    void doCustomNotificationTransitionStay();
    void doCustomNotificationTransitionOut();
    void doCustomNotificationCompleted();

    engine::Handle<engine::CallFunc> m_endAction;
    Popup::Callback m_popupEndedCallback;
    Popup::Callback m_alertEndedCallback;
    bool m_standardPopupsSuppressed = false;
    bool m_alertPopupsSuppressed = false;

    std::vector<Entry> m_queue;
    LayerBlocker* m_background = nullptr;

    engine::Handle<PopupBase> m_alertPopup;
    Popup::Callback m_alertCallback;
    LayerBlocker* m_alertBackground = nullptr;
    bool m_keepAlertBackground = false;
    bool m_scaleInAlert = false;

    engine::Handle<engine::Node> m_customNode;
    CustomKind m_customKind = CustomKind::Sprite;
    float m_customDuration = 0.0f;
    std::string m_dismissSound;

    CoverClearance m_clearance;
};
