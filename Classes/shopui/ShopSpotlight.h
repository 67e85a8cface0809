#pragma once

#include "tutorial/TutorialLayer.h"

class TutorialText;

/// The shop tutorial's short forms for working the tutorial overlay.
namespace ShopSpotlight {

/// Of every fade and glide, and so the usual pause between two steps.
inline constexpr float SECONDS = 0.5f;

TutorialLayer* overlay();
TutorialLayerBlocker* blocker();
ZVSpriteHole* hole();

void block(TutorialLayerBlocker::ValidationFlags flags);
void fadeIn();
void fadeOut();
/// Both make the spotlight visible.
void setHole(const engine::Rect& rect);
void glideHole(const engine::Rect& rect);

/// The text and the button keep their shape while the picture is stretched: they leave it first.
void freeFromPicture(TutorialText* bubble);
/// The bubble's cream, inside its ink edge, above the shadow along its foot and without its tail, in the space of the
/// node that holds its picture.
engine::Rect creamOf(const TutorialText* bubble);
/// Fits the words again into a text area of this size.
void refitWords(TutorialText* bubble, const engine::Size& area);
/// The words take a narrower width at which they still need no more lines, so that the last line is not one word left
/// alone under a full one: the widest at which every line ends a clause, where there is one, else the narrowest.
void balanceLines(TutorialText* bubble);
/// The button stands inside the bubble's edge, and the words in the middle of the room above it: as drawn, the
/// button would hang over the bubble's foot.
void settleInside(TutorialText* bubble);
/// Settles the bubble inside, places it and fades it in.
void showBubble(TutorialText* bubble, const engine::Vec2& position);
float heightOf(const TutorialText* bubble);

} // namespace ShopSpotlight
