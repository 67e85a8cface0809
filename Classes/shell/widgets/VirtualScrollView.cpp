/*
 * Puts a pause and a lock in front of the touch handling of `ScrollArea`, and passes scroll events
 * on to an optional delegate. Moves and ends reach the base class when `follows` allows them.
 */
#include "shell/widgets/VirtualScrollView.h"

using namespace engine;

VirtualScrollView* VirtualScrollView::create(const Size& size, Node* container) {
    return createWith<VirtualScrollView>(&VirtualScrollView::initWithViewSize, size, container);
}

Vec2 VirtualScrollView::minContainerOffset() const {
    // Swapped limits take the base class's opposite limit; both methods must test the same flag to
    // stay a pair.
    return limitsSwapped ? ScrollArea::maxContainerOffset() : ScrollArea::minContainerOffset();
}

Vec2 VirtualScrollView::maxContainerOffset() const {
    return limitsSwapped ? ScrollArea::minContainerOffset() : ScrollArea::maxContainerOffset();
}

bool VirtualScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!isVisible() || pauseState == PauseState::Paused) {
        return false;
    }
    // A new touch also ends a wait for the next touch, as its start point is fresh.
    pauseState = PauseState::Running;
    return ScrollArea::onTouchBegan(touch, event);
}

bool VirtualScrollView::follows(const Touch* touch) {
    if (!isVisible() || touchMoveLock || pauseState == PauseState::Paused) {
        return false;
    }
    // The exchange reads the old state and ends the wait in one step, so the touch point is reset
    // once per pause.
    if (std::exchange(pauseState, PauseState::Running) == PauseState::ResumeOnNextTouch) {
        // The finger may have travelled during the pause, and the content must not jump after it.
        m_touchPoint = convertTouchToNodeSpace(touch);
    }
    return true;
}

void VirtualScrollView::onTouchMoved(Touch* touch, Event* event) {
    if (follows(touch)) {
        ScrollArea::onTouchMoved(touch, event);
    }
}

void VirtualScrollView::onTouchEnded(Touch* touch, Event* event) {
    if (follows(touch)) {
        ScrollArea::onTouchEnded(touch, event);
    } else {
        // The finger is up even if the view was paused, so the touch must still be dropped.
        untrack(touch);
    }
}

void VirtualScrollView::onTouchCancelled(Touch* touch, Event* event) {
    // Called for its effect on `pauseState`; a cancelled touch goes to the base class whatever the
    // answer.
    follows(touch);
    ScrollArea::onTouchCancelled(touch, event);
}

void VirtualScrollView::didScroll() {
    if (m_delegate) {
        m_delegate->virtualScrollViewDidScroll(this);
    }
}

void VirtualScrollView::didZoom() {
    if (m_delegate) {
        m_delegate->virtualScrollViewDidZoom(this);
    }
}

void VirtualScrollView::didStopScroll() {
    if (m_delegate) {
        m_delegate->virtualScrollViewDidStopScroll(this);
    }
}
