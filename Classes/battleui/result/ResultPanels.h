#pragma once

namespace engine {
class Sprite;
struct Size;
} // namespace engine

/// What the panels of the result overlay do alike.
namespace ResultPanels {

/// Plays the sound of a choice.
void playDecide();
/// Shows a tower point in place of a coin, no larger than `room` or its own size.
void showTowerPoint(engine::Sprite* icon, engine::Size room);
/// Ends the player's climb, and saves.
void resetTowerRun();

} // namespace ResultPanels
