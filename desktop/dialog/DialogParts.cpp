/*
 * Builds the styled labels, stretched frames, buttons and pictures that dialogs are put together
 * from. Style and colour values are first turned into a font file or a frame name, and the engine
 * nodes are then made from those. A button is itself made of a stretched frame and a label from
 * the same helpers. Nothing is kept here between calls; frames and textures come from the engine's
 * shared caches.
 */
#include "desktop/dialog/DialogParts.h"

#include "engine/Engine.h"

#include <algorithm>

using namespace engine;

namespace desktop::parts {
namespace {

constexpr const char* KIT_SHEET = "textures/ui_common.plist";
constexpr Color3B BROWN(0x3a, 0x24, 0x16);
constexpr Color3B SEPIA(0x6b, 0x4c, 0x30);
constexpr float BUTTON_HEIGHT = 72;
constexpr float BUTTON_PADDING = 20;

std::pair<const char*, Color3B> lookOf(TextStyle style) {
    switch (style) {
    case TextStyle::Title:
        return {"textures/font_title.fnt", Color3B::WHITE};
    case TextStyle::Button:
        return {"textures/font_zerudar_30_stroke.fnt", Color3B::WHITE};
    case TextStyle::Note:
        return {"textures/font_zerudar_24.fnt", SEPIA};
    default:
        return {"textures/font_zerudar_28.fnt", BROWN};
    }
}

// Tries the loaded sprite frames first, then the loaded textures, and goes to a file of that name
// only when neither cache has it.
Sprite* spriteNamed(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name))
        return Sprite::createWithSpriteFrame(frame);
    if (Texture* texture = TextureCache::getInstance()->getTextureForKey(name))
        return Sprite::createWithTexture(texture);
    return Sprite::create(name);
}

} // namespace

// The kind is the stem of the file name, so "btn" with Green gives "btn_green.png".
std::string framed(const std::string& kind, Dialog::Colour colour) {
    switch (colour) {
    case Dialog::Colour::Green:
        return kind + "_green.png";
    case Dialog::Colour::Red:
        return kind + "_red.png";
    default:
        return kind + "_blue.png";
    }
}

Label* text(const std::string& text, TextStyle style) {
    const auto [font, colour] = lookOf(style);
    auto* label = Label::create();
    label->setBMFontFilePath(font);
    label->setLetterColor(colour);
    label->setString(text);
    return label;
}

Scale9Sprite* slice(const std::string& frame, Size size) {
    // The sheet has to be in the frame cache before the lookup by name below, so no caller needs
    // to load it first.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(KIT_SHEET);
    auto* sprite = Scale9Sprite::create();
    sprite->setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    sprite->setContentSize(size);
    return sprite;
}

ControlButton* button(const Dialog::Button& description, float width) {
    const Size size(width, BUTTON_HEIGHT);
    auto* button = ControlButton::create(slice(framed("btn", description.colour), size));
    button->setPreferredSize(size);
    auto* label = text(description.text, TextStyle::Button);
    // The padding comes off both sides: a button 200 wide leaves 160 for its text.
    label->setFitSize({width - 2 * BUTTON_PADDING, 0});
    label->setPosition(size / 2);
    button->addChild(label);
    return button;
}

Node* picture(const std::string& name, float side) {
    Sprite* sprite = name.empty() ? nullptr : spriteNamed(name);
    if (sprite) {
        const Size size = sprite->getContentSize();
        // Having the side itself in the maximum keeps small pictures from being enlarged. For a
        // side of 68, a 136 by 68 picture is scaled by 0.5, and a 40 by 40 one by 1.
        sprite->setScale(side / std::max({size.width, size.height, side}));
    }
    return sprite;
}

} // namespace desktop::parts
