#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
} // namespace engine

namespace drive {

/// The scrolled map that the node stands on, if any: a tile map, or a plain node that has taken a tile map's layers.
const engine::Node* mapUnder(const engine::Node* node);
/// Where a label's letters lie, in its own space.
engine::Rect textBounds(const engine::Label& label);

/// One line for each text on screen that leaves the screen, its own dimensions, or the button or panel behind it.
std::vector<std::string> findMisfitText();

} // namespace drive
