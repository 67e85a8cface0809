/*
 * Reads the keys of one animated property and sets the node to the state that belongs to a given
 * time. All channels but the frame share one form, three numbers, so show can blend them without
 * knowing the channel; capture and apply translate between that form and the node. The state
 * captured in read is what restore puts back, so a track must be read after the node has its
 * properties and before anything is shown.
 */
#include "engine/scenefile/Track.h"

#include "engine/scene/Sprite.h"
#include "engine/scenefile/NodeLoader.h"
#include "engine/scenefile/TimelineEase.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float DEFAULT_RATE = 2;

/// An ease may overshoot.
std::uint8_t toByte(float number) {
    // A curve such as "backOut" can push a value below 0 or above OPAQUE, and converting that
    // unclamped would give a wrong byte.
    return static_cast<std::uint8_t>(std::lround(std::clamp<float>(number, 0, OPAQUE)));
}

} // namespace

std::optional<Track> Track::read(Node& node, NodeLoader& loader, const SceneProperty& keys) {
    static const std::map<std::string_view, Channel> channels = {
        {"position", Channel::Position}, {"scale", Channel::Scale},       {"rotation", Channel::Rotation},
        {"skew", Channel::Skew},         {"opacity", Channel::Opacity},   {"color", Channel::Color},
        {"visible", Channel::Visible},   {"displayFrame", Channel::Frame}};

    const auto channel = channels.find(keys.name);
    // The check for a sprite is what permits the static casts in capture and apply.
    if (channel == channels.end() || (channel->second == Channel::Frame && !dynamic_cast<Sprite*>(&node))) {
        return std::nullopt;
    }
    Track track;
    track.m_node = &node;
    track.m_channel = channel->second;
    track.m_base = track.capture();
    const bool switches = track.m_channel == Channel::Visible || track.m_channel == Channel::Frame;
    for (const Value& entry : keys.value.asValueVector()) {
        const ValueMap& key = entry.asValueMap();
        // Visibility and frames have nothing in between, so their own ease is ignored. "instant"
        // keeps the progress at 0, and the earlier key holds until the next one is reached.
        auto ease =
            timelineEase(switches ? "instant" : key.getString("ease", "linear"), key.getFloat("rate", DEFAULT_RATE));
        if (!ease) {
            return std::nullopt;
        }
        State state = track.readState(loader, {keys.name, key.get("value"), keys.parentSize, keys.reader});
        track.m_keys.push_back({key.getFloat("time"), std::move(state), std::move(ease)});
    }
    // Keys may share a time but not go backwards, since show searches them by bisection.
    const bool usable = !track.m_keys.empty() && std::ranges::is_sorted(track.m_keys, {}, &Key::time);
    return usable ? std::optional(std::move(track)) : std::nullopt;
}

void Track::show(float time) const {
    // Finds the first key later than the time. With keys at 0, 1, 1 and 2, time 1 starts from the
    // second key at 1, so a jump takes effect at once. The division below cannot be by zero, as
    // the next key is strictly later than the one before it.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin() || next == m_keys.end()) {
        apply(next == m_keys.begin() ? next->state : m_keys.back().state);
        return;
    }
    const Key& from = *std::prev(next);
    const float progress = from.ease((time - from.time) / (next->time - from.time));
    State state = from.state;
    for (std::size_t index = 0; index < state.numbers.size(); ++index) {
        // A progress beyond 1 extrapolates: from 0 to 100, 1.1 gives 110.
        state.numbers[index] = std::lerp(state.numbers[index], next->state.numbers[index], progress);
    }
    apply(state);
}

Track::State Track::readState(NodeLoader& loader, const SceneProperty& property) const {
    if (m_channel == Channel::Frame) {
        return {.frame = loader.readSpriteFrame(property)};
    }
    // A lone number fills both coordinates, but rotation, opacity and visibility use only the
    // first. The third number serves colours.
    const Vec2 point = property.asPoint();
    return {.numbers = {point.x, point.y, property.element(2).asFloat()}};
}

Track::State Track::capture() const {
    const Node& node = *m_node.get();
    const auto of = [](float x, float y = 0, float z = 0) { return State{.numbers = {x, y, z}}; };
    switch (m_channel) {
    case Channel::Position:
        return of(node.getPositionX(), node.getPositionY());
    case Channel::Scale:
        return of(node.getScaleX(), node.getScaleY());
    case Channel::Rotation:
        return of(node.getRotation());
    case Channel::Skew:
        return of(node.getSkewX(), node.getSkewY());
    case Channel::Opacity:
        return of(node.getOpacity());
    case Channel::Color:
        return of(node.getColor().r, node.getColor().g, node.getColor().b);
    case Channel::Visible:
        return of(node.isVisible());
    case Channel::Frame:
        return {.frame = static_cast<const Sprite&>(node).getSpriteFrame()};
    }
    return {};
}

void Track::apply(const State& state) const {
    Node* node = m_node;
    // The handle is weak, so a track may outlive its node and then does nothing.
    if (!node) {
        return;
    }
    const auto [x, y, z] = state.numbers;
    switch (m_channel) {
    case Channel::Position:
        return node->setPosition(x, y);
    case Channel::Scale:
        return node->setScale(x, y);
    case Channel::Rotation:
        return node->setRotation(x);
    case Channel::Skew:
        node->setSkewX(x);
        return node->setSkewY(y);
    case Channel::Opacity:
        return node->setOpacity(toByte(x));
    case Channel::Color:
        return node->setColor({toByte(x), toByte(y), toByte(z)});
    case Channel::Visible:
        return node->setVisible(x != 0);
    case Channel::Frame:
        return static_cast<Sprite*>(node)->setSpriteFrame(state.frame.get());
    }
}

} // namespace engine
