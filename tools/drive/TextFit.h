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
/// The smallest text that reads, in design units, as the look has it.
constexpr float SMALLEST_TEXT_SIZE = 20;
/// One line for each text on screen whose letters are drawn smaller than that: its font's size, shrunk by its fit and
/// by every scale above it.
std::vector<std::string> findSmallText(float smallest = SMALLEST_TEXT_SIZE);
/// One line for each text on screen whose wrapped paragraph still ends with a word alone, where its lines left no
/// room to give it company. Not a fault: a count to read.
std::vector<std::string> findLoneWords();

} // namespace drive
