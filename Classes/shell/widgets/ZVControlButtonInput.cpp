/*
 * Filters touches and keys before they reach the engine's button. One ignoring flag gates them
 * all; it is set directly, through setEnabled, or by a stack of saved values. isTouchInside
 * combines the padded box, the extra nodes, the content clip and the memory of a finger that has
 * left. Accepted keys send the same events as a press and release by touch.
 */
#include "shell/widgets/ZVControlButton.h"

#include <algorithm>

using namespace engine;

// The stack of saved values is left alone, so a later pop still overwrites what is set here.
void ZVControlButton::setEnabled(bool enabled) {
    m_ignoringTouches = !enabled;
    ControlButton::setEnabled(enabled);
}

void ZVControlButton::pushIgnoreState(bool ignoring) {
    // Saves the old value while setting the new one. Starting from false, two pushes of true save
    // false and then true, so the first pop leaves the button locked and the second frees it.
    m_ignoreStates.push_back(std::exchange(m_ignoringTouches, ignoring));
}

void ZVControlButton::popIgnoreState() {
    if (!m_ignoreStates.empty()) {
        m_ignoringTouches = m_ignoreStates.back();
        m_ignoreStates.pop_back();
    }
}

void ZVControlButton::popAllIgnoreStates() {
    while (!m_ignoreStates.empty()) {
        popIgnoreState();
    }
}

void ZVControlButton::addTouchValidationNode(Node* node) {
    if (node && std::ranges::find(m_validationNodes, node, &WeakHandle<Node>::get) == m_validationNodes.end()) {
        m_validationNodes.emplace_back(node);
    }
}

void ZVControlButton::removeTouchValidationNode(Node* node) {
    std::erase_if(m_validationNodes, [node](const WeakHandle<Node>& listed) { return listed.get() == node; });
}

void ZVControlButton::setHitboxPadding(const Vec2& bottomLeft, const Vec2& topRight) {
    m_bottomLeftPadding = bottomLeft;
    m_topRightPadding = topRight;
}

void ZVControlButton::setContentNodeAttributes(Node* node, const Size& size) {
    setContentNodeAttributes(node);
    setContentNodeAttributes(size);
}

void ZVControlButton::setContentNodeAttributes(Node* node) {
    // A null node keeps the present one, so the two-argument form then changes only the size. Use
    // unsetContentNode to drop the clip.
    if (node) {
        m_contentNode = node;
    }
}

bool ZVControlButton::isTouchInside(Touch* touch) {
    // The clip comes first and overrules even the validation nodes. With the node's origin at
    // (100, 50) in the world and a size of 300 by 200, a touch at x 420 is refused, as the area
    // ends at 400.
    if (m_contentNode &&
        !Rect(m_contentNode->convertToWorldSpace(Vec2::ZERO), m_contentRectSize).containsPoint(touch->getLocation())) {
        return false;
    }
    const auto covers = [touch](const Node* node) {
        // A bounding box is in the parent's units, so the touch is converted by the parent, and a
        // node without one cannot match.
        return node && node->getParent() &&
               node->getBoundingBox().containsPoint(node->getParent()->convertTouchToNodeSpace(touch));
    };
    return (isInHitbox(touch) || std::ranges::any_of(m_validationNodes, covers)) &&
           !(m_exited && m_cannotHighlightAfterExit);
}

bool ZVControlButton::isInHitbox(Touch* touch) {
    const Rect box = getBoundingBox();
    // The size grows by both paddings because the origin has moved. A box at (100, 40) of 80 by 30
    // with paddings (10, 5) and (20, 15) becomes one at (90, 35) of 110 by 50, reaching (200, 85).
    const Rect padded(box.origin - m_bottomLeftPadding, box.size + Size(m_bottomLeftPadding + m_topRightPadding));
    return m_parent && padded.containsPoint(m_parent->convertTouchToNodeSpace(touch));
}

bool ZVControlButton::onTouchBegan(Touch* touch, Event* event) {
    if (m_ignoringTouches) {
        return false;
    }
    // Each accepted touch starts afresh, whatever the last one did.
    m_exited = false;
    return ControlButton::onTouchBegan(touch, event);
}

void ZVControlButton::onTouchMoved(Touch* touch, Event* event) {
    if (m_ignoringTouches || (m_exited && m_cannotHighlightAfterExit)) {
        return;
    }
    // Once set, this lasts for the rest of the touch, even if the finger returns. It is updated
    // before the engine's handler, whose calls to isTouchInside depend on it.
    m_exited = m_exited || (m_enabled && m_pushed && !m_selected && !isTouchInside(touch));
    ControlButton::onTouchMoved(touch, event);
}

void ZVControlButton::onTouchEnded(Touch* touch, Event* event) {
    if (m_ignoringTouches) {
        // No event, but a button locked in the middle of a press must not stay dark.
        endPress();
    } else {
        ControlButton::onTouchEnded(touch, event);
    }
}

void ZVControlButton::onTouchCancelled(Touch* touch, Event* event) {
    if (m_ignoringTouches) {
        endPress();
    } else {
        ControlButton::onTouchCancelled(touch, event);
    }
}

void ZVControlButton::enableExitOnBackButton() {
    enableExitOnKeycode(KeyCode::Back);
    setKeyboardEnabled(true);
}

bool ZVControlButton::takesKey(KeyCode code) const {
    // The same test guards press and release, so a release is also dropped if the button was
    // locked in between.
    return std::ranges::count(m_exitKeyCodes, code) > 0 && isAvailable() && !m_ignoringTouches;
}

void ZVControlButton::onKeyPressed(KeyCode code, Event* event) {
    if (takesKey(code)) {
        event->stopPropagation();
        setHighlighted(true);
        sendActionsForControlEvents(ControlEvent::TouchDown);
    }
}

void ZVControlButton::onKeyReleased(KeyCode code, Event* event) {
    if (takesKey(code)) {
        event->stopPropagation();
        setHighlighted(false);
        // Sent last, so a handler finds the highlight already cleared and nothing here uses the
        // button after it.
        sendActionsForControlEvents(ControlEvent::TouchUpInside);
    }
}
