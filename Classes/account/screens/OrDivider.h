#pragma once

namespace engine {
class Label;
class Node;
} // namespace engine

/// Puts the word "or" between two lines, which move apart by as much as the label has grown.
void fillOrDivider(engine::Label* word, engine::Node* leftLine, engine::Node* rightLine);
