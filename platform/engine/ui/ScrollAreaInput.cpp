#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/io/Device.h"
#include "engine/ui/ScrollArea.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t MAX_TOUCHES = 2;
/// How long the wheel stays still before its scroll counts as ended. A touchpad's turns come a frame apart.
constexpr float WHEEL_REST_SECONDS = 0.12f;

bool isBeyondSlop(float distance) {
    constexpr float slopInches = 0.04375f;
    return distance * Director::getInstance()->getView()->getScale() / Device::getDPI() >= slopInches;
}

} // namespace

void ScrollArea::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (!enabled) {
        untrackAll();
    }
}

void ScrollArea::onExit() {
    // The end of a touch does not reach a node outside the scene.
    untrackAll();
    unschedule(&ScrollArea::wheelRested);
    Layer::onExit();
}

bool ScrollArea::onTouchBegan(Touch* touch, Event*) {
    // An earlier touch of the same finger has ended unseen, as it does while input is switched off.
    for (const Touch* tracked : std::vector<const Touch*>(m_touches.begin(), m_touches.end())) {
        if (tracked != touch && tracked->getId() == touch->getId()) {
            untrack(tracked);
        }
    }
    if (!isVisible() || m_touches.size() >= MAX_TOUCHES || m_touchMoved ||
        !getViewRect().containsPoint(touch->getLocation())) {
        return false;
    }
    if (!isTracked(touch)) {
        m_touches.emplace_back(touch);
    }
    m_dragging = m_touches.size() == 1;
    m_touchPoint = convertTouchToNodeSpace(m_touches.front()).midpoint(convertTouchToNodeSpace(touch));
    m_touchLength = pinchLength();
    m_scrollDistance = Vec2::ZERO;
    return true;
}

void ScrollArea::onTouchMoved(Touch* touch, Event*) {
    if (!isVisible() || !isTracked(touch)) {
        return;
    }
    if (m_dragging) {
        drag(touch);
    } else if (m_touches.size() == MAX_TOUCHES && m_touchLength > 0) {
        setZoomScale(getZoomScale() * pinchLength() / m_touchLength);
    }
}

void ScrollArea::drag(const Touch* touch) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    Vec2 move = alongDirection(point - m_touchPoint);
    // A wheel means all of its drag, and its pointer stays where it began. A turn across the area's only way is no
    // scroll at all.
    const bool wheel = touch->isFromWheel();
    if (wheel && move == Vec2::ZERO) {
        return;
    }
    if (!m_touchMoved && !wheel) {
        if (!isBeyondSlop(move.length())) {
            return;
        }
        move = Vec2::ZERO;
    }
    m_touchPoint = point;
    m_touchMoved = true;
    if (wheel) {
        // The wheel catches the content as a finger would.
        unschedule(&ScrollArea::deaccelerateScrolling);
    } else {
        // The finger has taken over from a wheel, and its release ends the scroll.
        unschedule(&ScrollArea::wheelRested);
    }
    if (getViewRect().containsPoint(wheel ? touch->getStartLocation() : touch->getLocation())) {
        m_scrollDistance = move;
        // Turn after turn at an end would carry the content ever further beyond it.
        setContentOffset(wheel ? withinLimits(getContentOffset() + move) : getContentOffset() + move);
    }
}

void ScrollArea::onTouchEnded(Touch* touch, Event*) {
    if (isVisible() && isTracked(touch) && m_touches.size() == 1 && m_touchMoved) {
        schedule(&ScrollArea::deaccelerateScrolling);
    }
    untrack(touch);
}

void ScrollArea::onTouchCancelled(Touch* touch, Event*) {
    // A wheel's drag always ends so. Its scroll ends once the wheel rests, as a finger's would when it lets go.
    if (touch->isFromWheel() && isTracked(touch) && m_touchMoved) {
        unschedule(&ScrollArea::wheelRested);
        scheduleOnce(&ScrollArea::wheelRested, WHEEL_REST_SECONDS);
    }
    untrack(touch);
}

void ScrollArea::wheelRested(float) {
    if (!m_touches.empty()) {
        // A finger went down and has not moved the content yet: what it does decides.
        scheduleOnce(&ScrollArea::wheelRested, WHEEL_REST_SECONDS);
        return;
    }
    didStopScroll();
}

bool ScrollArea::isTracked(const Touch* touch) const {
    return std::ranges::find(m_touches, touch, &Handle<Touch>::get) != m_touches.end();
}

void ScrollArea::untrack(const Touch* touch) {
    std::erase_if(m_touches, [touch](const Handle<Touch>& tracked) { return tracked.get() == touch; });
    if (m_touches.empty()) {
        untrackAll();
    }
}

void ScrollArea::untrackAll() {
    m_touches.clear();
    m_dragging = false;
    m_touchMoved = false;
    m_touchLength = 0;
}

float ScrollArea::pinchLength() const {
    return m_container->convertTouchToNodeSpace(m_touches.front())
        .distance(m_container->convertTouchToNodeSpace(m_touches.back()));
}

} // namespace engine
