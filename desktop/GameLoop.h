#pragma once

#include "desktop/StepTimer.h"
#include "engine/core/Geometry.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseWheelEvent;
struct SDL_WindowEvent;

namespace desktop {

class Host;
class Window;

/// Runs a host in a window: the mouse is the finger, its wheel drags, Escape is back, and minimising is the background.
class GameLoop {
public:
    /// Opens the engine on the window.
    GameLoop(Host& host, Window& window);

    /// Opens the engine on the window and fits its picture to it, once in the program's life.
    static void openEngine(Window& window);

    /// Returns when the player has closed the game, which is then in the background.
    void run();

private:
    void playFrame();
    void waitInBackground();

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void pressPointer(int x, int y);
    void movePointer(int x, int y);
    void releasePointer(int x, int y);
    void cancelPointer();
    void turnWheel(const SDL_MouseWheelEvent& event);
    static bool isOnScreen(engine::Vec2 point);
    engine::Vec2 toDesign(int x, int y) const;
    void fitToWindow();

    Host& m_host;
    Window& m_window;
    StepTimer m_timer;
    bool m_pointerDown = false;
    engine::Vec2 m_pointer;
};

} // namespace desktop
