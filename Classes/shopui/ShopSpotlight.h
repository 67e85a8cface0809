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

void showBubble(TutorialText* bubble, const engine::Vec2& position);
float heightOf(const TutorialText* bubble);

} // namespace ShopSpotlight
