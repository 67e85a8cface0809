/*
 * Moves, scales and turns a node by computing its state afresh from values saved at the start.
 * Relative actions work out their goal on starting, so the same object can run again from wherever
 * the node is by then. Progress may pass 0 or 1 under a back ease, and the formulas simply
 * extrapolate.
 */
#include "engine/actions/TransformActions.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float FULL_TURN = 360;
constexpr float HALF_TURN = 180;

/// Exact at both ends, and on an axis that does not move.
Vec2 between(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

} // namespace

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}

void MoveBy::update(float t) {
    // Whatever the node moved since the last update was done by something else, so it is added to
    // the start. With a delta of 100, if the node stands at 60 instead of the 50 written at t =
    // 0.5, the start shifts by 10 and the move ends at 110.
    m_start += m_target->getPosition() - m_previous;
    m_previous = m_start + m_delta * t;
    m_target->setPosition(m_previous);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveTo::update(float t) {
    m_target->setPosition(between(m_start, m_end, t));
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void BezierTo::update(float t) {
    const float u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. For a
    // relative curve the start equals the origin, so its term vanishes.
    m_target->setPosition(m_origin + (m_start - m_origin) * (u * u * u) + m_curve.controlPoint1 * (3 * u * u * t) +
                          m_curve.controlPoint2 * (3 * u * t * t) + m_curve.endPosition * (t * t * t));
}

void BezierBy::startWithTarget(Node* target) {
    BezierTo::startWithTarget(target);
    m_origin = m_start;
}

BezierBy* BezierBy::reverse() const {
    const Vec2 end = m_curve.endPosition;
    // The control points swap and are measured from the old end. An end of (10, 0) with controls
    // (2, 5) and (8, 5) becomes (-10, 0) with (-2, 5) and (-8, 5).
    return create(m_duration, {-end, m_curve.controlPoint2 - end, m_curve.controlPoint1 - end});
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = {target->getScaleX(), target->getScaleY()};
    m_end = m_scale;
}

void ScaleTo::update(float t) {
    const Vec2 scale = between(m_start, m_end, t);
    m_target->setScale(scale.x, scale.y);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    m_end = {m_start.x * m_scale.x, m_start.y * m_scale.y};
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    m_target->setRotation(m_start + m_delta * t);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = std::fmod(target->getRotation(), FULL_TURN);
    m_delta = m_end - m_start;
    // From 370, the start is 10; a goal of 350 gives 340, which becomes -20, so the node ends at
    // -10, the same direction as 350.
    if (std::abs(m_delta) > HALF_TURN) {
        m_delta -= std::copysign(FULL_TURN, m_delta);
    }
}

void RotateTo::update(float t) {
    m_target->setRotation(m_start + m_delta * t);
}

} // namespace engine
