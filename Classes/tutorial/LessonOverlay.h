#pragma once

#include "engine/scene/Sprite.h"

class TutorialLayer;
class TutorialText;
class ZVSpriteHole;

/// What the lessons of the pre-battle screen and the status book do with the tutorial's overlay.
namespace LessonOverlay {

/// Created if need be.
TutorialLayer* layer();
ZVSpriteHole* spotlight();
engine::Rect rectAround(engine::Vec2 center, engine::Size size);
engine::Rect worldRectOf(const engine::Node* node);

/// Blocks every touch outside the selectable regions.
void blockAllButRegions(bool showSpotlight);
/// Blocks every touch outside the spotlight.
void blockAllButSpotlight(const engine::Rect& hole);
void releaseBlocker();

void showBubble(TutorialText* bubble, engine::Vec2 position);
/// Fades the arrow in, bouncing.
engine::Sprite* showArrow(engine::Sprite* arrow, engine::Vec2 anchor, engine::Vec2 position, engine::Action* bounce);
/// Each fades out what the handle holds, if anything, and empties it.
void dismiss(engine::Handle<TutorialText>& bubble);
void dismiss(engine::Handle<engine::Sprite>& arrow);

} // namespace LessonOverlay
