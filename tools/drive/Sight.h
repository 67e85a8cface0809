#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace drive {

/// A node that is being shown. Rectangles are in the world's design units, counted from the bottom left.
struct SeenNode {
    engine::Handle<engine::Node> node;
    int depth = 0;
    /// Its place in the order in which the engine draws: a child of negative z comes before its parent.
    int drawn = 0;
    /// What a label shows.
    std::string text;
    engine::Rect rectangle;
    /// What the screen and the scroll views above the node leave open.
    engine::Rect window;

    /// Its C++ class.
    std::string kind() const;
    /// Its scene member, or else its own name.
    const std::string& name() const;
    /// Not faded out, collapsed, or outside its window.
    bool isOnScreen() const;
    /// The middle of the part that shows.
    engine::Vec2 middle() const;
    std::string describe() const;
};

/// What is shown at one moment: the game's scene and then the host's dialogs, in drawing order, less hidden subtrees.
class Sight {
public:
    Sight();

    const std::vector<SeenNode>& nodes() const { return m_nodes; }
    /// The nodes on screen that have this name or show this text, whatever its case and line breaks, and then those
    /// whose text holds it. Within each group the topmost comes first.
    std::vector<SeenNode> find(std::string_view textOrName) const;
    /// One indented line for each node that says something.
    std::string tree() const;

private:
    void add(engine::Node* node, int depth, const engine::AffineTransform& parent, engine::Rect window);

    std::vector<SeenNode> m_nodes;
    int m_drawn = 0;
};

} // namespace drive
