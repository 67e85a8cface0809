#pragma once

#include <string>

namespace desktop {

class Window;

/// Tells the player why the game cannot start on a card of the game's own look in its window, and waits until they
/// have read it: OK, Escape, Return or the window's close button. False, with nothing shown, when the game's pictures
/// are not there to draw it with. The engine must not have been opened yet.
bool showStartFailure(Window& window, const std::string& reason);

} // namespace desktop
