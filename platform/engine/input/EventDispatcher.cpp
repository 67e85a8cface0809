/*
 * Routes touches and key events to registered listeners. beginTouch and dispatchKey take a fresh
 * vector of handles from listenersInOrder, so a callback may add or remove listeners while the
 * loop runs, and isListening is asked again just before each delivery. The listeners that claim a
 * new touch are stored in m_touches under its id. Later phases go through continueTouch to those
 * claimants alone, without building the order again.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {

/// Calls a copy of the callback with its node held, since it may clear itself or release the node.
template <class Result, class Subject>
Result deliver(const EventListener& listener, std::function<Result(Subject, Event*)> callback, Subject subject,
               Event& event) {
    const Handle<Node> node = listener.getNode();
    event.setCurrentTarget(node);
    // An empty callback gives Result(), which is false for onTouchBegan, so a listener without
    // that callback claims no touch.
    return callback ? callback(subject, &event) : Result();
}

// Meant for the phases after Began: whatever is neither Moved nor Ended falls to the cancel
// callback.
const std::function<void(Touch*, Event*)>& callbackFor(const TouchListener& listener, TouchPhase phase) {
    if (phase == TouchPhase::Moved) {
        return listener.onTouchMoved;
    }
    return phase == TouchPhase::Ended ? listener.onTouchEnded : listener.onTouchCancelled;
}

// Looser than isListening: it ignores the global switch and the stage, and asks only that the
// node, if there is one, is running. continueTouch uses it to choose who still gets a cancel.
bool isInService(const EventListener& listener) {
    return listener.isRegistered() && listener.isEnabled() && (!listener.getNode() || listener.getNode()->isRunning());
}

} // namespace

void EventDispatcher::addListener(EventListener* listener, Node* node) {
    // A listener that is already registered is refused, so it sits in one list at most.
    // removeListener relies on this, since it searches a single list.
    if (!listener || !node || listener->m_registered) {
        return;
    }
    listener->m_registered = true;
    listener->m_node = node;
    node->m_hasListeners = true;
    m_nodeListeners[node].emplace_back(listener);
}

void EventDispatcher::addListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || listener->m_registered) {
        return;
    }
    listener->m_registered = true;
    listener->m_fixedPriority = priority;
    // Stops at the first greater priority, so equal priorities keep their order of registration: a
    // new 5 added to 0, 5, 8 goes between 5 and 8.
    const auto later =
        std::ranges::find_if(m_fixedListeners, [&](const auto& other) { return other->m_fixedPriority > priority; });
    m_fixedListeners.emplace(later, listener);
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (!listener || !listener->m_registered) {
        return;
    }
    // Owners keep plain pointers to their listeners and may still use them in this frame.
    listener->retain();
    listener->autorelease();
    // m_node chooses the list, so it may be cleared only after this. A node's emptied list stays
    // in the map, because m_hasListeners is still set and appendTree looks the node up with at().
    std::erase(listener->m_node ? m_nodeListeners[listener->m_node] : m_fixedListeners, listener);
    listener->m_registered = false;
    listener->m_node = nullptr;
}

void EventDispatcher::removeListenersForNode(Node* node) {
    const auto found = m_nodeListeners.find(node);
    if (found == m_nodeListeners.end()) {
        return;
    }
    // Loops over a copy, since removeListener erases from the list itself.
    for (const auto& listener : Listeners(found->second)) {
        removeListener(listener);
    }
    // The entry and the flag go together: at() in appendTree would throw for a node whose flag
    // outlived its entry.
    m_nodeListeners.erase(node);
    node->m_hasListeners = false;
}

// Collects nodes in drawing order: children with a negative local order, the node, then its other
// children. The stable sort by global order keeps that sequence among equals, and the list is then
// read backwards. For a parent P with children A at -1 and B at 0, all of equal global order, the
// walk gives A, P, B and the listeners are appended as B, P, A.
void EventDispatcher::appendTree(Node* root, Listeners& listeners) const {
    std::vector<Node*> nodes;
    const auto collect = [&nodes](const auto& self, Node* node) -> void {
        node->sortAllChildren();
        auto child = node->m_children.begin();
        for (; child != node->m_children.end() && (*child)->getLocalZOrder() < 0; ++child) {
            self(self, *child);
        }
        if (node->m_hasListeners) {
            nodes.push_back(node);
        }
        for (; child != node->m_children.end(); ++child) {
            self(self, *child);
        }
    };
    if (root) {
        collect(collect, root);
    }
    std::ranges::stable_sort(nodes, {}, &Node::getGlobalZOrder);
    // Only the nodes are reversed; the listeners of one node keep the order in which they were
    // added.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        const Listeners& own = m_nodeListeners.at(*node);
        listeners.insert(listeners.end(), own.begin(), own.end());
    }
}

EventDispatcher::Listeners EventDispatcher::listenersInOrder() const {
    Director* director = Director::getInstance();
    // The list is sorted, so one position splits it: of -2, -1, 0, 3 the first two go before the
    // scene and the others after it.
    const auto firstLate =
        std::ranges::find_if(m_fixedListeners, [](const auto& each) { return each->m_fixedPriority >= 0; });
    Listeners listeners;
    appendTree(director->getOverlay(), listeners);
    listeners.insert(listeners.end(), m_fixedListeners.begin(), firstLate);
    appendTree(director->getRunningScene(), listeners);
    listeners.insert(listeners.end(), firstLate, m_fixedListeners.end());
    return listeners;
}

bool EventDispatcher::isListening(const EventListener& listener) const {
    if (!listener.m_registered || !listener.m_enabled) {
        return false;
    }
    // A fixed-priority listener has no node and counts as part of the game, so the global switch
    // silences it too.
    const Stage stage = listener.m_node ? listener.m_node->activeStage() : Stage::Game;
    return stage == Stage::Overlay || (stage == Stage::Game && m_enabled);
}

// Leaves out fixed-priority listeners and takes no account of swallowing. A node with two
// listening touch listeners appears twice.
std::vector<Node*> EventDispatcher::getTouchOrder() const {
    std::vector<Node*> nodes;
    for (const auto& listener : listenersInOrder()) {
        if (listener->m_node && isListening(*listener) && dynamic_cast<TouchListener*>(listener.get())) {
            nodes.push_back(listener->m_node);
        }
    }
    return nodes;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Vec2 location, int touchId) {
    if (phase != TouchPhase::Began) {
        continueTouch(phase, location, touchId);
        return;
    }
    // The host may have lost this finger's last release.
    continueTouch(TouchPhase::Cancelled, location, touchId);
    beginTouch(location, touchId);
}

void EventDispatcher::dispatchWheel(Vec2 location, Vec2 drag, int touchId) {
    if (m_touches.contains(touchId)) {
        return;
    }
    beginTouch(location, touchId, true);
    continueTouch(TouchPhase::Moved, location + drag, touchId);
    // Besides telling the claimants, this removes the entry from m_touches, so the id is free for
    // the next wheel step.
    continueTouch(TouchPhase::Cancelled, location + drag, touchId);
}

void EventDispatcher::beginTouch(Vec2 location, int touchId, bool fromWheel) {
    ActiveTouch active{autoreleased<Touch>(touchId, location, fromWheel), {}};
    Event event;
    for (const auto& candidate : listenersInOrder()) {
        auto* listener = dynamic_cast<TouchListener*>(candidate.get());
        if (!listener || !isListening(*listener)) {
            continue;
        }
        // Read first: the callback may switch its own listener off or replace it.
        const bool swallows = listener->isSwallowTouches();
        const bool claimed = deliver(*listener, listener->onTouchBegan, active.touch.get(), event);
        if (claimed) {
            active.claimants.emplace_back(listener);
        }
        // Swallowing counts only together with a claim: a swallowing listener that declines lets
        // the touch go on. A stopped event ends the round even if nobody claimed.
        if (event.isStopped() || (claimed && swallows)) {
            break;
        }
    }
    // Stored even without claimants, so that dispatchWheel can tell that this finger is down.
    m_touches[touchId] = std::move(active);
}

void EventDispatcher::continueTouch(TouchPhase phase, Vec2 location, int touchId) {
    const auto found = m_touches.find(touchId);
    if (found == m_touches.end()) {
        return;
    }
    // A copy, because callbacks may begin or end touches and so change the map. Its handles also
    // keep the touch and the claimants alive through the loop.
    const ActiveTouch active = found->second;
    if (phase != TouchPhase::Moved) {
        // Erased before any callback runs, so a nested dispatch for the same id finds nothing to
        // end twice.
        m_touches.erase(found);
    }
    active.touch->moveTo(location);
    Event event;
    for (const auto& listener : active.claimants) {
        // Once the event is stopped, the remaining claimants miss a move, but on a release they
        // are cancelled instead: if A and B claimed the touch and A stops the Ended event, B gets
        // onTouchCancelled.
        if (isListening(*listener) && !event.isStopped()) {
            deliver(*listener, callbackFor(*listener, phase), active.touch.get(), event);
        } else if (phase != TouchPhase::Moved && isInService(*listener)) {
            // A listener held up in mid-touch, by a pause or the global switch, must not be left waiting for the
            // release.
            deliver(*listener, listener->onTouchCancelled, active.touch.get(), event);
        }
    }
}

// Keys are not claimed. A release goes through the order afresh, so a listener may see one without
// having seen the press.
void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    Event event;
    for (const auto& candidate : listenersInOrder()) {
        auto* listener = dynamic_cast<KeyListener*>(candidate.get());
        if (listener && isListening(*listener)) {
            deliver(*listener, pressed ? listener->onKeyPressed : listener->onKeyReleased, code, event);
        }
        if (event.isStopped()) {
            break;
        }
    }
}

} // namespace engine
