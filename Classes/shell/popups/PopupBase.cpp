/*
 * Reports a popup's result to whoever set the notification callback. A tap on the touch layer and
 * the automatic close both end in the same doCallback() that subclasses use for their own results.
 */
#include "shell/popups/PopupBase.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int AUTO_CLOSE_TAG = 4;

} // namespace

void PopupBase::initializeType(Popup::Type type) {
    if (m_type == Popup::Type::None) {
        m_type = type;
    }
}

void PopupBase::doCallback(int result) {
    // Calls a copy, because the receiver may clear or replace the member during the call, as
    // NotificationLayer does for alerts.
    if (const auto callback = m_notificationCallback) {
        callback(this, result);
    }
}

void PopupBase::setTouchLayerEnabled(bool enabled) {
    if (!m_touchLayer) {
        return;
    }
    // Enabling twice must not leave two listeners, which would report one tap twice.
    removeTouchListener();
    if (enabled) {
        m_touchLayerListener = TouchListener::create();
        m_touchLayerListener->onTouchBegan = std::bind_front(&PopupBase::onTouchBegan, this);
        getEventDispatcher()->addListener(m_touchLayerListener, this);
    }
    if (m_popupDuration >= 1) {
        auto* wait = DelayTime::create(static_cast<float>(m_popupDuration));
        runAction(tagged(Sequence::create(wait, CallFunc::create(this, &PopupBase::doAutoClose)), AUTO_CLOSE_TAG));
    }
}

void PopupBase::doAutoClose() {
    stopActionByTag(AUTO_CLOSE_TAG);
    removeTouchListener();
    doCallback();
}

bool PopupBase::onTouchBegan(Touch* touch, Event* /*event*/) {
    // The touch layer's box is in the popup's coordinates, so the touch is converted to those
    // first.
    if (!m_touchLayer->isVisible() || !m_touchLayer->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch))) {
        return false;
    }
    doCallback();
    setTouchLayerEnabled(false);
    return true;
}

void PopupBase::removeTouchListener() {
    getEventDispatcher()->removeListener(m_touchLayerListener);
    m_touchLayerListener = nullptr;
}
