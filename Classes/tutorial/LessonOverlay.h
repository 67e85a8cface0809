#pragma once

#include "engine/scene/Sprite.h"
#include "tutorial/TutorialLayerBlocker.h"

class TutorialLayer;
class TutorialText;

/// What the lessons of several screens do with the tutorial's overlay.
namespace LessonOverlay {

/// Created if need be.
TutorialLayer* layer();
ZVSpriteHole* spotlight();
engine::Rect rectAround(engine::Vec2 center, engine::Size size);
engine::Rect worldRectOf(const engine::Node* node);
/// Where the node's anchor is.
engine::Vec2 worldPositionOf(const engine::Node* node);
/// The node's box about its anchor, a fifth larger: the usual spotlight.
engine::Rect grownRectOf(const engine::Node* node);

/// How the screen is dimmed: not at all, but for the spotlight, or all over.
enum class Shade { None, Spotlight, Full };
void setShade(Shade shade);
/// Enables the blocker.
void block(TutorialLayerBlocker::ValidationFlags flags, Shade shade);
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
