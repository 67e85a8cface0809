/*
 * Creates the engine's own nodes and turns the named properties of a scene into calls of their
 * setters. Each applyProperty takes the names it knows and hands the rest to its base class,
 * ending at NodeLoader; a false from the end of that chain becomes the reader's warning. The
 * static casts rely on createNode having made the matching kind of node. Most properties take
 * effect at once, but those of a TrueType font are collected between beginProperties and
 * endProperties.
 */
#include "engine/scenefile/StandardLoaders.h"

#include "engine/scene/LayerColor.h"
#include "engine/scenefile/PropertyTable.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

using P = const SceneProperty&;

// The array holds left, top, right and bottom, in that order.
void setInsets(Scale9Sprite& sprite, const SceneProperty& insets) {
    sprite.setInsetLeft(insets.element(0).asFloat());
    sprite.setInsetTop(insets.element(1).asFloat());
    sprite.setInsetRight(insets.element(2).asFloat());
    sprite.setInsetBottom(insets.element(3).asFloat());
}

// Only states that already have a background sprite get the insets, so the frames must be set
// first. The reader sees to that, because a name containing "Frame" belongs to its first pass.
void setBackgroundInsets(ControlButton& button, const SceneProperty& insets) {
    using enum ControlState;
    for (const ControlState state : {Normal, Highlighted, Disabled, Selected}) {
        if (Scale9Sprite* background = button.getBackgroundSpriteForState(state)) {
            setInsets(*background, insets);
        }
    }
}

/// Reads one of the three values of an alignment or a direction.
template <class Enum>
Enum oneOfThree(const SceneProperty& property) {
    // Clamping keeps the cast within the three values: 7 becomes 2 and -1 becomes 0.
    return static_cast<Enum>(std::clamp(property.value.asInt(), 0, 2));
}

} // namespace

Node* LayerLoader::createNode() {
    return Layer::create();
}

bool LayerLoader::applyProperty(Node& node, const SceneProperty& property) {
    // For a scroll area the one size serves as both the visible window and the content.
    // ScrollViewLoader catches this name earlier and sets only the window.
    if (auto* area = property.name == "contentSize" ? dynamic_cast<ScrollArea*>(&node) : nullptr) {
        area->setViewSize(property.asSize());
        area->setContentSize(property.asSize());
        return true;
    }
    // The operands are tried from left to right and stop at the first that takes the property, so
    // NodeLoader is asked last.
    return applyFromTable<Layer>(
               node, property,
               {{"touchEnabled", [](Layer& layer, P p) { layer.setTouchEnabled(p.value.asBool()); }}}) ||
           applyFromTable<ScrollArea>(
               node, property,
               {{"direction", [](ScrollArea& area, P p) { area.setDirection(oneOfThree<ScrollArea::Direction>(p)); }},
                {"bounces", [](ScrollArea& area, P p) { area.setBounceable(p.value.asBool()); }},
                {"clipsToBounds", [](ScrollArea& area, P p) { area.setClippingToBounds(p.value.asBool()); }}}) ||
           NodeLoader::applyProperty(node, property);
}

Node* LayerColorLoader::createNode() {
    return LayerColor::create(Color4B::BLACK);
}

Node* SpriteLoader::createNode() {
    return Sprite::create();
}

bool SpriteLoader::applyProperty(Node& node, const SceneProperty& property) {
    auto& sprite = static_cast<Sprite&>(node);
    // The frame arrives in the reader's first pass, so a size given in the scene is applied after
    // it and not overridden by the picture's.
    if (property.name == "displayFrame") {
        sprite.setSpriteFrame(readSpriteFrame(property));
    } else if (property.name == "flip") {
        // The value is a pair: the horizontal flip, then the vertical one.
        sprite.setFlippedX(property.element(0).asBool());
        sprite.setFlippedY(property.element(1).asBool());
    } else {
        return NodeLoader::applyProperty(node, property);
    }
    return true;
}

