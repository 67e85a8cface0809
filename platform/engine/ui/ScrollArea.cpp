/*
 * Moves and scales a container node behind a fixed view. Scrolling means changing the container's
 * position: setContentOffset does it at once, a tagged action does it over time, and
 * deaccelerateScrolling does it step by step after a drag. Each way reports through didScroll, and
 * the timed ones also through didStopScroll when they end. Children and content size are passed on
 * to the container, while the view size sets the scroll limits and the clipping.
 */
#include "engine/ui/ScrollArea.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Size DEFAULT_VIEW_SIZE{200, 200};
constexpr float ANIMATION_SECONDS = 0.15f;
constexpr float BOUNCE_MARGIN = 0.2f;
constexpr float ONLY_ZOOM_SCALE = 1;
constexpr int SCROLL_ACTION_TAG = 0x5c7011;

// Makes a node's position mean its lower left corner, which the offset limits rely on.
void anchorAtCorner(Node& node) {
    node.setIgnoreAnchorPointForPosition(false);
    node.setAnchorPoint(Vec2::ZERO);
}

} // namespace

bool ScrollArea::init() {
    return initWithViewSize(DEFAULT_VIEW_SIZE);
}

bool ScrollArea::initWithViewSize(const Size& size, Node* container) {
    if (!Layer::init()) {
        return false;
    }
    setViewSize(size);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    setContainer(container ? container : Layer::create());
    m_container->setPosition(Vec2::ZERO);
    return true;
}

Rect ScrollArea::getViewRect() const {
    return getNodeToWorldTransform().apply(Rect(Vec2::ZERO, getViewSize()));
}

void ScrollArea::setContainer(Node* container) {
    // Null keeps the present container. A new one becomes the only direct child, and the children
    // of the old one are not carried over.
    if (container) {
        m_container = container;
        removeAllChildren();
        anchorAtCorner(*container);
        attachChild(container, container->getLocalZOrder());
    }
}

const Size& ScrollArea::getContentSize() const {
    // Until there is a container the area's own size is returned, so the call also works during
    // Layer::init.
    return m_container ? m_container->getContentSize() : m_contentSize;
}

void ScrollArea::setContentSize(const Size& size) {
    if (m_container) {
        m_container->setContentSize(size);
        updateInset();
    }
}

bool ScrollArea::isNodeVisible(const Node* node) const {
    const float zoom = getZoomScale();
    // Turns the view into container coordinates: an offset of -100 at zoom 2 in a view 200 wide
    // gives a range from 50 to 150. The node has to be a direct child of the container, since its
    // box is in its parent's space.
    return Rect(-getContentOffset() / zoom, getViewSize() / zoom).intersectsRect(node->getBoundingBox());
}

Vec2 ScrollArea::minContainerOffset() const {
    const Size& content = m_container->getContentSize();
    // The offset at which the far edge of the scaled content meets that of the view: a view of 200
    // and content of 500 give -300. Content smaller than the view gives a positive value.
    return getViewSize() - Size(content.width * m_container->getScaleX(), content.height * m_container->getScaleY());
}

void ScrollArea::updateInset() {
    // Bouncing may go a fifth of the view past each limit: with a view of 200 and a minimum of
    // -300, down to -340.
    const Vec2 margin = getViewSize() * BOUNCE_MARGIN;
    m_maxInset = maxContainerOffset() + margin;
    m_minInset = minContainerOffset() - margin;
}

Vec2 ScrollArea::clampedOffset(Vec2 offset) const {
    // The minimum wins, which puts short content against the top.
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    return {std::max(low.x, std::min(high.x, offset.x)), std::max(low.y, std::min(high.y, offset.y))};
}

Vec2 ScrollArea::alongDirection(Vec2 vector) const {
    return {m_direction == Direction::Vertical ? 0 : vector.x, m_direction == Direction::Horizontal ? 0 : vector.y};
}

void ScrollArea::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, ANIMATION_SECONDS);
        return;
    }
    // With bouncing on, the offset is taken as it is, even beyond the limits; relocateContainer
    // brings it back later.
    m_container->setPosition(m_bounceable ? offset : clampedOffset(offset));
    didScroll();
}

void ScrollArea::setContentOffsetInDuration(const Vec2& offset, float duration) {
    Action* scroll =
        Sequence::create(MoveTo::create(duration, offset), CallFunc::create(this, &ScrollArea::stoppedAnimatedScroll));
    scroll->setTag(SCROLL_ACTION_TAG);
    // Stopping the earlier scroll also drops its closing callback, so just the newest one calls
    // stoppedAnimatedScroll.
    m_container->stopActionByTag(SCROLL_ACTION_TAG);
    m_container->runAction(scroll);
    // The action moves the container without telling anyone; this tick calls didScroll while it
    // runs.
    schedule(&ScrollArea::performedAnimatedScroll);
}

