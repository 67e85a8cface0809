/*
 * Declares the actions that change a node's position, scale and rotation over time. The "To" kinds
 * head for a fixed value and the "By" kinds for one relative to where the node is when they start;
 * only the latter override the reverse, since a fixed goal does not say where the node came from.
 * Settings given at creation stay untouched during a run, and clones are made from them alone, so
 * a copy taken midway starts afresh.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Adds to whatever else moves the node meanwhile.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta) { return autoreleased<MoveBy>(duration, delta); }
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), m_delta(delta) {}

    MoveBy* clone() const override { return withSameTag(create(m_duration, m_delta)); }
    MoveBy* reverse() const override { return create(m_duration, -m_delta); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 m_delta;
    Vec2 m_start;
    // The position written by the last update. The difference between it and the node's actual
    // position is how movement by others is noticed.
    Vec2 m_previous;
};

// Writes an absolute position on every update, so it overrides anything else that moves the node
// meanwhile, unlike the relative move.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position) { return autoreleased<MoveTo>(duration, position); }
    MoveTo(float duration, const Vec2& position) : ActionInterval(duration), m_end(position) {}

    MoveTo* clone() const override { return withSameTag(create(m_duration, m_end)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 m_end;
    Vec2 m_start;
};

// The end comes first, ahead of the control points, and brace-initialised curves depend on this
// order.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};

/// Moves along a cubic curve whose points are in the parent's coordinates.
class BezierTo : public ActionInterval {
public:
    static BezierTo* create(float duration, const BezierConfig& curve) {
        return autoreleased<BezierTo>(duration, curve);
    }
    BezierTo(float duration, const BezierConfig& curve) : ActionInterval(duration), m_curve(curve) {}

    BezierTo* clone() const override { return withSameTag(create(m_duration, m_curve)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierConfig m_curve;
    Vec2 m_start;
    /// What the curve's points are measured from.
    Vec2 m_origin;
};

/// Moves along a cubic curve whose points are measured from where the node starts.
class BezierBy : public BezierTo {
public:
    static BezierBy* create(float duration, const BezierConfig& curve) {
        return autoreleased<BezierBy>(duration, curve);
    }
    using BezierTo::BezierTo;

    // Needed although the base has a clone: that one would create a curve in the parent's
    // coordinates.
    BezierBy* clone() const override { return withSameTag(create(m_duration, m_curve)); }
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float x, float y) { return autoreleased<ScaleTo>(duration, Vec2(x, y)); }
    ScaleTo(float duration, Vec2 scale) : ActionInterval(duration), m_scale(scale) {}

    ScaleTo* clone() const override { return withSameTag(create(m_duration, m_scale.x, m_scale.y)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // What was asked for: the final scale here, the factor in the multiplying subclass. It is kept
    // apart from the goal so that each start can work the goal out again.
    Vec2 m_scale;
    Vec2 m_start;
    // Set on every start. With a factor of 1.5, a node at scale 2 gets 3, and a second run from
    // there gets 4.5.
    Vec2 m_end;
};

/// Multiplies the scale.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float x, float y) { return autoreleased<ScaleBy>(duration, Vec2(x, y)); }
    using ScaleTo::ScaleTo;

    ScaleBy* clone() const override { return withSameTag(create(m_duration, m_scale.x, m_scale.y)); }
    // Undoes the factor by its reciprocal, so 2 becomes 0.5. Both factors must be non-zero for
    // this.
    ScaleBy* reverse() const override { return create(m_duration, 1 / m_scale.x, 1 / m_scale.y); }
    void startWithTarget(Node* target) override;
};

// Turns by the full amount without shortening it, so 720 makes two whole turns. Each update writes
// the start plus a share of the delta, which overrides other changes to the rotation.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees) { return autoreleased<RotateBy>(duration, degrees); }
    RotateBy(float duration, float degrees) : ActionInterval(duration), m_delta(degrees) {}

    RotateBy* clone() const override { return withSameTag(create(m_duration, m_delta)); }
    RotateBy* reverse() const override { return create(m_duration, -m_delta); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_delta;
    float m_start = 0;
};

/// A turn of more than half a circle is shortened by one circle, so 350 turns back by 10 and 1080 still spins.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees) { return autoreleased<RotateTo>(duration, degrees); }
    RotateTo(float duration, float degrees) : ActionInterval(duration), m_end(degrees) {}

    RotateTo* clone() const override { return withSameTag(create(m_duration, m_end)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // The angle asked for. The node may finish a whole number of turns away from it, because the
    // shortened delta is added to the start.
    float m_end;
    float m_start = 0;
    // Worked out on each start from the node's rotation, with whole turns removed first. A
    // difference of exactly 180 is kept as it is.
    float m_delta = 0;
};

} // namespace engine
