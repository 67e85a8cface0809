/*
 * Turns touches into the button's pushed and highlighted flags and into control events. An
 * accepted touch sets both flags and sends TouchDown. Moves then switch the highlight and send
 * drag events, and an end or a cancel clears both flags through endPress before the closing event
 * goes out. All events pass through one dispatcher, which compares each handler's mask with the
 * event.
 */
#include "engine/ui/ControlButton.h"

namespace engine {

void ControlButton::addHandler(ControlHandler handler, ControlEvent events) {
    if (handler) {
        m_handlers.push_back({std::move(handler), events});
    }
}

void ControlButton::sendActionsForControlEvents(ControlEvent event) {
    // A handler may release the button or change its handlers.
    const Handle<ControlButton> alive = this;
    // The loop runs over a copy: a handler added during the event first hears the next one, and a
    // removed one still gets this one.
    for (const Subscription& subscription : std::vector(m_handlers)) {
        if (hasEvent(subscription.events, event)) {
            subscription.handler(this, event);
        }
    }
}

bool ControlButton::isTouchInside(Touch* touch) {
    // The bounding box is in the parent's space, so the touch is converted there; without a parent
    // nothing is hit.
    return m_parent && getBoundingBox().containsPoint(m_parent->convertTouchToNodeSpace(touch));
}

bool ControlButton::onTouchBegan(Touch* touch, Event*) {
    // A wheel scrolls what lies under the pointer and presses nothing.
    if (touch->isFromWheel() || !isAvailable() || !isTouchInside(touch)) {
        return false;
    }
    m_pushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event*) {
    if (!m_enabled || !m_pushed || m_selected) {
        if (m_highlighted) {
            setHighlighted(false);
        }
        return;
    }
    const bool inside = isTouchInside(touch);
    // The highlight still holds the previous answer, so a difference means the touch crossed the
    // edge: highlighted but now outside sends DragExit.
    if (inside == m_highlighted) {
        sendActionsForControlEvents(inside ? ControlEvent::DragInside : ControlEvent::DragOutside);
    } else {
        setHighlighted(inside);
        sendActionsForControlEvents(inside ? ControlEvent::DragEnter : ControlEvent::DragExit);
    }
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
    const bool inside = m_enabled && isTouchInside(touch);
    endPress();
    sendActionsForControlEvents(inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::onTouchCancelled(Touch*, Event*) {
    endPress();
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

void ControlButton::endPress() {
    m_pushed = false;
    setHighlighted(false);
}

} // namespace engine
