/*
 * Holds the out-of-line half of the plane geometry: normalising and turning vectors, testing and
 * combining upright rectangles, and carrying rectangles through affine maps. Nothing here keeps
 * state, and the operands are left as they were.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Vec2 Vec2::normalized() const {
    const float size = length();
    // Vectors so short that their squared length underflows to 0 also come back undivided.
    return size > 0 ? *this / size : *this;
}

Vec2 Vec2::rotated(float radians) const {
    return *this * std::cos(radians) + perpendicular() * std::sin(radians);
}

bool Rect::containsPoint(Vec2 point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const {
    return getMaxX() >= other.getMinX() && other.getMaxX() >= getMinX() && getMaxY() >= other.getMinY() &&
           other.getMaxY() >= getMinY();
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(getMinX(), other.getMinX());
    const float bottom = std::max(getMinY(), other.getMinY());
    const float right = std::min(getMaxX(), other.getMaxX());
    const float top = std::min(getMaxY(), other.getMaxY());
    // Disjoint spans give a negative difference: 0..2 against 5..7 has left 5 and right 2, so the
    // width is raised from -3 to 0.
    return {left, bottom, std::max(right - left, 0.f), std::max(top - bottom, 0.f)};
}

// An empty rectangle still counts by its origin: ZERO joined with (5, 5, 1, 1) gives (0, 0, 6, 6).
Rect Rect::unionWithRect(const Rect& other) const {
    const float left = std::min(getMinX(), other.getMinX());
    const float bottom = std::min(getMinY(), other.getMinY());
    return {left, bottom, std::max(getMaxX(), other.getMaxX()) - left, std::max(getMaxY(), other.getMaxY()) - bottom};
}

Rect AffineTransform::apply(const Rect& rect) const {
    // The sides become two vectors from the mapped corner, and their negative parts move the
    // minimum. A quarter turn (a 0, b 1, c -1, d 0) takes (0, 0, 4, 2) to across (0, 4) and up
    // (-2, 0), hence (-2, 0, 2, 4).
    const Vec2 corner = apply(rect.origin);
    const Vec2 across = Vec2(a, b) * rect.size.width;
    const Vec2 up = Vec2(c, d) * rect.size.height;
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

AffineTransform AffineTransform::inverted() const {
    const float determinant = a * d - b * c;
    // Catches subnormal, infinite and NaN determinants as well as zero.
    if (!std::isnormal(determinant)) {
        constexpr float FAR_AWAY = -1e9f;
        return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
