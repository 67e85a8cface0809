/*
 * Passes scrolls, zooms and releases on to a delegate, which may be null.
 */
#include "engine/ui/ScrollView.h"

namespace engine {

ScrollView* ScrollView::create(const Size& size, Node* container) {
    return createWith<ScrollView>(&ScrollView::initWithViewSize, size, container);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    // The base forgets the touch first, so the delegate finds isDragging() false when the event of
    // the release reaches it.
    ScrollArea::onTouchEnded(touch, event);
    didScroll();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollArea::onTouchCancelled(touch, event);
    didScroll();
    relocateContainer(true);
}

void ScrollView::didScroll() {
    if (m_delegate) {
        m_delegate->scrollViewDidScroll(this);
    }
}

void ScrollView::didZoom() {
    if (m_delegate) {
        m_delegate->scrollViewDidZoom(this);
    }
}

} // namespace engine
