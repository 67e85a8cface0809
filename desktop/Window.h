#pragma once

#include "desktop/PixelSize.h"

#include <cstdint>
#include <optional>
#include <string>

struct SDL_Window;

namespace desktop {

/// The game's window, with an OpenGL ES 2 context that is current on the thread that made it.
class Window {
public:
    struct Options {
        /// By default the tallest portrait window, up to the design's size, that fits the display. One that does not
        /// fit is made smaller, keeping its shape.
        std::optional<PixelSize> size;
        bool fullscreen = false;
        /// A context with no display behind it.
        bool offscreen = false;
        /// Out of sight until show().
        bool hidden = false;
    };

    /// Tells the player in a window of its own why the program cannot start, when there is a display to show it on.
    static void showStartFailure(const std::string& reason);

    /// Throws StartError.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In the units of pointer events.
    PixelSize size() const;
    /// In real pixels, which are more on a dense display.
    PixelSize drawableSize() const;
    void toggleFullscreen();
    /// The picture keeps the shape that it took when the game started, so a window resized to another shape would
    /// show bands beside it: the window manager is asked to keep that shape instead.
    void keepShape(PixelSize shape);
    void show();
    void setTitle(const std::string& title);
    void present();

private:
    /// At the top left corner's place.
    void open(int x, int y, PixelSize size, std::uint32_t flags);
    /// Full screen by hand, for when there is no window manager to ask.
    void coverDisplay(bool cover);
    void setIcon();
    void close();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_coversDisplay = false;
    /// Where the window was before it covered the display.
    int m_windowedX = 0;
    int m_windowedY = 0;
    PixelSize m_windowedSize;
};

} // namespace desktop
