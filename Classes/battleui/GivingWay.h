#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class Node;
} // namespace engine

/// Lets what reads as a word on the screen under a panel (a text, the button that it titles, a card) make way while
/// the panel stands, when the panel's edge would cut it: no half word then peeks out beside the panel. So does a
/// tray's gauge or portrait, whole. What the panel covers whole, or leaves clear, stays as it is; texts stacked in one
/// column with a word that makes way go with it.
class GivingWay {
public:
    GivingWay() = default;
    GivingWay(const GivingWay&) = delete;
    GivingWay& operator=(const GivingWay&) = delete;
    ~GivingWay() { restore(); }

    /// The upright boxes on screen of what `panel` draws, its hidden root included, each moved by `shift`: taken while
    /// the panel still waits off its place, the shift is the way to where it will stand.
    static std::vector<engine::Rect> coversOf(const engine::Node* panel, engine::Vec2 shift = engine::Vec2::ZERO);

    /// Hides what the covers cut on the screen that holds `panel`, outside the panel itself. What it hid before comes
    /// back first.
    void hideCutBy(const engine::Node* panel, const std::vector<engine::Rect>& covers);
    /// Shows again what it hid, unless that has gone meanwhile.
    void restore();

private:
    std::vector<engine::WeakHandle<engine::Node>> m_hidden;
};
