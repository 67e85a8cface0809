#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <array>
#include <functional>
#include <optional>

namespace engine {

class NodeLoader;
struct SceneProperty;

/// How one property of one node changes in the course of a timeline.
class Track {
public:
    /// The property's value is the array of keys. Nothing when it cannot be animated or a key is malformed.
    /// The node's present state becomes the state to restore.
    static std::optional<Track> read(Node& node, NodeLoader& loader, const SceneProperty& keys);

    void show(float time) const;
    void restore() const { apply(m_base); }

private:
    enum class Channel { Position, Scale, Rotation, Skew, Opacity, Color, Visible, Frame };

    struct State {
        std::array<float, 3> numbers{};
        Handle<SpriteFrame> frame{};
    };
    struct Key {
        float time;
        State state;
        std::function<float(float)> ease;
    };

    State readState(NodeLoader& loader, const SceneProperty& property) const;
    State capture() const;
    void apply(const State& state) const;

    WeakHandle<Node> m_node;
    Channel m_channel = Channel::Position;
    State m_base;
    std::vector<Key> m_keys;
};

} // namespace engine
