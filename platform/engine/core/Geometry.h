/*
 * Supplies the value types for points, extents, upright rectangles and affine maps on a plane. A
 * rectangle is a Vec2 corner with a Size, and a Size converts silently to a Vec2, so extents can
 * enter vector arithmetic. Transforms act on both points and rectangles and chain by
 * multiplication. Equality is memberwise and exact, with no tolerance for rounding.
 */
#pragma once

#include <cmath>

namespace engine {

/// A point or direction in design units; y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    // The compound forms go through the plain operators, so a change to those carries over to
    // them.
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    // Positive when `other` lies counter-clockwise of this vector: (1, 0) cross (0, 1) is 1, and
    // the reverse order gives -1. Parallel vectors give 0.
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// Radians, counter-clockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    /// The zero vector stays zero.
    Vec2 normalized() const;
    /// Turned counter-clockwise about the origin.
    Vec2 rotated(float radians) const;
    // A quarter turn counter-clockwise: (1, 0) becomes (0, 1). `rotated` depends on this direction
    // for its own.
    constexpr Vec2 perpendicular() const { return {-y, x}; }
    // `t` is not clamped: 0 gives this vector, 1 gives `to`, and 1.5 goes past `to` by half the
    // distance.
    constexpr Vec2 lerp(Vec2 to, float t) const { return *this * (1 - t) + to * t; }
    constexpr Vec2 midpoint(Vec2 other) const { return (*this + other) * 0.5f; }

    // Declared here and defined below the class, because a constexpr member of the class's own
    // type cannot be defined while that type is incomplete.
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

inline constexpr Vec2 Vec2::ZERO{0, 0};
// The anchors are fractions of a width and a height. With y upwards, a second value of 1 means the
// top edge and 0 the bottom one.
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 Vec2::ANCHOR_TOP_LEFT{0, 1};
inline constexpr Vec2 Vec2::ANCHOR_TOP_RIGHT{1, 1};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0};

// Lets the factor stand first; the member operator takes it only on the right.
constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vec3&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float widthValue, float heightValue) : width(widthValue), height(heightValue) {}
    // Explicit, so that a Vec2 does not turn into a Size unnoticed; only the opposite conversion
    // is implicit.
    constexpr explicit Size(Vec2 extent) : width(extent.x), height(extent.y) {}

    /// The far corner, so that `setPosition(size / 2)` centres a node.
    constexpr operator Vec2() const { return {width, height}; }
    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    static const Size ZERO;
};

inline constexpr Size Size::ZERO{0, 0};

/// An upright rectangle. Its edges belong to it.
struct Rect {
    // The corner with the smallest x and y, as long as the size is not negative. Nothing
    // normalises a negative size: a width of -2 puts getMaxX() below getMinX(), and
    // containsPoint() then rejects every point.
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr Vec2 getCenter() const { return {getMidX(), getMidY()}; }
    constexpr bool operator==(const Rect&) const = default;

    bool containsPoint(Vec2 point) const;
    bool intersectsRect(const Rect& other) const;
    /// Has no area when the two do not overlap.
    Rect intersection(const Rect& other) const;
    Rect unionWithRect(const Rect& other) const;

    static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0, 0, 0, 0};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    // The defaults form the identity, so a default-made transform leaves points where they are.
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    // (a, b) is the image of a unit step along x and (c, d) that of one along y; the translation
    // is added last. The rectangle overload builds its sides from the same two pairs.
    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright bounds of the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// `parent * child` applies the child first.
    constexpr AffineTransform operator*(const AffineTransform& inner) const {
        // The inner translation passes through the outer linear part before the outer translation
        // is added. Doubling times a shift by (3, 0) gives tx = 2 * 3 + 0 = 6, so (1, 0) lands on
        // 2 * 1 + 6 = 8, the same as shifting to 4 and then doubling.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// A collapsed transform (scale 0) gives one that maps every point far outside any node.
    AffineTransform inverted() const;
    constexpr bool operator==(const AffineTransform&) const = default;
};

inline constexpr float PI = 3.14159265358979323846f;

// The angles that Vec2 takes and returns are radians, so degrees must be converted first: 90
// becomes about 1.5708.
constexpr float degreesToRadians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float radiansToDegrees(float radians) {
    return radians * (180 / PI);
}

} // namespace engine
