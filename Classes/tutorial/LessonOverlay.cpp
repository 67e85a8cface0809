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

void setUpBlocker(bool enabled, TutorialLayerBlocker::ValidationFlags flags, bool showSpotlight) {
    TutorialLayerBlocker* blocker = layer()->getBlocker();
    blocker->setEnabled(enabled);
    blocker->getBlockingTexture()->setVisible(false);
    blocker->getSpriteHole()->setVisible(showSpotlight);
    blocker->setValidationFlags(flags);
}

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

void blockAllButRegions(bool showSpotlight) {
    setUpBlocker(true, TutorialLayerBlocker::VALIDATE_TEXTURE, showSpotlight);
    layer()->getBlocker()->setAlwaysCheckTexture(true);
}

void blockAllButSpotlight(const Rect& hole) {
    setUpBlocker(true, TutorialLayerBlocker::VALIDATE_HOLE, true);
    spotlight()->setHole(hole);
}

void releaseBlocker() {
    setUpBlocker(false, TutorialLayerBlocker::VALIDATE_NONE, false);
}

void showBubble(TutorialText* bubble, Vec2 position) {
    bubble->setPosition(position);
    layer()->addChild(bubble);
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
