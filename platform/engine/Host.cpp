/*
 * Passes what the window's owner reports on to the engine's shared objects: director, view, event
 * dispatcher, application and text input. Apart from the band colour it keeps no state of its own,
 * so each call looks its receiver up afresh. Opening sizes the view before the renderer is told
 * that it has a context, and drawing clears the window only once that has happened. Typed text and
 * keys for editing go to whichever client currently holds the keyboard and are dropped when there
 * is none.
 */
#include "engine/Host.h"

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <GLES2/gl2.h>
#include <malloc.h>

namespace engine::host {
namespace {

/// Left to itself the allocator moves pictures into its heaps, where their memory stays after they are released.
void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    // Setting the threshold by hand also stops glibc from raising it by itself when a mapped block
    // is freed. A picture of 640 x 960 at four bytes a pixel takes 2,457,600 bytes and so lies
    // above it.
    constexpr int LARGE_BLOCK_BYTES = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

/// Beside the picture in a window of another shape.
Color3B bandColor = Color3B::BLACK;

/// Some three lines of text.
constexpr float DESIGN_UNITS_PER_TURN = 60;

Director& director() {
    return *Director::getInstance();
}

} // namespace

void open(Size framePixels) {
    returnLargeBlocksWhenFreed();
    director().getView()->open(framePixels);
    Renderer::setHasContext(true);
}

void resize(Size windowPixels) {
    director().getView()->resize(windowPixels);
}

void setBandColor(Color3B color) {
    bandColor = color;
}

bool launch() {
    Application* application = Application::getInstance();
    return application && application->applicationDidFinishLaunching();
}

void enterBackground() {
    if (Application* application = Application::getInstance()) {
        application->applicationDidEnterBackground();
    }
}

void enterForeground() {
    if (Application* application = Application::getInstance()) {
        application->applicationWillEnterForeground();
    }
}

void step(float seconds) {
    director().step(seconds);
}

void draw() {
    // The clear covers the whole window, bands included, as a viewport does not limit it. A
    // scissor box would, and the clear hits whichever framebuffer is bound, hence the two calls
    // before it.
    if (Renderer::hasContext()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        const Color4F color(bandColor);
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    director().draw();
}

Image capture() {
    Image image = Framebuffer::read(Framebuffer::WINDOW, director().getView()->getViewport());
    const auto pixels = image.getPixels();
    // Blending can leave any alpha in the window, which would make the picture partly transparent.
    // With four bytes to a pixel this visits bytes 3, 7, 11 and so on.
    for (std::size_t alpha = Image::BYTES_PER_PIXEL - 1; alpha < pixels.size(); alpha += Image::BYTES_PER_PIXEL) {
        pixels[alpha] = OPAQUE;
    }
    return image;
}

Node& overlay() {
    return *director().getOverlay();
}

Vec2 windowToDesign(Vec2 pixel) {
    return director().getView()->windowToDesign(pixel);
}

void touch(TouchPhase phase, Vec2 point, int touchId) {
    director().getEventDispatcher()->dispatchTouch(phase, point, touchId);
}

// One turn up, (0, 1), is dispatched as a drag of (0, -60).
void wheel(Vec2 point, Vec2 turns) {
    // A finger drags the other way to bring what lies further up into view.
    director().getEventDispatcher()->dispatchWheel(point, -turns * DESIGN_UNITS_PER_TURN);
}

void key(KeyCode code, bool pressed) {
    director().getEventDispatcher()->dispatchKey(code, pressed);
}

void setTextInputObserver(std::function<void(bool active)> observer) {
    TextInput::setObserver(std::move(observer));
}

bool isTextInputActive() {
    return TextInput::current() != nullptr;
}

void typeText(std::string_view utf8) {
    if (TextInputClient* client = TextInput::current()) {
        client->insertText(utf8);
    }
}

void typeBackspace() {
    if (TextInputClient* client = TextInput::current()) {
        client->deleteBackward();
    }
}

// Submits while the client is still attached, then detaches that same client, even if submitting
// has made another one current.
void typeReturn() {
    if (TextInputClient* client = TextInput::current()) {
        client->submitText();
        TextInput::detach(client);
    }
}

// Unlike `typeReturn`, this submits nothing.
void dismissKeyboard() {
    TextInput::detach(TextInput::current());
}

} // namespace engine::host
