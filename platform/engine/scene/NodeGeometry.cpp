/*
 * Turns position, scale, rotation, skew, anchor and content size into one matrix from node to
 * parent space. The setters store a value and mark the matrix stale; it is rebuilt when next asked
 * for. World conversions chain these matrices up to the root on each call, so only the local step
 * is cached.
 */
#include "engine/scene/Node.h"

#include "engine/input/Event.h"

namespace engine {

// Two flags, because they are cleared by different readers: getNodeToParentTransform resets the
// first and updateModelView the second. Asking for the matrix between two frames therefore does
// not hide the change from drawing.
void Node::markTransformDirty() {
    m_transformDirty = true;
    m_geometryChanged = true;
}

void Node::setPosition(const Vec2& position) {
    m_position = position;
    markTransformDirty();
}

void Node::setScale(float scale) {
    m_scaleX = m_scaleY = scale;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scale) {
    m_scaleX = scale;
    markTransformDirty();
}

void Node::setScaleY(float scale) {
    m_scaleY = scale;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    m_skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    m_skewY = degrees;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {m_contentSize.width * m_anchorPoint.x, m_contentSize.height * m_anchorPoint.y};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    markTransformDirty();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(Vec2::ZERO, m_contentSize));
}

const AffineTransform& Node::getNodeToParentTransform() const {
    if (!m_transformDirty) {
        return m_nodeToParent;
    }
    // The right-hand factor acts on a point first, so a point is skewed, then scaled, then
    // rotated.
    AffineTransform shape{m_scaleX, 0, 0, m_scaleY, 0, 0};
    if (m_rotation != 0) {
        const float cosine = std::cos(degreesToRadians(m_rotation));
        const float sine = std::sin(degreesToRadians(m_rotation));
        shape = AffineTransform{cosine, -sine, sine, cosine, 0, 0} * shape;
    }
    if (m_skewX != 0 || m_skewY != 0) {
        shape = shape *
                AffineTransform{1, std::tan(degreesToRadians(m_skewY)), std::tan(degreesToRadians(m_skewX)), 1, 0, 0};
    }
    const Vec2 anchor = getAnchorPointInPoints();
    const Vec2 anchorInParent = m_ignoreAnchorPointForPosition ? m_position + anchor : m_position;
    // The shape has no translation yet, so this finds the offset that puts the anchor where it
    // belongs. With size 100 x 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the anchor
    // (50, 25) becomes (100, 50) and the origin is (100, 50). Ignoring the anchor for the position
    // gives (150, 75) instead.
    const Vec2 origin = anchorInParent - shape.apply(anchor);
    shape.tx = origin.x;
    shape.ty = origin.y;
    m_nodeToParent = shape;
    m_transformDirty = false;
    return m_nodeToParent;
}

AffineTransform Node::getNodeToWorldTransform() const {
    return m_parent ? m_parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(const Vec2& point) const {
    return getNodeToWorldTransform().apply(point);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& point) const {
    // Points here are relative to the anchor, so (0, 0) maps to the anchor's place in the world.
    return convertToWorldSpace(point + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

} // namespace engine
