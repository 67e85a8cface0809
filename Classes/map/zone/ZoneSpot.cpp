/*
 * Gives a map spot its animated indicator, its hit test and its touch colour. createIndicator has
 * to run first, as the other methods use m_indicator without a check. The animation is kept as a
 * template, started from a clone at the first activation, and from then on only paused and
 * resumed.
 */
#include "map/zone/ZoneSpot.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/SpriteBatchNode.h"

using namespace engine;

namespace {

constexpr int INDICATOR_FRAMES = 10;
constexpr int INDICATOR_CAPACITY = 17;
constexpr int INDICATOR_TAG = 21;
constexpr int INDICATOR_Z = 4;
constexpr float INDICATOR_PERIOD = 0.7f;
constexpr float TOUCH_MARGIN = 10;
constexpr Color3B TOUCHED_COLOR{166, 166, 166};

SpriteFrame* indicatorFrame(int number) {
    return SpriteFrameCache::getInstance()->getSpriteFrameByName("frame" + std::to_string(number) + ".png");
}

} // namespace

void ZoneSpot::createIndicator(const Vec2& position, IndicatorLoop loop) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/spot_indicator.plist");
    std::vector<SpriteFrame*> frames;
    for (int number = 0; number < INDICATOR_FRAMES; ++number) {
        frames.push_back(indicatorFrame(number));
    }
    if (loop == IndicatorLoop::ThereAndBack) {
        // Runs from 8 down to 1, so that frames 9 and 0 are not shown twice in a row at the turns;
        // the loop then has 10 + 8 = 18 frames.
        for (int number = INDICATOR_FRAMES - 2; number > 0; --number) {
            frames.push_back(indicatorFrame(number));
        }
    }
    // The period covers the whole loop: 10 frames last 0.07 s each, 18 about 0.039 s.
    Animation* animation = Animation::createWithSpriteFrames(frames, INDICATOR_PERIOD / frames.size());
    m_indicatorAnimation = tagged(RepeatForever::create(Animate::create(animation)), INDICATOR_TAG);

    m_indicator = Sprite::createWithSpriteFrame(frames.front());
    m_indicator->setPosition(position);
    m_indicator->setVisible(false);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(m_indicator->getTexture(), INDICATOR_CAPACITY);
    batch->addChild(m_indicator);
    addChild(batch, INDICATOR_Z);
}

void ZoneSpot::toggleAccessibleDisplay(bool on) {
    m_indicator->setVisible(on);
    toggleAccessibleDisplayActive(on);
}

// Leaves the visibility alone; toggleAccessibleDisplay sets that.
void ZoneSpot::toggleAccessibleDisplayActive(bool active) {
    if (active == m_indicatorActive) {
        return;
    }
    m_indicatorActive = active;
    if (!active) {
        m_indicator->pause();
    } else if (m_indicatorStarted) {
        m_indicator->resume();
    } else {
        m_indicatorStarted = true;
        m_indicator->runAction(m_indicatorAnimation->clone());
    }
}

bool ZoneSpot::touchedInside(const Touch* touch) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    const Rect box = getShownImage()->getBoundingBox();
    const Size margin(TOUCH_MARGIN, TOUCH_MARGIN);
    // The image's box grows by 10 on every side, so one of 40 by 40 at (100, 100) takes touches
    // from 90 to 150; the indicator counts only while visible, and without a margin.
    const bool hit = Rect(box.origin - margin, box.size + margin * 2).containsPoint(point) ||
                     (m_indicator->isVisible() && m_indicator->getBoundingBox().containsPoint(point));
    updateColor(hit ? TOUCHED_COLOR : Color3B::WHITE);
    return hit;
}

void ZoneSpot::updateColor(const Color3B& color) {
    m_image->setColor(color);
    m_indicator->setColor(color);
}
