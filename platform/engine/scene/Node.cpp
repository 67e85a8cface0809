/*
 * Implements the parts of a node that lean on the director's services: actions, timers and
 * listeners. Calls are passed on with the node as the owner, so the services hold the state and
 * the destructor has to withdraw the node from them.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"

namespace engine {
namespace {

constexpr const char* UPDATE_TIMER = "Node::update";

ActionManager& actionManager() {
    return *Director::getInstance()->getActionManager();
}

} // namespace

Node::Node() = default;

Node::~Node() {
    if (m_hasListeners) {
        getEventDispatcher()->removeListenersForNode(this);
    }
    // The flag, set by `schedule`, spares nodes that never had a timer a call to the scheduler.
    if (m_hasTimers) {
        unscheduleAllCallbacks();
    }
    actionManager().forget(this);
    for (const auto& child : m_children) {
        // A child may outlive its parent through another handle and must not keep a dangling
        // pointer.
        child->m_parent = nullptr;
    }
}

std::string Node::getDescription() const {
    return "<Node | Tag = " + std::to_string(getTag()) + ">";
}

Scheduler* Node::getScheduler() {
    return Director::getInstance()->getScheduler();
}

EventDispatcher* Node::getEventDispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

Action* Node::runAction(Action* action) {
    if (action) {
        actionManager().add(action, this);
    }
    return action;
}

void Node::stopAction(Action* action) {
    actionManager().remove(action, this);
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActionsByTag(int tag) {
    // Ends only because a stopped action is no longer found by its tag.
    while (Action* action = getActionByTag(tag)) {
        stopAction(action);
    }
}

void Node::stopAllActions() {
    actionManager().removeAll(this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager().findByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager().count(this);
}

void Node::scheduleUpdate() {
    // The fixed key lets `unscheduleUpdate` find this timer, and the call inside reaches a
    // subclass's `update`.
    schedule(UPDATE_TIMER, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(UPDATE_TIMER);
}

void Node::update(float) {}

void Node::schedule(const TimerKey& key, Scheduler::Callback callback, float interval, unsigned repeat, float delay) {
    m_hasTimers = true;
    getScheduler()->schedule(this, key, std::move(callback), interval, repeat, delay);
}

void Node::scheduleOnce(const TimerKey& key, Scheduler::Callback callback, float delay) {
    // No interval and no repeats leave a single call after the delay.
    schedule(key, std::move(callback), 0, 0, delay);
}

bool Node::isScheduled(const TimerKey& key) const {
    return getScheduler()->isScheduled(this, key);
}

void Node::unschedule(const TimerKey& key) {
    getScheduler()->unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    getScheduler()->unscheduleAll(this);
}

void Node::cleanup() {
    // Works from the parent down: a node's own actions and timers go before its children are
    // visited.
    actionManager().removeAllForCleanup(this);
    unscheduleAllCallbacks();
    for (Node* child : getChildren()) {
        child->cleanup();
    }
}

} // namespace engine
