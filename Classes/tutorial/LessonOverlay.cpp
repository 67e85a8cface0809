#include "tutorial/LessonOverlay.h"

#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialLayerBlocker.h"
#include "tutorial/TutorialText.h"

using namespace engine;

namespace LessonOverlay {

namespace {

constexpr float SPOTLIGHT_GROWTH = 1.2f;
/// How far above the screen's foot a bubble's picture ends, at the lowest.
constexpr float SCREEN_FOOT_MARGIN = 8;

} // namespace

TutorialLayer* layer() {
    TutorialLayer* existing = ZVApp::layerManager()->getTutorialLayer();
    return existing ? existing : ZVApp::layerManager()->createTutorialLayer();
}

ZVSpriteHole* spotlight() {
    return layer()->getBlocker()->getSpriteHole();
}

Rect rectAround(Vec2 center, Size size) {
    return {center - size / 2, size};
}

Rect worldRectOf(const Node* node) {
    return node->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, node->getContentSize()));
}

Vec2 worldPositionOf(const Node* node) {
    return node->convertToWorldSpaceAR(Vec2::ZERO);
}

Rect grownRectOf(const Node* node) {
    return rectAround(worldPositionOf(node), node->getBoundingBox().size * SPOTLIGHT_GROWTH);
}

void setShade(Shade shade) {
    layer()->getBlocker()->getBlockingTexture()->setVisible(shade == Shade::Full);
    spotlight()->setVisible(shade == Shade::Spotlight);
}

void block(TutorialLayerBlocker::ValidationFlags flags, Shade shade) {
    layer()->getBlocker()->setEnabled(true);
    layer()->getBlocker()->setValidationFlags(flags);
    setShade(shade);
}

void blockAllButRegions(bool showSpotlight) {
    block(TutorialLayerBlocker::VALIDATE_TEXTURE, showSpotlight ? Shade::Spotlight : Shade::None);
    layer()->getBlocker()->setAlwaysCheckTexture(true);
}

void blockAllButSpotlight(const Rect& hole) {
    block(TutorialLayerBlocker::VALIDATE_HOLE, Shade::Spotlight);
    spotlight()->setHole(hole);
}

void releaseBlocker() {
    layer()->getBlocker()->setEnabled(false);
    layer()->getBlocker()->setValidationFlags(TutorialLayerBlocker::VALIDATE_NONE);
    setShade(Shade::None);
}

void showBubble(TutorialText* bubble, Vec2 position) {
    bubble->setPosition(position);
    layer()->addChild(bubble);
    // A place low on the screen, below the pass button for one, leaves room for the bubble on a tall screen; on a short
    // one the bubble, with the foot that it takes under its button, would run past the screen's foot. It rises just
    // enough to stand whole.
    const float under = SCREEN_FOOT_MARGIN - bubble->pictureOnScreen().getMinY();
    if (under > 0)
        bubble->setPositionY(position.y + under);
    bubble->doAutoFadeIn();
}

Sprite* showArrow(Sprite* arrow, Vec2 anchor, Vec2 position, Action* bounce) {
    arrow->setAnchorPoint(anchor);
    arrow->setPosition(position);
    arrow->setVisible(true);
    arrow->runAction(bounce);
    layer()->fadeInArrow(arrow, true);
    return arrow;
}

void dismiss(Handle<TutorialText>& bubble) {
    if (bubble) {
        bubble->doAutoFadeOut(true);
        bubble.reset();
    }
}

void dismiss(Handle<Sprite>& arrow) {
    if (arrow) {
        layer()->fadeOutArrow(arrow, false);
        arrow.reset();
    }
}

} // namespace LessonOverlay
