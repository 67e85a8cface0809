/*
 * Drives the host from SDL. Each pass drains the waiting events, then either plays a frame or, in
 * the background, idles and sleeps. A frame runs as many host steps as the timer says are due and
 * draws once after them. Mouse events become a single engine touch, and the pointer flag sees to
 * it that moves, ends and cancels are sent only for a touch that has begun.
 */
#include "desktop/GameLoop.h"

#include "desktop/Host.h"
#include "desktop/Window.h"
#include "engine/Host.h"
#include "engine/core/Director.h"

#include <SDL.h>

namespace desktop {
namespace {

/// SDL may fall back on polling every millisecond while it waits for an event, so the background sleeps instead.
constexpr std::chrono::milliseconds BACKGROUND_SLEEP(100);
/// The ink that outlines everything the game draws, so that a window of another shape frames the picture.
constexpr engine::Color3B BAND_COLOR(0x1b, 0x12, 0x26);

engine::Size toSize(PixelSize size) {
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

// Serves as the engine's text input observer, so that SDL sends typed text only while the engine
// wants it.
void followTextInput(bool active) {
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void paste() {
    char* text = SDL_GetClipboardText();
    const std::string_view all = text;
    // Only the first line is typed: "abc\ndef" gives "abc". Without a line break the search gives
    // npos, and substr() takes it all.
    engine::host::typeText(all.substr(0, all.find_first_of("\r\n")));
    SDL_free(text);
}

} // namespace

GameLoop::GameLoop(Host& host, Window& window) : m_host(host), m_window(window) {
    openEngine(window);
    // SDL 2 starts with text input on where there is no screen keyboard, so it is turned off until
    // the observer asks for it.
    followTextInput(false);
    engine::host::setTextInputObserver(followTextInput);
}

void GameLoop::openEngine(Window& window) {
    // The engine opens at the portrait part alone and is resized to the whole window afterwards,
    // once the band colour is set.
    const PixelSize shape = window.drawableSize().portraitPart();
    engine::host::open(toSize(shape));
    window.keepShape(shape);
    engine::host::setBandColor(BAND_COLOR);
    engine::host::resize(toSize(window.drawableSize()));
}

void GameLoop::run() {
    // Time that passed between construction and this call must not count as steps to catch up on.
    m_timer.restart();
    while (!m_host.hasQuit()) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            handle(event);
        if (m_host.isInBackground())
            waitInBackground();
        else
            playFrame();
    }
    // Does nothing if the game was minimised when it quit, so the services hear of the background
    // once.
    m_host.enterBackground();
}

void GameLoop::playFrame() {
    const int steps = m_timer.takeSteps();
    // With no step due there is nothing new to play, so the loop sleeps until the next one instead
    // of spinning.
    if (steps == 0) {
        sys::Clock::sleep(m_timer.untilNextStep());
        return;
    }
    for (int step = 0; step < steps; ++step)
        m_host.step();
    engine::host::draw();
    m_window.present();
}

void GameLoop::waitInBackground() {
    m_host.idle();
    sys::Clock::sleep(BACKGROUND_SLEEP);
    // The time slept here must not come back as steps due when the game returns.
    m_timer.restart();
}

void GameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        // A signal, or the desktop's session ending: the window's own close comes as a window event.
        m_host.quit();
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_KEYDOWN:
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        engine::host::typeText(event.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            pressPointer(event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        movePointer(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEWHEEL:
        turnWheel(event.wheel);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            releasePointer(event.button.x, event.button.y);
        break;
    default:
        break;
    }
}

void GameLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        fitToWindow();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        // The button may come up while the window is out of sight, so the touch is cancelled
        // first, with the game still in the foreground.
        cancelPointer();
        m_host.enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        m_host.enterForeground();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        cancelPointer();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        m_host.closeWindow();
        break;
    default:
        break;
    }
}

void GameLoop::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Stands before the test for repeats, so that holding the key goes on deleting. The keys below
    // act once for each press.
    if (key == SDLK_BACKSPACE)
        engine::host::typeBackspace();
    else if (event.repeat)
        return;
    else if (key == SDLK_ESCAPE)
        m_host.pressBack();
    else if (key == SDLK_TAB)
        engine::host::typeText("\t");
    else if (key == SDLK_F11)
        m_window.toggleFullscreen();
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        engine::host::typeReturn();
    else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) && engine::host::isTextInputActive())
        paste();
}

void GameLoop::pressPointer(int x, int y) {
    // A second press with no release between them would otherwise leave the first touch open.
    cancelPointer();
    m_pointer = toDesign(x, y);
    m_pointerDown = isOnScreen(m_pointer);
    if (m_pointerDown)
        engine::host::touch(engine::TouchPhase::Began, m_pointer);
}

void GameLoop::movePointer(int x, int y) {
    // This is mere hovering, a press that began on the bars, or the rest of a drag that was
    // cancelled.
    if (!m_pointerDown)
        return;
    m_pointer = toDesign(x, y);
    engine::host::touch(engine::TouchPhase::Moved, m_pointer);
}

void GameLoop::releasePointer(int x, int y) {
    // Clearing the flag as it is read means that a release after a cancel sends nothing.
    if (std::exchange(m_pointerDown, false))
        engine::host::touch(engine::TouchPhase::Ended, toDesign(x, y));
}

void GameLoop::turnWheel(const SDL_MouseWheelEvent& event) {
    // A flipped wheel reports its turns with the opposite sign, and -1 undoes that: a preciseY of
    // 1 becomes -1.
    const float direction = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
    const engine::Vec2 point = toDesign(event.mouseX, event.mouseY);
    // The wheel is ignored during a drag, which already moves the same screen by touch.
    if (!m_pointerDown && isOnScreen(point))
        engine::host::wheel(point, engine::Vec2(event.preciseX, event.preciseY) * direction);
}

void GameLoop::cancelPointer() {
    if (std::exchange(m_pointerDown, false))
        engine::host::touch(engine::TouchPhase::Cancelled, m_pointer);
}

bool GameLoop::isOnScreen(engine::Vec2 point) {
    // The black bars are not part of the screen, though a node may reach under them.
    return engine::Rect({}, engine::Director::getInstance()->getWinSize()).containsPoint(point);
}

engine::Vec2 GameLoop::toDesign(int x, int y) const {
    // SDL gives the mouse in window points, but the engine is sized in pixels. With 1600 pixels
    // across 800 points the ratio is 2, so a click at x = 100 is passed on as 200.
    const float pixelsPerPoint = toSize(m_window.drawableSize()).width / toSize(m_window.size()).width;
    return engine::host::windowToDesign(engine::Vec2(static_cast<float>(x), static_cast<float>(y)) * pixelsPerPoint);
}

void GameLoop::fitToWindow() {
    engine::host::resize(toSize(m_window.drawableSize()));
}

} // namespace desktop
