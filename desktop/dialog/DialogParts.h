#pragma once

#include "desktop/dialog/Dialog.h"
#include "engine/core/Geometry.h"

#include <string>

namespace engine {
class ControlButton;
class Label;
class Node;
class Scale9Sprite;
} // namespace engine

/// What the host's dialogs are made of, from the game's own kit. With the kit's files missing the parts are blank, but
/// still there to be pressed.
namespace desktop::parts {

enum class TextStyle { Title, Button, Body, Note };

engine::Label* text(const std::string& text, TextStyle style);
engine::Scale9Sprite* slice(const std::string& frame, engine::Size size);
/// The kit's frame of a kind ("btn", "ribbon") in a dialog colour: green, red, or blue for the rest.
std::string framed(const std::string& kind, Dialog::Colour colour);
engine::ControlButton* button(const Dialog::Button& description, float width);
/// Shrunk to fit a square of that side. Null when there is no such picture.
engine::Node* picture(const std::string& name, float side);

} // namespace desktop::parts
