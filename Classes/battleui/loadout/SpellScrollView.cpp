/*
 * Extends a virtual scroll view with padded limits, timed scrolling and a snap that touches can
 * interrupt. A timed scroll moves the container by an action, while a scheduled tick reports the
 * movement through didScroll until the action ends or a drag begins.
 */
#include "battleui/loadout/SpellScrollView.h"

#include "engine/Engine.h"

using namespace engine;

SpellScrollView* SpellScrollView::create(const Size& viewSize, Node* container) {
    return createWith<SpellScrollView>(&SpellScrollView::initWithViewSize, viewSize, container);
}

Vec2 SpellScrollView::minContainerOffset() const {
    // The padding is added, so a negative value widens the range at this end: -300 with a padding
    // of -100 gives -400.
    return VirtualScrollView::minContainerOffset() + m_minEdgePadding;
}

Vec2 SpellScrollView::maxContainerOffset() const {
    return VirtualScrollView::maxContainerOffset() + m_maxEdgePadding;
}

void SpellScrollView::setContentOffset(const Vec2& offset, bool animated) {
    VirtualScrollView::setContentOffset(offset, animated);
    if (!isDragging() && !isTouchMoved()) {
        didStopScroll();
    }
}

void SpellScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    m_animated = true;
    m_container->runAction(Sequence::create(MoveTo::create(duration, offset),
                                            CallFunc::create(this, &SpellScrollView::stoppedAnimatedScroll)));
    // The action moves the container without going through setContentOffset, so this tick is what
    // reports the movement.
    schedule(&SpellScrollView::performedAnimatedScroll);
}

void SpellScrollView::performedAnimatedScroll(float /*seconds*/) {
    if (isDragging()) {
        m_animated = false;
        unschedule(&SpellScrollView::performedAnimatedScroll);
    } else {
        didScroll();
    }
}

void SpellScrollView::stoppedAnimatedScroll() {
    unschedule(&SpellScrollView::performedAnimatedScroll);
    didScroll();
    didStopScroll();
    // Cleared last, so getAnimated() still returns true while didScroll and didStopScroll report
    // the end.
    m_animated = false;
}

bool SpellScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!VirtualScrollView::onTouchBegan(touch, event)) {
        return false;
    }
    // A wheel stops the snap only once it scrolls: one turned across the strip leaves the snap to end.
    if (!touch->isFromWheel()) {
        m_container->stopActionByTag(CONTAINER_AUTO_CENTER_TAG);
    }
    return true;
}

void SpellScrollView::onTouchMoved(Touch* touch, Event* event) {
    VirtualScrollView::onTouchMoved(touch, event);
    if (touch->isFromWheel() && isTouchMoved()) {
        m_container->stopActionByTag(CONTAINER_AUTO_CENTER_TAG);
    }
}
