#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Node;
}

namespace drive {

/// Where a node's own picture, without its children, is drawn opaque enough to hide what lies under it. It is read
/// from the pixels that the node draws, so that a figure's transparent margin or a panel's rounded corner hides
/// nothing. Points are in the world's design units.
class OpaquePart {
public:
    /// What the node draws within `area`; none without a GL context to draw it with.
    static std::optional<OpaquePart> of(const engine::Node& node, const engine::Rect& area);

    bool contains(engine::Vec2 point) const;
    /// The smallest rectangle that holds all of it, empty when the node draws nothing opaque there.
    const engine::Rect& bounds() const { return m_bounds; }

private:
    OpaquePart(int left, int bottom, int width, int height, std::vector<bool> opaque);

    int m_left;
    int m_bottom;
    int m_width;
    int m_height;
    /// Bottom row first.
    std::vector<bool> m_opaque;
    engine::Rect m_bounds;
};

} // namespace drive