Node* Scale9SpriteLoader::createNode() {
    return Scale9Sprite::create();
}

bool Scale9SpriteLoader::applyProperty(Node& node, const SceneProperty& property) {
    auto& sprite = static_cast<Scale9Sprite&>(node);
    // As a source, the frame is in place before preferredSize and insets are applied to the
    // sprite.
    if (property.name == "spriteFrame") {
        sprite.setSpriteFrame(readSpriteFrame(property));
    } else if (property.name == "preferredSize") {
        sprite.setPreferredSize(property.asSize());
    } else if (property.name == "insets") {
        setInsets(sprite, property);
    } else {
        return NodeLoader::applyProperty(node, property);
    }
    return true;
}

Node* LabelLoader::createNode() {
    return Label::create();
}

// Holds what does not depend on the kind of font. Both label loaders try their own names first and
// come here with the rest. The dimensions go through asPoint, so a lone 200 means 200 by 200 and
// shares of the parent work too.
bool LabelLoader::applyProperty(Node& node, const SceneProperty& property) {
    return applyFromTable<Label>(
               node, property,
               {{"string", [](Label& label, P p) { label.setString(p.value.asString()); }},
                {"dimensions", [](Label& label, P p) { label.setDimensions(p.asPoint().x, p.asPoint().y); }},
                {"fitSize", [](Label& label, P p) { label.setFitSize(p.asSize()); }},
                {"kerning", [](Label& label, P p) { label.setAdditionalKerning(p.value.asFloat()); }},
                {"horizontalAlignment", [](Label& label, P p) { label.setAlignment(oneOfThree<TextHAlignment>(p)); }},
                {"verticalAlignment",
                 [](Label& label, P p) { label.setVerticalAlignment(oneOfThree<TextVAlignment>(p)); }}}) ||
           NodeLoader::applyProperty(node, property);
}

bool LabelBMFontLoader::applyProperty(Node& node, const SceneProperty& property) {
    // The reader counts this name among the sources, so the font is there before the text and its
    // layout are set.
    if (property.name == "fntFile") {
        static_cast<Label&>(node).setBMFontFilePath(property.value.asString());
        return true;
    }
    return LabelLoader::applyProperty(node, property);
}

// The members outlive a single label. Without this reset, a label that names no outline would take
// over the one gathered for the label before it.
void LabelTTFLoader::beginProperties(Node&) {
    m_config = {};
    m_outlineColor = Color3B::BLACK;
}

// The font's values are only stored here, and the node stays untouched until endProperties.
// Returning true still matters, since false would make the reader report an unknown property.
bool LabelTTFLoader::applyProperty(Node& node, const SceneProperty& property) {
    if (property.name == "fontName") {
        m_config.fontFilePath = property.value.asString();
    } else if (property.name == "fontSize") {
        m_config.fontSize = property.value.asInt();
    } else if (property.name == "outlineSize") {
        m_config.outlineSize = property.value.asInt();
    } else if (property.name == "outlineColor") {
        m_outlineColor = property.asColor();
    } else {
        return LabelLoader::applyProperty(node, property);
    }
    return true;
}

void LabelTTFLoader::endProperties(Node& node) {
    auto& label = static_cast<Label&>(node);
    // When the font cannot be set, the outline and its kerning are left out as well.
    if (label.setTTFConfig(m_config) && m_config.outlineSize > 0) {
        label.enableOutline(Color4B(m_outlineColor), m_config.outlineSize);
        // Has to follow all properties, because it builds on the kerning from the scene: with a
        // kerning of 1 and an outline of 2, the label ends at 1 - 4 = -3. Running it twice would
        // subtract twice, which is why the reader skips endProperties for the place of a nested
        // file.
        label.setAdditionalKerning(label.getAdditionalKerning() - 2.0f * m_config.outlineSize);
    }
}

