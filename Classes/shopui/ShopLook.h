#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <initializer_list>

/// What the parts of the shop screen draw alike.
namespace ShopLook {

void setVisible(std::initializer_list<engine::Node*> nodes, bool visible);
/// Adds the picture, fitted into the anchor and centred in it. Null when it is not installed.
engine::Sprite* addPicture(engine::Node* anchor, const std::string& path);
/// Removes the node, if there is one, and forgets it.
template <class T>
void discard(engine::Handle<T>& node) {
    if (node) {
        node->removeFromParent();
    }
    node.reset();
}

/// A centred TrueType label.
engine::Label* createLabel(const std::string& text, float size, const engine::Color3B& fill);
engine::Label* createStrokedLabel(const std::string& text, float size, const engine::Color3B& fill,
                                  const engine::Color3B& stroke = engine::Color3B::BLACK, int strokeWidth = 2);
/// Hides the placeholder and adds a title in gold leaf at its position.
void replaceByGoldTitle(engine::Label* placeholder, const std::string& text, engine::Node* parent);
/// Hides the placeholder and writes the name there: on two lines, at these offsets, when it has a space.
void replaceByName(engine::Label* placeholder, const std::string& name, engine::Node* parent,
                   const engine::Vec2& upperOffset, const engine::Vec2& lowerOffset);

/// Stretches an anchor that was drawn for the design height, and gives the room that it stands for on this screen.
engine::Size stretchToScreen(engine::Node* anchor);

/// The front page's four tiles and the side bar's four buttons level with them are drawn a step apart for the design
/// height; a taller screen spreads them, and the tiles grow with it, so that the four rows fill it. The bag's lesson
/// lights its row across the screen a little beyond its button: the rows above and below stand clear of that light,
/// so on a short screen the buttons and the tiles are smaller.
float menuRowStep();
float menuTileHeight();
/// Of the side bar's buttons, against their drawn size.
float menuButtonScale();
/// How much lower than drawn the middle of row 0 to 3 stands on this screen.
float menuRowDrop(int row);

} // namespace ShopLook