void ScrollArea::performedAnimatedScroll(float) {
    if (m_dragging) {
        unschedule(&ScrollArea::performedAnimatedScroll);
    } else {
        didScroll();
    }
}

void ScrollArea::stoppedAnimatedScroll() {
    unschedule(&ScrollArea::performedAnimatedScroll);
    didScroll();
    didStopScroll();
}

Vec2 ScrollArea::withinLimits(Vec2 offset) const {
    const Vec2 clamped = clampedOffset(offset);
    // Unlike clampedOffset, this leaves the axis that does not scroll where it is.
    return {m_direction == Direction::Vertical ? offset.x : clamped.x,
            m_direction == Direction::Horizontal ? offset.y : clamped.y};
}

void ScrollArea::relocateContainer(bool animated) {
    const Vec2 offset = getContentOffset();
    const Vec2 target = withinLimits(offset);
    // Content already within its limits starts no action and reports nothing.
    if (target != offset) {
        setContentOffset(target, animated);
    }
}

void ScrollArea::deaccelerateScrolling(float) {
    if (m_dragging) {
        unschedule(&ScrollArea::deaccelerateScrolling);
        return;
    }
    const Vec2 reached = getContentOffset() + m_scrollDistance;
    const Vec2 low = m_bounceable ? m_minInset : minContainerOffset();
    const Vec2 high = m_bounceable ? m_maxInset : maxContainerOffset();
    // This step uses the full distance and the next a smaller one: at a rate of 0.9, a distance of
    // 10 is followed by 9 and 8.1.
    m_scrollDistance *= m_decelerationRate;
    setContentOffset(reached);

    const bool moving = std::max(std::abs(m_scrollDistance.x), std::abs(m_scrollDistance.y)) > m_decelerationDist;
    // The comparisons are strict, so landing exactly on a limit ends the movement too.
    const bool within = low.x < reached.x && reached.x < high.x && low.y < reached.y && reached.y < high.y;
    if (!moving || !within) {
        unschedule(&ScrollArea::deaccelerateScrolling);
        didStopScroll();
        // Slides content that ran into the bounce margin back to its limit. That animation reports
        // a stop of its own when it ends.
        relocateContainer(true);
    }
}

void ScrollArea::setZoomScale(float scale) {
    if (getZoomScale() == scale) {
        return;
    }
    const Vec2 center = convertToWorldSpace(m_touchLength != 0 ? m_touchPoint : Vec2(getViewSize() / 2));
    const Vec2 pivot = m_container->convertToNodeSpace(center);
    m_container->setScale(ONLY_ZOOM_SCALE);
    didZoom();
    setContentOffset(getContentOffset() + center - m_container->convertToWorldSpace(pivot));
}

void ScrollArea::setZoomScale(float scale, bool animated) {
    setZoomScaleInDuration(scale, animated ? ANIMATION_SECONDS : 0);
}

// A positive duration is a wait before one call to setZoomScale, not a gradual change; zero or
// less calls it at once.
void ScrollArea::setZoomScaleInDuration(float scale, float duration) {
    if (duration <= 0) {
        setZoomScale(scale);
    } else if (getZoomScale() != scale) {
        runAction(
            Sequence::create(DelayTime::create(duration), CallFunc::create([this, scale] { setZoomScale(scale); })));
    }
}

void ScrollArea::pause(Ref*) {
    m_container->pause();
    // Reaches the container's direct children; nodes further down get no call from here.
    std::ranges::for_each(m_container->getChildren(), &Node::pause);
}

void ScrollArea::resume(Ref*) {
    std::ranges::for_each(m_container->getChildren(), &Node::resume);
    m_container->resume();
}

void ScrollArea::addChild(Node* child, int localZOrder, int tag) {
    // The container itself has to go to the base class, or it would be added to itself.
    if (child == m_container) {
        Layer::addChild(child, localZOrder, tag);
    } else {
        m_container->addChild(child, localZOrder, tag);
    }
}

void ScrollArea::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child == m_container) {
        Layer::addChild(child, localZOrder, name);
    } else {
        m_container->addChild(child, localZOrder, name);
    }
}

void ScrollArea::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible() || !m_clippingToBounds) {
        Layer::visit(renderer, parentTransform);
        return;
    }
    // Has to come before the clip is opened, which uses m_modelView to place the view in the
    // world.
    const std::uint32_t flags = updateModelView(parentTransform);
    m_clip.open(renderer, m_modelView.apply(Rect(Vec2::ZERO, getViewSize())), m_globalZOrder);
    visitContent(renderer, flags);
    m_clip.close();
}

} // namespace engine