Node* ControlButtonLoader::createNode() {
    return ControlButton::create();
}

bool ControlButtonLoader::applyProperty(Node& node, const SceneProperty& property) {
    using Button = ControlButton;
    // The name is compared without its state, so "backgroundSpriteFrame|2" gets here too and sets
    // the highlighted background.
    if (property.baseName() == "backgroundSpriteFrame") {
        static_cast<Button&>(node).setBackgroundSpriteFrameForState(readSpriteFrame(property), property.state());
        return true;
    }
    // Both preferredSize and contentSize set the preferred size, so if a scene gives both, the one
    // applied later wins. Title properties carry their state in the name, and one without a state
    // goes to the normal title.
    return applyFromTable<Button>(
               node, property,
               {{"preferredSize", [](Button& button, P p) { button.setPreferredSize(p.asSize()); }},
                {"contentSize", [](Button& button, P p) { button.setPreferredSize(p.asSize()); }},
                {"insets", setBackgroundInsets},
                {"enabled", [](Button& button, P p) { button.setEnabled(p.value.asBool()); }},
                {"selected", [](Button& button, P p) { button.setSelected(p.value.asBool()); }},
                {"zoomOnTouchDown", [](Button& button, P p) { button.setZoomOnTouchDown(p.value.asBool()); }},
                {"title", [](Button& button, P p) { button.setTitleForState(p.value.asString(), p.state()); }},
                {"titleTTF", [](Button& button, P p) { button.setTitleTTFForState(p.value.asString(), p.state()); }},
                {"titleTTFSize",
                 [](Button& button, P p) { button.setTitleTTFSizeForState(p.value.asFloat(), p.state()); }},
                {"titleBMFont",
                 [](Button& button, P p) { button.setTitleBMFontForState(p.value.asString(), p.state()); }},
                {"titleColor", [](Button& button, P p) { button.setTitleColorForState(p.asColor(), p.state()); }}}) ||
           NodeLoader::applyProperty(node, property);
}

Node* ScrollViewLoader::createNode() {
    return ScrollView::create();
}

// The container and the window's size both change how the content fits, so these two branches go
// on to updateInset. Everything else returns early through LayerLoader.
bool ScrollViewLoader::applyProperty(Node& node, const SceneProperty& property) {
    auto& view = static_cast<ScrollView&>(node);
    if (property.name == "container") {
        // Reads the file inside the load in progress. The null owner lets its bindings fall to the
        // current file's target, and its shares are measured against the parent of the scroll
        // view, not the view itself.
        view.setContainer(
            property.reader.readNodeGraphFromFile(property.value.asString(), nullptr, property.parentSize));
    } else if (property.name == "contentSize") {
        view.setViewSize(property.asSize());
    } else {
        return LayerLoader::applyProperty(node, property);
    }
    view.updateInset();
    return true;
}

// Properties are inherited from LayerLoader, so the node made here has to be a Layer.
Node* MenuLoader::createNode() {
    return Menu::create();
}

Node* MenuItemImageLoader::createNode() {
    return MenuItemImage::create();
}

bool MenuItemImageLoader::applyProperty(Node& node, const SceneProperty& property) {
    auto& item = static_cast<MenuItemImage&>(node);
    // A lambda, so that the frame is read only in the branches that need one; "enabled" or an
    // inherited property holds no frame. Each call makes a sprite of its own.
    const auto image = [&] { return Sprite::createWithSpriteFrame(readSpriteFrame(property)); };
    if (property.name == "normalSpriteFrame") {
        item.setNormalImage(image());
    } else if (property.name == "selectedSpriteFrame") {
        item.setSelectedImage(image());
    } else if (property.name == "disabledSpriteFrame") {
        item.setDisabledImage(image());
    } else if (property.name == "enabled") {
        item.setEnabled(property.value.asBool());
    } else {
        return NodeLoader::applyProperty(node, property);
    }
    return true;
}

} // namespace engine
