#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/ScissorClip.h"

namespace engine {

/// A window onto a larger container node, dragged with one finger, with inertia, bounce and clipping. It is placed by
/// its corner. Children go into the container, and the content size is the container's.
///
/// Offset (0, view height - content height) shows the top. Subclasses decide who is told of scrolling.
class ScrollArea : public Layer {
public:
    enum class Direction { Horizontal = 0, Vertical = 1, Both = 2 };

    bool init() override;
    /// A null container becomes a plain layer.
    virtual bool initWithViewSize(const Size& size, Node* container = nullptr);

    const Size& getViewSize() const { return m_contentSize; }
    void setViewSize(const Size& size) { Node::setContentSize(size); }
    /// The view's upright rectangle in world coordinates.
    Rect getViewRect() const;
    Node* getContainer() const { return m_container; }
    /// Drops the old container. Null is ignored.
    void setContainer(Node* container);
    const Size& getContentSize() const override;
    void setContentSize(const Size& size) override;
    /// Whether a child of the container is at least partly in view.
    bool isNodeVisible(const Node* node) const;

    Vec2 getContentOffset() const { return m_container->getPosition(); }
    /// Clamped to the limits unless the area bounces.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    virtual Vec2 minContainerOffset() const;
    virtual Vec2 maxContainerOffset() const { return Vec2::ZERO; }
    /// Works out how far inertia may carry the content past its limits; call it after resizing the container itself.
    void updateInset();
    /// Brings the content back within its limits.
    void relocateContainer(bool animated);

    /// The scale is held at 1; a zoom is only reported.
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    void setZoomScaleInDuration(float scale, float duration);
    float getZoomScale() const { return m_container->getScale(); }

    Direction getDirection() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    bool isBounceable() const { return m_bounceable; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isClippingToBounds() const { return m_clippingToBounds; }
    void setClippingToBounds(bool clipping) { m_clippingToBounds = clipping; }
    /// The share of its speed that the content keeps each frame.
    float getDecelerationRate() const { return m_decelerationRate; }
    void setDecelerationRate(float rate) { m_decelerationRate = rate; }
    /// The step at or below which inertia ends.
    float getDecelerationDist() const { return m_decelerationDist; }
    void setDecelerationDist(float distance) { m_decelerationDist = distance; }
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }

    using Layer::pause;
    using Layer::resume;
    /// These pause and resume the container and its children, not the area.
    void pause(Ref* sender);
    void resume(Ref* sender);

    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    using Layer::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    virtual void didScroll() = 0;
    virtual void didZoom() = 0;
    virtual void didStopScroll() {}

    /// Forgets a touch without starting inertia.
    void untrack(const Touch* touch);
    void deaccelerateScrolling(float seconds);
    void performedAnimatedScroll(float seconds);
    void stoppedAnimatedScroll();

    Handle<Node> m_container;
    /// The last place of the finger, or the middle of two, in the area's coordinates.
    Vec2 m_touchPoint;

private:
    bool isTracked(const Touch* touch) const;
    void untrackAll();
    float pinchLength() const;
    void drag(const Touch* touch);
    /// The end of the wheel's scroll, which has no release of its own.
    void wheelRested(float seconds);
    Vec2 alongDirection(Vec2 vector) const;
    Vec2 clampedOffset(Vec2 offset) const;
    /// Clamped along the area's direction only.
    Vec2 withinLimits(Vec2 offset) const;

    Direction m_direction = Direction::Both;
    bool m_bounceable = true;
    bool m_clippingToBounds = true;
    float m_decelerationRate = 0.95f;
    float m_decelerationDist = 1;
    Vec2 m_minInset;
    Vec2 m_maxInset;
    ScissorClip m_clip;

    std::vector<Handle<Touch>> m_touches;
    bool m_dragging = false;
    bool m_touchMoved = false;
    /// The last step of the drag, which is the speed of the inertia.
    Vec2 m_scrollDistance;
    /// The distance between two fingers when the pinch began.
    float m_touchLength = 0;
};

} // namespace engine
