/*
 * Plays the spinner's frames in a loop on a sprite inside its own batch node. The static methods
 * also supply the first frame and the spin to code that builds its own spinner, such as
 * LoadingLayer. The sprite holds at most one spin, found by SPIN_TAG.
 */
#include "shell/LoadingSpinner.h"

#include "engine/Engine.h"
#include "shell/util/Utils.h"

using namespace engine;

namespace {

constexpr int FRAME_COUNT = 9;
constexpr int CAPACITY = 15;
constexpr float SECONDS_PER_TURN = 0.7f;

// Adds the sheet before each lookup, so callers need not load it first.
SpriteFrame* frameAt(int index) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("textures/loading_spinner.plist");
    return frames->getSpriteFrameByName(Utils::stringWithFormat("spinner_frame%d.png", index));
}

} // namespace

LoadingSpinner* LoadingSpinner::create() {
    return createInit<LoadingSpinner>(firstFrame());
}

SpriteFrame* LoadingSpinner::firstFrame() {
    return frameAt(0);
}

Animate* LoadingSpinner::createSpin(float secondsPerTurn) {
    Animation* animation = Animation::create();
    for (int index = 0; index < FRAME_COUNT; ++index) {
        animation->addSpriteFrame(frameAt(index));
    }
    // One turn is shared evenly among the frames: 0.7 seconds over 9 frames shows each for about
    // 0.078 seconds.
    animation->setDelayPerUnit(secondsPerTurn / FRAME_COUNT);
    return Animate::create(animation);
}

bool LoadingSpinner::init(SpriteFrame* frame) {
    if (!frame || !initWithTexture(frame->getTexture(), CAPACITY)) {
        return false;
    }
    m_sprite = Sprite::createWithSpriteFrame(frame);
    addChild(m_sprite);
    // Held by a handle, so the spin outlives stopAnimation() and can be started again.
    m_spin = createSpin(SECONDS_PER_TURN);
    Utils::recursiveSetCascadeColor(this, true);
    Utils::recursiveSetCascadeOpacity(this, true);
    return true;
}

void LoadingSpinner::startAnimation() {
    if (!m_sprite->getActionByTag(SPIN_TAG)) {
        m_sprite->runAction(tagged(RepeatForever::create(m_spin), SPIN_TAG));
    }
}

void LoadingSpinner::stopAnimation() {
    m_sprite->stopActionByTag(SPIN_TAG);
}

void LoadingSpinner::pauseAnimation() {
    m_sprite->pause();
}

void LoadingSpinner::resumeAnimation() {
    m_sprite->resume();
    // Adds a spin only if none is there, so this also works after stopAnimation().
    startAnimation();
}
