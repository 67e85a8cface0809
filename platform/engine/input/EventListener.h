#pragma once

#include "engine/core/Create.h"
#include "engine/core/Ref.h"
#include "engine/input/Event.h"

#include <functional>

namespace engine {

/// Callbacks registered with the `EventDispatcher`, which holds them until they are removed or their node is destroyed.
class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    bool isRegistered() const { return m_registered; }
    /// Null for a fixed-priority listener.
    Node* getNode() const { return m_node; }

private:
    friend class EventDispatcher;

    bool m_enabled = true;
    bool m_registered = false;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
};

/// Follows touches one by one. Only a touch claimed by `onTouchBegan` reaches the other three callbacks.
class TouchListener : public EventListener {
public:
    static TouchListener* create() { return autoreleased<TouchListener>(); }

    /// A touch claimed by a swallowing listener goes no further.
    void setSwallowTouches(bool swallow) { m_swallowTouches = swallow; }
    bool isSwallowTouches() const { return m_swallowTouches; }

    /// Points the four callbacks at the object's member functions of the same names.
    template <class T>
    void bind(T* object) {
        onTouchBegan = [object](Touch* touch, Event* event) { return object->onTouchBegan(touch, event); };
        onTouchMoved = [object](Touch* touch, Event* event) { object->onTouchMoved(touch, event); };
        onTouchEnded = [object](Touch* touch, Event* event) { object->onTouchEnded(touch, event); };
        onTouchCancelled = [object](Touch* touch, Event* event) { object->onTouchCancelled(touch, event); };
    }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    bool m_swallowTouches = false;
};

class KeyListener : public EventListener {
public:
    static KeyListener* create() { return autoreleased<KeyListener>(); }

    /// Points the two callbacks at the object's member functions of the same names.
    template <class T>
    void bind(T* object) {
        onKeyPressed = [object](KeyCode code, Event* event) { object->onKeyPressed(code, event); };
        onKeyReleased = [object](KeyCode code, Event* event) { object->onKeyReleased(code, event); };
    }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

} // namespace engine
