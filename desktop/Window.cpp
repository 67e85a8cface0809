#include "desktop/Window.h"

#include "desktop/Paths.h"
#include "desktop/StartError.h"
#include "desktop/WindowManager.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace desktop {
namespace {

/// Leaves room for the title bar.
constexpr float SHARE_OF_DISPLAY = 0.9f;
/// Above this height a display is dense enough that the design's size would look small.
constexpr int DENSE_DISPLAY_HEIGHT = 1400;
constexpr int COLOUR_BITS = 8;
constexpr int STENCIL_BITS = 8;

void startVideo(bool offscreen) {
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A driven game must stay easy to kill, while a player's closes through the background on a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Closing the window may first ask whether to exit, so it must not quit by itself.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Zavrelik");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back on drawing to nowhere.
    if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            throw StartError("there is no display to open a window on");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartError(std::string("cannot open the display: ") + SDL_GetError());
}

void askForGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, COLOUR_BITS);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);
}

/// The part of the first display that windows may take, which is where a new one opens.
std::optional<SDL_Rect> usableArea() {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0)
        return std::nullopt;
    return area;
}

PixelSize sizeThatFitsDisplay(const SDL_Rect& area) {
    const int room = static_cast<int>(area.h * SHARE_OF_DISPLAY);
    const int height = area.h > DENSE_DISPLAY_HEIGHT ? room : std::min(room, DESIGN_SIZE.height);
    return PixelSize{area.w, height}.largestOfShape(DESIGN_SIZE);
}

} // namespace

Window::Window(const Options& options) {
    startVideo(options.offscreen);
    askForGles2();
    // Whether a window manager will make it full screen can only be asked once the window is there, so it shows when
    // it has been.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen || options.hidden ? SDL_WINDOW_HIDDEN : 0);
    const std::optional<SDL_Rect> area = options.offscreen ? std::nullopt : usableArea();
    if (area) {
        // Whatever was asked for, the whole window and its title bar stay on the screen.
        const PixelSize room{area->w, static_cast<int>(area->h * SHARE_OF_DISPLAY)};
        const PixelSize size = options.size.value_or(sizeThatFitsDisplay(*area)).fittedInto(room, SMALLEST_WINDOW_SIZE);
        open(area->x + (area->w - size.width) / 2, area->y + (area->h - size.height) / 2, size, flags);
    } else {
        open(SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.value_or(DESIGN_SIZE), flags);
    }
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(m_window, SMALLEST_WINDOW_SIZE.width, SMALLEST_WINDOW_SIZE.height);
        setIcon();
    }
    if (options.fullscreen)
        toggleFullscreen();
    if (!options.hidden)
        show();
}

void Window::showStartFailure(const std::string& reason) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return;
    // Started from a menu, the player sees no terminal.
    std::string text = reason;
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zavrelik cannot start", text.c_str(), nullptr);
}

void Window::show() {
    SDL_ShowWindow(m_window);
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(m_window, title.c_str());
}

Window::~Window() {
    close();
}

void Window::open(int x, int y, PixelSize size, std::uint32_t flags) {
    m_window = SDL_CreateWindow("Zavrelik", x, y, size.width, size.height, flags);
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context) {
        const std::string reason = SDL_GetError();
        close();
        throw StartError("cannot open a window with OpenGL ES 2: " + reason);
    }
    SDL_GL_SetSwapInterval(1);
}

void Window::setIcon() {
    if (SDL_Surface* icon = IMG_Load((paths::assetFolder() + "textures/app_icon.png").c_str())) {
        SDL_SetWindowIcon(m_window, icon);
        SDL_FreeSurface(icon);
    }
}

void Window::close() {
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(m_window, &size.width, &size.height);
    return size;
}

PixelSize Window::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

void Window::toggleFullscreen() {
    if (m_coversDisplay || !hasWindowManager(m_window))
        return coverDisplay(!m_coversDisplay);
    const bool isFullscreen = SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(m_window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::coverDisplay(bool cover) {
    if (cover) {
        SDL_Rect display;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(m_window)), &display) != 0)
            return;
        SDL_GetWindowPosition(m_window, &m_windowedX, &m_windowedY);
        m_windowedSize = size();
        SDL_SetWindowBordered(m_window, SDL_FALSE);
        SDL_SetWindowPosition(m_window, display.x, display.y);
        SDL_SetWindowSize(m_window, display.w, display.h);
    } else {
        SDL_SetWindowBordered(m_window, SDL_TRUE);
        SDL_SetWindowSize(m_window, m_windowedSize.width, m_windowedSize.height);
        SDL_SetWindowPosition(m_window, m_windowedX, m_windowedY);
    }
    m_coversDisplay = cover;
}

void Window::keepShape(PixelSize shape) {
    askToKeepShape(m_window, shape);
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

} // namespace desktop
