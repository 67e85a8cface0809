/*
 * Sprays spinning chips along random arcs, with one sound for the whole burst. A caller can turn
 * damage into a chip count and pass it to spew, which creates all the chips at once and staggers
 * them by delay. The frames and the seeded generator come from init, so it must have succeeded
 * before a chip is launched. Each chip is a child that removes itself when its flight is over.
 */
#include "battleui/PokerChipFountain.h"

#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/effects/ZVActions.h"
#include "shell/util/ZVPrint.h"
#include "system/Chance.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* SOUND = "se_damage_coins";
constexpr int FRAME_COUNT = 11;
constexpr float SPIN_TIME = 0.3666667f;
constexpr int MOST_CHIPS = 100;
constexpr float CHIP_INTERVAL = 0.15f;
constexpr int SHORTEST_FLIGHT = 60;
constexpr int LONGEST_FLIGHT = 259;
constexpr float SECONDS_PER_UNIT = 0.006f;
/// The control points of a flight, as shares of its length.
constexpr float ARC_HEIGHT = 0.5f;
constexpr float ARC_START = 0.6f;
constexpr float ARC_END = 0.8f;
constexpr float REST_TIME = 0.5f;
constexpr float FADE_TIME = 0.5f;

} // namespace

// upper_bound looks for the first key strictly above the damage, so 9 gives 3 chips, 10 gives 8
// and 30 gives 15. Only the largest int finds no key and takes the fallback.
int PokerChipFountain::countForDamage(int damage) {
    const auto bound = CHIPS_SPEW_BOUNDS.upper_bound(damage);
    return bound == CHIPS_SPEW_BOUNDS.end() ? MAX_SPEW : bound->second;
}

bool PokerChipFountain::init() {
    if (!initWithFile("textures/poker_chip_fountain.png", MAX_SPEW)) {
        return false;
    }
    m_generator.seed(sys::Chance::nextSeed());
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("textures/poker_chip_fountain.plist");
    m_spinAnimation = Animation::create();
    for (int number = 1; number <= FRAME_COUNT; ++number) {
        m_spinAnimation->addSpriteFrame(
            frames->getSpriteFrameByName(ZVPrint::stringWithFormat("%03d_red_small.png", number)));
    }
    m_spinAnimation->setDelayPerUnit(SPIN_TIME / FRAME_COUNT);
    m_spinAnimation->setRestoreOriginalFrame(true);
    m_spinAnimation->setLoops(Animation::LOOP_FOREVER);
    return !m_spinAnimation->getFrames().empty();
}

void PokerChipFountain::spew(int count, int horizontal, int vertical) {
    count = std::clamp(count, 0, MOST_CHIPS);
    RUReredManager::getInstance()->play(SOUND);
    for (int index = 0; index < count; ++index) {
        const float delay = CHIP_INTERVAL * static_cast<float>(index);
        Node* chip = launchChip(delay, horizontal, vertical);
        // The last chip waits longest, 2.1 seconds for 15 chips, so the sound stops as it takes
        // off. The stop runs on the chip and is therefore held by pause as well.
        if (index == count - 1) {
            chip->runAction(Sequence::create(DelayTime::create(delay), ZVAudioInstant::createWithSFXStop(SOUND)));
        }
    }
}

Node* PokerChipFountain::launchChip(float delay, int horizontal, int vertical) {
    Sprite* chip = Sprite::createWithSpriteFrame(m_spinAnimation->getFrames().front());
    // Every chip exists from the start of the burst, so it stays hidden until its own delay has
    // passed.
    chip->setVisible(false);
    chip->setColor(m_chipColor);
    addChild(chip);

    const auto length = static_cast<float>(std::uniform_int_distribution(SHORTEST_FLIGHT, LONGEST_FLIGHT)(m_generator));
    const float across = length * static_cast<float>(horizontal);
    const float up = length * ARC_HEIGHT * static_cast<float>(vertical);
    // A length of 100 towards 1, 1 gives the end (100, 0) and the control points (60, 50) and (80,
    // 50), flown in 0.6 seconds.
    const BezierConfig flight{{across, 0}, {across * ARC_START, up}, {across * ARC_END, up}};
    // The spin loops forever and would never let the sequence go on, so it is started as a
    // separate action beside it.
    auto* spin = CallFuncN::create([spin = m_spinAnimation](Node* node) { node->runAction(Animate::create(spin)); });
    chip->runAction(Sequence::create(DelayTime::create(delay), spin, Show::create(),
                                     BezierBy::create(length * SECONDS_PER_UNIT, flight), DelayTime::create(REST_TIME),
                                     FadeOut::create(FADE_TIME), Hide::create(), RemoveSelf::create()));
    return chip;
}

void PokerChipFountain::pause() {
    Node::pause();
    std::ranges::for_each(getChildren(), &Node::pause);
}

void PokerChipFountain::resume() {
    Node::resume();
    std::ranges::for_each(getChildren(), &Node::resume);
}
