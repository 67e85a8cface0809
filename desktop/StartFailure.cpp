/*
 * Runs a small loop of its own that shows one dialog until the player dismisses it. Window events
 * become engine touches, back key presses and resizes. The dialog's button sets a flag, while
 * quitting or closing the window makes the handler return false; either ends the loop. The timer
 * decides how many fixed steps come before each drawing.
 */
#include "desktop/StartFailure.h"

#include "desktop/GameLoop.h"
#include "desktop/Paths.h"
#include "desktop/StepTimer.h"
#include "desktop/Window.h"
#include "desktop/dialog/DialogQueue.h"
#include "engine/Host.h"
#include "engine/io/FileUtils.h"

#include <SDL.h>

#include <cctype>

namespace desktop {
namespace {

constexpr const char* TITLE = "Zavrelik cannot start";
constexpr float STEP_SECONDS = 1.f / 60;

/// The reasons are written to follow "zavrelik: " on a terminal.
std::string sentence(std::string reason) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    if (!reason.empty())
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    return reason;
}

// Mouse events come in window units, while the engine is given real pixels: in a window 640 wide
// with 1280 pixels across, x = 100 becomes 200.
engine::Vec2 toDesign(const Window& window, int x, int y) {
    const float pixelsPerPoint =
        static_cast<float>(window.drawableSize().width) / static_cast<float>(window.size().width);
    return engine::host::windowToDesign(engine::Vec2(static_cast<float>(x), static_cast<float>(y)) * pixelsPerPoint);
}

// The card answers the back key on its release, so a press alone would not close it.
void pressBack() {
    engine::host::key(engine::KeyCode::Back, true);
    engine::host::key(engine::KeyCode::Back, false);
}

/// False once the player is done with the card.
bool handle(const SDL_Event& event, const Window& window) {
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            return false;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            engine::host::resize(
                {static_cast<float>(window.drawableSize().width), static_cast<float>(window.drawableSize().height)});
        return true;
    case SDL_KEYDOWN:
        // Repeats are skipped so that a held key counts as one press.
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_RETURN ||
                                  event.key.keysym.sym == SDLK_KP_ENTER))
            pressBack();
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            engine::host::touch(event.type == SDL_MOUSEBUTTONDOWN ? engine::TouchPhase::Began
                                                                  : engine::TouchPhase::Ended,
                                toDesign(window, event.button.x, event.button.y));
        return true;
    default:
        return true;
    }
}

} // namespace

bool showStartFailure(Window& window, const std::string& reason) {
    auto* files = engine::FileUtils::getInstance();
    // This comes before the engine is opened, so a false result leaves it untouched.
    if (!files->isDirectoryExist(paths::assetFolder()))
        return false;
    files->setAssetRoot(paths::assetFolder());
    GameLoop::openEngine(window);

    bool read = false;
    // Declared after the flag that the button's callback refers to, and so destroyed before it.
    DialogQueue dialogs;
    dialogs.add({.title = TITLE,
                 .body = sentence(reason),
                 .buttons = {{"OK", Dialog::Colour::Green}},
                 .backButton = 0,
                 .onButton = [&read](int) { read = true; }});
    window.setTitle(TITLE);
    window.show();

    // Made once the engine and the window are up, so the time they took is not counted as steps
    // due.
    StepTimer timer;
    bool open = true;
    while (open && !read) {
        SDL_Event event;
        while (open && SDL_PollEvent(&event))
            open = handle(event, window);
        const int steps = timer.takeSteps();
        // With no step due nothing has changed to draw, so the loop sleeps instead of spinning.
        if (steps == 0) {
            sys::Clock::sleep(timer.untilNextStep());
            continue;
        }
        for (int step = 0; step < steps; ++step)
            engine::host::step(STEP_SECONDS);
        engine::host::draw();
        window.present();
    }
    return true;
}

} // namespace desktop
