#pragma once

struct SDL_Window;

namespace desktop {

/// Whether something will carry out a request for full screen. SDL asks the window manager; in an X session with none,
/// nobody does, while SDL takes it as done. Elsewhere than on X the answer is yes.
bool hasWindowManager(SDL_Window* window);

} // namespace desktop
