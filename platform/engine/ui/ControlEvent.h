/*
 * Gives control states and events one bit each, so that several events fit into one mask that can
 * be tested at once.
 */
#pragma once

#include <functional>

namespace engine {

class Ref;

enum class ControlState { Normal = 1, Highlighted = 2, Disabled = 4, Selected = 8 };

/// One event, or several joined with `|`.
enum class ControlEvent {
    TouchDown = 1,
    DragInside = 2,
    DragOutside = 4,
    DragEnter = 8,
    DragExit = 16,
    TouchUpInside = 32,
    TouchUpOutside = 64,
    TouchCancel = 128,
    // The sum of the eight bits above; another event would have to be added here too.
    All = 255,
};

constexpr ControlEvent operator|(ControlEvent left, ControlEvent right) {
    return static_cast<ControlEvent>(static_cast<int>(left) | static_cast<int>(right));
}

// True if any bit is shared: TouchDown | TouchUpInside is 33, which matches TouchUpInside (32) but
// not TouchCancel (128).
constexpr bool hasEvent(ControlEvent mask, ControlEvent event) {
    return (static_cast<int>(mask) & static_cast<int>(event)) != 0;
}

using ControlHandler = std::function<void(Ref* sender, ControlEvent event)>;
using MenuHandler = std::function<void(Ref* sender)>;

} // namespace engine
