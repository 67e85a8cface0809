#pragma once

#include "engine/input/Event.h"
#include "engine/scene/Node.h"

namespace engine {

class KeyListener;
class TouchListener;

/// A window-sized node, placed by its corner, whose touch and key handlers can be switched on.
class Layer : public Node {
public:
    enum class TouchMode {
        /// Every touch is followed, whatever `onTouchBegan` answers, and none is swallowed.
        AllAtOnce,
        OneByOne,
    };

    static Layer* create() { return createObject<Layer>(); }
    Layer();
    ~Layer() override;
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return m_layerTouchListener != nullptr; }
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    virtual void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    virtual void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return m_layerKeyListener != nullptr; }

    /// Claims every touch unless overridden.
    virtual bool onTouchBegan(Touch*, Event*) { return true; }
    virtual void onTouchMoved(Touch*, Event*) {}
    virtual void onTouchEnded(Touch*, Event*) {}
    virtual void onTouchCancelled(Touch*, Event*) {}
    virtual void onKeyPressed(KeyCode, Event*) {}
    virtual void onKeyReleased(KeyCode, Event*) {}

protected:
    TouchMode m_touchMode = TouchMode::OneByOne;
    bool m_swallowsTouches = true;

private:
    void updateSwallowing();

    Handle<TouchListener> m_layerTouchListener;
    Handle<KeyListener> m_layerKeyListener;
};

} // namespace engine
