#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/input/Event.h"

#include <functional>
#include <string_view>

namespace engine {
class Image;
class Node;
} // namespace engine

/// All that a program which owns the window needs to run the engine. Engine thread only.
namespace engine::host {

/// Call once, with an OpenGL ES 2 context current, before the game's init entry.
/// An engine that was never opened still runs everything but drawing, at 640 x 960.
void open(Size framePixels);
/// The picture is letterboxed into the new size, between bands of this colour (black unless set).
void resize(Size windowPixels);
void setBandColor(Color3B color);

/// These reach the game's `Application`; `launch` is false when there is none or it refuses.
bool launch();
void enterBackground();
void enterForeground();

/// Advances the overlay and, unless its loop is stopped, the game. Draws nothing.
void step(float seconds);
/// Draws the game and then the overlay into the window's framebuffer.
void draw();
/// The design area of what was last drawn; call it before swapping buffers.
Image capture();

/// The parent for the host's dialogs. Its listeners are asked first, even while the game's dispatch is off.
Node& overlay();

/// Touch points are in design units; convert a pointer's pixels (from the top left) with this.
Vec2 windowToDesign(Vec2 pixel);
void touch(TouchPhase phase, Vec2 point, int touchId = 0);
/// Turns of a mouse wheel with the pointer at the point, up and to the right positive, as one drag from there (see
/// `EventDispatcher::dispatchWheel`). Nothing while the finger is down.
void wheel(Vec2 point, Vec2 turns);
void key(KeyCode code, bool pressed);

/// Told when an edit box takes or loses the keyboard.
void setTextInputObserver(std::function<void(bool active)> observer);
/// These go to the edit box that has the keyboard, if any.
bool isTextInputActive();
void typeText(std::string_view utf8);
void typeBackspace();
void typeReturn();
void dismissKeyboard();

} // namespace engine::host
