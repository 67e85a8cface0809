#pragma once

#include "engine/core/Handle.h"
#include "engine/input/EventListener.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace engine {

/// Delivers touches and keys: to the overlay, then to negative fixed priorities, then to the scene's nodes from the
/// one drawn last to the one drawn first, then to the other fixed priorities from low to high.
class EventDispatcher {
public:
    /// The listener works while the node is in the scene and not paused, visible or not.
    void addListener(EventListener* listener, Node* node);
    void addListenerWithFixedPriority(EventListener* listener, int priority);
    /// Null and unregistered listeners are ignored. Safe inside any callback.
    void removeListener(EventListener* listener);
    void removeListenersForNode(Node* node);

    /// The game's global switch. The overlay's listeners do not depend on it.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    void dispatchTouch(TouchPhase phase, Vec2 location, int touchId = 0);
    /// A drag of that finger from the location, moved all at once and then cancelled: what a finger's drag there would
    /// scroll is scrolled, and nothing is tapped. Nothing while that finger is down.
    void dispatchWheel(Vec2 location, Vec2 drag, int touchId = 0);
    void dispatchKey(KeyCode code, bool pressed);
    /// The nodes with a touch listener that a touch would be offered to now, in that order.
    std::vector<Node*> getTouchOrder() const;

private:
    using Listeners = std::vector<Handle<EventListener>>;

    struct ActiveTouch {
        Handle<Touch> touch;
        std::vector<Handle<TouchListener>> claimants;
    };

    Listeners listenersInOrder() const;
    void appendTree(Node* root, Listeners& listeners) const;
    bool isListening(const EventListener& listener) const;
    void beginTouch(Vec2 location, int touchId, bool fromWheel = false);
    void continueTouch(TouchPhase phase, Vec2 location, int touchId);

    std::unordered_map<const Node*, Listeners> m_nodeListeners;
    Listeners m_fixedListeners;
    std::map<int, ActiveTouch> m_touches;
    bool m_enabled = true;
};

} // namespace engine
