#pragma once

#include "desktop/PixelSize.h"

struct SDL_Window;

namespace desktop {

/// Whether something will carry out a request for full screen. SDL asks the window manager; in an X session with none,
/// nobody does, while SDL takes it as done. Elsewhere than on X the answer is yes.
bool hasWindowManager(SDL_Window* window);

/// Asks the window manager to keep the window in this shape while the player resizes it. Only X is asked.
void askToKeepShape(SDL_Window* window, PixelSize shape);

} // namespace desktop
