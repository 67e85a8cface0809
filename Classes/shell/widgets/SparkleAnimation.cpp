/*
 * Builds a sprite and a 20-frame animation from a sprite sheet, ready for `start` to play once
 * `init` has succeeded.
 */
#include "shell/widgets/SparkleAnimation.h"

#include "engine/render/SpriteFrameCache.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"

using namespace engine;

namespace {

constexpr int FRAME_COUNT = 20;
constexpr int ANIMATION_TAG = 88;

SpriteFrame* sparkleFrame(int number) {
    // Number 1 gives "zone_sparkle_1.png"; the numbers have no leading zeros.
    return SpriteFrameCache::getInstance()->getSpriteFrameByName(
        ZVPrint::stringWithFormat("%s%d%s", "zone_sparkle_", number, ".png"));
}

} // namespace

bool SparkleAnimation::init() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/zone_sparkle.plist");
    SpriteFrame* first = sparkleFrame(1);
    if (!first || !initWithTexture(first->getTexture(), FRAME_COUNT)) {
        return false;
    }
    m_sprite = Sprite::createWithSpriteFrame(first);
    addChild(m_sprite);

    m_animation = Animation::create();
    for (int number = 1; number <= FRAME_COUNT; ++number) {
        m_animation->addSpriteFrame(sparkleFrame(number));
    }
    // The time is shared among the frames the animation holds, so the whole lasts `duration()`:
    // 0.83 / 20 = 0.0415 seconds each.
    m_animation->setDelayPerUnit(duration() / static_cast<float>(m_animation->getFrames().size()));
    // Comes after `addChild`, so that the sprite is reached too.
    Utils::recursiveSetCascadeOpacity(this, true);
    return true;
}

void SparkleAnimation::start() {
    m_sprite->runAction(tagged(Animate::create(m_animation), ANIMATION_TAG));
}
