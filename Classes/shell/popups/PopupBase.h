#pragma once

#include "engine/input/EventListener.h"
#include "engine/io/Value.h"
#include "engine/scene/Node.h"
#include "shell/ZVApp.h"
#include "shell/popups/Popup.h"
#include "shell/scenes/GenericCCB.h"
#include "shell/scenes/GenericCCBLoader.h"

#include <functional>

/// The base of every popup and alert. A popup's scene is centred on its origin; it ends by calling
/// doCallback(), and enters itself in the PopupFactory. GeneralErrorPopup is a short example.
class PopupBase : public engine::Node, public GenericCCB {
public:
    using NotificationCallback = std::function<void(PopupBase*, const int&)>;

    /// The usual createCCB(): loadScene(), scaled to fit the screen's height.
    template <typename T, typename... Nested>
    static T* loadPopup(const std::string& file) {
        T* popup = loadScene<T, Nested...>(file);
        if (popup) {
            popup->setScale(ZVApp::designScalar());
        }
        return popup;
    }

    virtual float getTransitionInTime() const { return m_transitionInTime; }
    virtual float getTransitionOutTime() const { return m_transitionOutTime; }
    virtual int getPopupDuration() const { return m_popupDuration; }
    virtual Popup::Type getType() const { return m_type; }
    virtual bool getInvokeCallbackOnClose() const { return m_invokeCallbackOnClose; }
    virtual bool getDataLoaded() const { return m_dataLoaded; }
    virtual bool getDataLoadErrored() const { return m_dataLoadErrored; }
    /// Such a popup closes with "no choice" instead of being shown, or shown again.
    virtual bool getScheduledToClose() const { return m_scheduledToClose; }
    void setScheduledToClose(bool scheduled) { m_scheduledToClose = scheduled; }
    bool getOverPrevious() const { return m_overPrevious; }
    void setOverPrevious(bool over) { m_overPrevious = over; }

    /// Receives what the requester passed, once, before the type is set.
    virtual void initializeAttributes(const engine::Value& /*attribute*/) {}
    /// Runs each time the popup comes to the top. False closes it with "no choice".
    virtual bool setupPopup() { return true; }
    /// A type that the class has given itself is kept.
    void initializeType(Popup::Type type);

    void setNotificationCallback(const NotificationCallback& callback) { m_notificationCallback = callback; }
    /// Reports the result, which closes the popup.
    void doCallback(int result = Popup::NO_CHOICE);

    /// Starts or ends tap-to-close and the automatic close. Both need a touch-layer node.
    void setTouchLayerEnabled(bool enabled);
    void doAutoClose();

protected:
    float m_transitionInTime = 0.2f;
    float m_transitionOutTime = 0.2f;
    /// Seconds until the automatic close; below 1 there is none.
    int m_popupDuration = -1;
    Popup::Type m_type = Popup::Type::None;
    bool m_invokeCallbackOnClose = false;
    bool m_dataLoaded = false;
    bool m_dataLoadErrored = false;
    bool m_scheduledToClose = false;
    /// A child of the popup; a tap inside it closes the popup.
    engine::Node* m_touchLayer = nullptr;
    NotificationCallback m_notificationCallback;

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void removeTouchListener();

    bool m_overPrevious = false;
    engine::Handle<engine::TouchListener> m_touchLayerListener;
};
