#pragma once

#include "engine/core/Color.h"
#include "engine/io/Value.h"
#include "liveops/AnalyticsEvent.h"

#include <array>
#include <string>

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

/// What the tower screen and its popups do alike.
namespace Towers {

inline constexpr int NO_FLOOR = -1;
inline constexpr const char* FONT = "fonts/Zerudar-Bold.ttf";
inline constexpr const char* GRADIENT_FRAME = "frame_gradient.png";

/// Empty when the tower has no file, or its bundle is not installed yet.
engine::ValueMap readFile(const std::string& towerId);

/// An event of the tower funnel, with no data yet.
AnalyticsEvent funnelEvent(std::string name);
/// Sends one whose data names the current tower, and in the second form a floor.
void track(std::string name);
void track(std::string name, int floor, int value = 1);

void playSound(const char* label);
/// Leaves the sprite as it is when no loaded sheet has the frame.
void showFrameIfLoaded(engine::Sprite* sprite, const std::string& frame);
/// The colours are those of forest, water, fire and chaos. Another skin changes nothing.
void tintBySkin(engine::Node* node, const std::string& skin, const std::array<engine::Color3B, 4>& colors);
/// Hides the placeholder, and gives a centred TrueType label at its position for the caller to add.
engine::Label* labelInPlaceOf(engine::Node* placeholder, const std::string& text, float size, int stroke,
                              const engine::Color4B& strokeColor = engine::Color4B::BLACK);

} // namespace Towers
