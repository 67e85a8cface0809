/*
 * Sorts a touch that begins inside the bounds into a press, a long press or a swipe, and tells
 * subclasses through virtual hooks. The touch handlers change the press through setIsPressing,
 * which schedules update while the press lasts and reports its end through longPressReleased.
 */
#include "shell/dev/GestureNode.h"

#include "engine/input/EventDispatcher.h"

#include <cstdio>
#include <utility>

using namespace engine;

bool GestureNode::init() {
    // The size is read once, so it has to be set before init for these defaults to fit it.
    m_horizontalSwipeThreshold = getContentSize().width / 2;
    m_verticalSwipeThreshold = getContentSize().height / 2;
    return Node::init();
}

void GestureNode::update(float seconds) {
    if (m_pressing && m_longPressEnabled) {
        m_pressTime += seconds;
        longPressUpdate(m_pressTime / m_longPressDuration);
    }
}

void GestureNode::setTouchEnabled(bool enabled) {
    if (!enabled) {
        getEventDispatcher()->removeListener(std::exchange(m_touchListener, nullptr));
    } else if (!m_touchListener) {
        m_touchListener = TouchListener::create();
        m_touchListener->setSwallowTouches(m_swallowsTouches);
        m_touchListener->bind(this);
        getEventDispatcher()->addListener(m_touchListener, this);
    }
}

void GestureNode::setSwallowsTouches(bool swallows) {
    m_swallowsTouches = swallows;
    if (m_touchListener) {
        m_touchListener->setSwallowTouches(swallows);
    }
}

void GestureNode::setIsPressing(bool pressing, TouchPhase event) {
    // Only a press that was on is reported as ended, so a touch that became a swipe is not
    // released a second time.
    const bool wasPressing = std::exchange(m_pressing, pressing);
    if (pressing) {
        m_pressTime = 0;
        scheduleUpdate();
    } else if (wasPressing) {
        unscheduleUpdate();
        longPressReleased(event);
    }
}

bool GestureNode::isTouchInside(const Touch* touch) const {
    // The bounding box lies in the parent's space, so a node without a parent contains no touch.
    return getParent() && getBoundingBox().containsPoint(getParent()->convertTouchToNodeSpace(touch));
}

bool GestureNode::onTouchBegan(Touch* touch, Event* /*event*/) {
    if (!isTouchInside(touch)) {
        return false;
    }
    m_touchStart = touch->getLocation();
    setIsPressing(true, TouchPhase::Began);
    return true;
}

void GestureNode::onTouchMoved(Touch* touch, Event* /*event*/) {
    const Vec2 delta = touch->getLocation() - m_touchStart;
    if (isTouchInside(touch) && m_swipeEnabled && delta.length() >= m_dragThreshold) {
        // The press ends before the swipe is told: EquipContainer clears its label on release and
        // then writes the swipe's name.
        setIsPressing(false, TouchPhase::Moved);
        swipeUpdate(delta);
    }
}

void GestureNode::onTouchEnded(Touch* touch, Event* /*event*/) {
    if (isTouchInside(touch)) {
        setIsPressing(false, TouchPhase::Ended);
    }
}

void GestureNode::onTouchCancelled(Touch* touch, Event* /*event*/) {
    if (isTouchInside(touch)) {
        setIsPressing(false, TouchPhase::Cancelled);
    }
}

void GestureNode::swipeUpdate(const Vec2& delta) {
    std::printf("%f, %f\n", delta.x, delta.y);
}
