/*
 * Keeps the child list, its order and the enter and exit callbacks of the tree. Adding ends in
 * attachChild and removing in detachChild, which keep the list and the child's parent pointer in
 * step. Changes of order only set a flag on the parent, and the list is sorted when it is next
 * read in order. Callbacks may change the tree, so the walks that send them go over a copy from
 * getChildren and check each child's state again before calling it.
 */
#include "engine/scene/Node.h"

#include "system/Report.h"

#include <algorithm>

namespace engine {
namespace {

// One counter serves all nodes, so among siblings with equal z order the later arrival sorts last
// and is drawn on top.
int nextArrival() {
    static int arrivals = 0;
    return ++arrivals;
}

} // namespace

void Node::setLocalZOrder(int z) {
    m_localZOrder = z;
    // A new arrival number is taken even if z is unchanged, which moves the node behind its equals
    // in the list and so in front of them on screen.
    setOrderOfArrival(nextArrival());
}

void Node::setOrderOfArrival(int order) {
    m_orderOfArrival = order;
    if (m_parent) {
        m_parent->m_childrenUnsorted = true;
    }
}

void Node::sortAllChildren() const {
    if (std::exchange(m_childrenUnsorted, false)) {
        // Compares z order first and arrival second: (0, 7) comes before (1, 3), and (1, 3) before
        // (1, 5).
        std::ranges::sort(m_children, {},
                          [](const auto& child) { return std::pair(child->m_localZOrder, child->m_orderOfArrival); });
    }
}

void Node::addChild(Node* child) {
    if (child) {
        addChild(child, child->getLocalZOrder());
    }
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) {
        addChild(child, localZOrder, child->getTag());
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child && child->getTag() != tag) {
        child->setTag(tag);
    }
    attachChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) {
        child->setName(name);
    }
    attachChild(child, localZOrder);
}

void Node::attachChild(Node* child, int localZOrder) {
    if (!child) {
        return;
    }
    // Starting at this node also refuses adding a node to itself. A cycle would leave the walks
    // along m_parent without an end.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == child) {
            sys::Report::warning("a node cannot be added below itself: " + child->getDescription());
            return;
        }
    }
    if (child->m_parent) {
        child->m_parent->detachChild(child, false);
    }
    m_children.emplace_back(child);
    child->m_parent = this;
    child->m_localZOrder = localZOrder;
    child->setOrderOfArrival(nextArrival());
    // The displayed values depend on the parent, so they are worked out again once the new link is
    // in place.
    child->refreshDisplayedOpacity();
    child->refreshDisplayedColor();
    // Entering comes last because onEnter takes its stage from the parent.
    if (isRunning()) {
        child->enterScene();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->m_parent == this) {
        detachChild(child, cleanup);
    }
}

// The child exits and is cleaned up while still linked, so its callbacks can reach the parent;
// only then is it unlinked.
void Node::detachChild(Node* child, bool cleanup) {
    // Callers often add the node again without having held it.
    child->retain();
    child->autorelease();
    if (child->isRunning()) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // Its exit may already have taken it elsewhere.
    if (child->m_parent == this) {
        child->m_parent = nullptr;
        const auto found = std::find(m_children.rbegin(), m_children.rend(), child);
        // A reverse iterator's base lies one past its element: for B in A, B, C it points to C,
        // and the step back gives B.
        m_children.erase(std::prev(found.base()));
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    const std::vector<Node*> children = getChildren();
    // Goes from last to first over a copy; the parent check in removeChild skips a child that an
    // earlier callback moved elsewhere.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Node::removeChild(*child, cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) {
        m_parent->removeChild(this, cleanup);
    }
}

std::vector<Node*> Node::getChildren() const {
    sortAllChildren();
    return {m_children.begin(), m_children.end()};
}

Node* Node::getChildByTag(int tag) const {
    sortAllChildren();
    const auto found = std::ranges::find_if(m_children, [tag](const auto& child) { return child->getTag() == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(const std::string& name) const {
    sortAllChildren();
    const auto found =
        std::ranges::find_if(m_children, [&name](const auto& child) { return child->getName() == name; });
    return found == m_children.end() ? nullptr : found->get();
}

bool Node::hasVisibleParents() const {
    return !m_parent || (m_parent->isVisible() && m_parent->hasVisibleParents());
}

void Node::enterScene() {
    onEnter();
    // onEnter may have removed the node again, or the second callback may already have reached it.
    if (isRunning() && !m_settled) {
        onEnterTransitionDidFinish();
    }
}

void Node::onEnter() {
    if (!isRunning()) {
        // Set before the children enter, as they copy it; without a running parent the stage is
        // Game.
        m_stage = m_parent && m_parent->isRunning() ? m_parent->m_stage : Stage::Game;
    }
    for (Node* child : getChildren()) {
        // A child added by an earlier callback has already entered through attachChild, and one
        // removed meanwhile must not enter.
        if (isRunning() && child->m_parent == this && !child->isRunning()) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    m_settled = true;
    for (Node* child : getChildren()) {
        if (child->isRunning() && !child->m_settled) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExit() {
    // Cleared before the children exit, so a node added by one of their callbacks is not entered.
    m_stage = Stage::None;
    m_settled = false;
    m_paused = false;
    for (Node* child : getChildren()) {
        if (child->m_parent == this && child->isRunning()) {
            child->onExit();
        }
    }
}

} // namespace engine
