#pragma once

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

/// A node that recognises presses, long presses and swipes inside its bounds.
class GestureNode : public engine::Node {
public:
    bool init() override;
    void update(float seconds) override;

    void setTouchEnabled(bool enabled);
    void setSwallowsTouches(bool swallows);
    void setSwipeEnabled(bool enabled) { m_swipeEnabled = enabled; }
    void setLongPressEnabled(bool enabled) { m_longPressEnabled = enabled; }
    void setIsPressing(bool pressing, engine::TouchPhase event);
    bool isTouchInside(const engine::Touch* touch) const;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    /// Every frame of a press. The progress is 1 at the long-press duration, and keeps growing.
    virtual void longPressUpdate(float /*progress*/) {}
    /// The press has ended, by a release, a cancel or a move that became a swipe.
    virtual void longPressReleased(engine::TouchPhase /*event*/) {}
    /// Every move past the drag threshold, with the whole way from the start.
    virtual void swipeUpdate(const engine::Vec2& delta);

    virtual float getLongPressDuration() const { return m_longPressDuration; }
    virtual void setLongPressDuration(float seconds) { m_longPressDuration = seconds; }
    virtual float getDragThreshold() const { return m_dragThreshold; }
    virtual void setDragThreshold(float distance) { m_dragThreshold = distance; }
    virtual float getHorizontalSwipeThreshold() const { return m_horizontalSwipeThreshold; }
    virtual void setHorizontalSwipeThreshold(float distance) { m_horizontalSwipeThreshold = distance; }
    virtual float getVerticalSwipeThreshold() const { return m_verticalSwipeThreshold; }
    virtual void setVerticalSwipeThreshold(float distance) { m_verticalSwipeThreshold = distance; }

private:
    engine::Handle<engine::TouchListener> m_touchListener;
    bool m_swallowsTouches = false;
    bool m_swipeEnabled = true;
    bool m_longPressEnabled = true;
    engine::Vec2 m_touchStart;
    bool m_pressing = false;
    float m_pressTime = 0;
    float m_longPressDuration = 1;
    float m_dragThreshold = 25;
    float m_horizontalSwipeThreshold = 0;
    float m_verticalSwipeThreshold = 0;
};
