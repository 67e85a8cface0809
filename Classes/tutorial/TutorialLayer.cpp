/*
 * Holds the shared tutorial overlay: one touch blocker and four arrows, built once in init and
 * kept in handles so that they outlive the steps that use them. Steps borrow an arrow, move or
 * animate it, even under another parent, and reset brings everything back to the starting state.
 * The static factories build bounce and fade actions with fixed tags, by which a running one can
 * be found on its node.
 */
#include "tutorial/TutorialLayer.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float BOUNCE_SECONDS = 1;
constexpr float FULL_FADE_SECONDS = 0.5f;
constexpr std::uint8_t FULL_OPACITY = 255;

} // namespace

TutorialLayer* TutorialLayer::create(ZVLayerType type) {
    return createWithType<TutorialLayer>(type);
}

bool TutorialLayer::init() {
    if (!ZVLayer::init())
        return false;
    m_blocker = TutorialLayerBlocker::create();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_tutorial.plist");
    m_arrows[Up] = Sprite::createWithSpriteFrameName("arrow_up.png");
    m_arrows[Down] = Sprite::createWithSpriteFrameName("arrow_down.png");
    m_arrows[Left] = Sprite::createWithSpriteFrameName("arrow_left.png");
    m_arrows[Right] = Sprite::createWithSpriteFrameName("arrow_right.png");
    attachTutorialElements();
    return true;
}

// The blocker goes in first, so the arrows are drawn above its shade. An arrow whose frame was not
// found is null and is passed over.
void TutorialLayer::attachTutorialElements() {
    addChild(m_blocker);
    for (Sprite* arrow : m_arrows) {
        if (!arrow)
            continue;
        arrow->setVisible(false);
        addChild(arrow);
    }
}

void TutorialLayer::reset() {
    // Arrows that a step has hung elsewhere come home first. Then all children go, the step's own
    // included, and the handles put the blocker and the arrows back.
    resetAllArrows();
    removeAllChildren();
    attachTutorialElements();
    m_blocker->reset();
}

bool TutorialLayer::dimsTheScreen() const {
    if (!m_blocker || !m_blocker->isVisible())
        return false;
    const Node* texture = m_blocker->getBlockingTexture();
    const Node* spotlight = m_blocker->getSpriteHole();
    return (texture && texture->isVisible()) || (spotlight && spotlight->isVisible());
}

Sprite* TutorialLayer::arrow(Direction direction, bool reset) {
    return reset ? resetArrow(m_arrows[direction]) : m_arrows[direction].get();
}

Sprite* TutorialLayer::resetArrow(Sprite* arrow) {
    if (!arrow)
        return nullptr;
    arrow->setVisible(false);
    arrow->setOpacity(FULL_OPACITY);
    arrow->setColor(Color3B::WHITE);
    arrow->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    arrow->setPosition(Vec2::ZERO);
    arrow->setGlobalZOrder(0);
    arrow->setRotation(0);
    arrow->setScale(1);
    arrow->stopAllActions();
    arrow->unscheduleAllCallbacks();
    if (arrow->getParent() != this) {
        arrow->removeFromParent();
        addChild(arrow);
    }
    return arrow;
}

void TutorialLayer::resetAllArrows() {
    for (Sprite* arrow : m_arrows)
        resetArrow(arrow);
}

Action* TutorialLayer::getHorizBounce() const {
    return createCustomHorizBounce(BOUNCE_DISTANCE, BOUNCE_SECONDS);
}

Action* TutorialLayer::getVertBounce() const {
    return createCustomVertBounce(BOUNCE_DISTANCE, BOUNCE_SECONDS);
}

Action* TutorialLayer::createBounceAction(bool horizontal, float distance, float period) {
    const Vec2 swing = horizontal ? Vec2(distance, 0) : Vec2(0, distance);
    // The two halves cancel out, so repeating never drifts: with distance 10 and period 1 the node
    // moves 10 left or down in half a second, then 10 back.
    auto* bounce = Sequence::create(MoveBy::create(period / 2, -swing), MoveBy::create(period / 2, swing));
    return tagged(RepeatForever::create(bounce), BOUNCE_TAG);
}

Action* TutorialLayer::createCustomHorizBounce(float distance, float period) {
    return createBounceAction(true, distance, period);
}

Action* TutorialLayer::createCustomVertBounce(float distance, float period) {
    return createBounceAction(false, distance, period);
}

Action* TutorialLayer::createFadeAction(bool fadeIn, float duration, const Callback& done) {
    // Without a callback the sequence simply ends after the fade. Show must precede a fade-in, or
    // a hidden node would stay unseen; Hide must follow a fade-out, or it would cut the fade
    // short.
    CallFunc* last = done ? CallFunc::create(done) : nullptr;
    if (fadeIn)
        return tagged(Sequence::create(Show::create(), FadeIn::create(duration), last), FADE_IN_TAG);
    return tagged(Sequence::create(FadeOut::create(duration), Hide::create(), last), FADE_OUT_TAG);
}

Action* TutorialLayer::createFadeIn(float duration, const Callback& done) {
    return createFadeAction(true, duration, done);
}

Action* TutorialLayer::createFadeOut(float duration, const Callback& done) {
    return createFadeAction(false, duration, done);
}

void TutorialLayer::fadeInArrow(Sprite* arrow, bool fromTransparent) {
    if (!arrow)
        return;
    if (fromTransparent)
        arrow->setOpacity(0);
    // The time shrinks with the opacity still to gain, which keeps the speed constant: from 51 it
    // takes 0.5 * 204 / 255 = 0.4 seconds.
    arrow->runAction(createFadeIn(FULL_FADE_SECONDS * (FULL_OPACITY - arrow->getOpacity()) / FULL_OPACITY));
}

void TutorialLayer::fadeOutArrow(Sprite* arrow, bool fromOpaque, const Callback& done) {
    if (!arrow)
        return;
    if (fromOpaque)
        arrow->setOpacity(FULL_OPACITY);
    arrow->runAction(createFadeOut(FULL_FADE_SECONDS * arrow->getOpacity() / FULL_OPACITY,
                                   [arrow, done] { fadedArrowOut(arrow, done); }));
}

void TutorialLayer::fadedArrowOut(Sprite* arrow, const Callback& done) {
    if (!arrow)
        return;
    // Stopping comes before the callback, so actions that the callback starts on the arrow
    // survive.
    arrow->stopAllActions();
    if (done)
        done();
}
