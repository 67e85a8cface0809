/*
 * Switches a star between its empty and full pictures and plays two short effects over it. Both
 * effects go through play, which adds a flip book as a child and passes on the method that removes
 * it at the end; the flash also leaves the star full.
 */
#include "map/world/ZoneIconStar.h"

#include "map/world/FlipBook.h"

using namespace engine;

namespace {

constexpr int FRAME_COUNT = 6;
constexpr int FLASH_TAG = 68;
constexpr int SHIMMER_TAG = 69;
constexpr Vec2 FLASH_OFFSET{-1, 1};
constexpr Vec2 SHIMMER_OFFSET{-10, -4};

} // namespace

void ZoneIconStar::toggleFilled(bool filled) {
    m_starEmpty->setVisible(!filled);
    m_starFull->setVisible(filled);
}

Node* ZoneIconStar::play(const std::string& sheet, const Vec2& position, float delay, int tag,
                         void (ZoneIconStar::*done)()) {
    Node* effect = FlipBook{sheet, FRAME_COUNT, ANIMATION_TIME, tag}.play(delay, CallFunc::create(this, done));
    effect->setPosition(position);
    addChild(effect);
    return effect;
}

void ZoneIconStar::playFlashAnim(float delay) {
    m_flash = play("star_flash", FLASH_OFFSET + m_starFull->getContentSize() / 2, delay, FLASH_TAG,
                   &ZoneIconStar::flashAnimDone);
}

void ZoneIconStar::playShimmerAnim(float delay) {
    m_shimmer = play("star_shimmer", SHIMMER_OFFSET + m_starEmpty->getContentSize() / 2, delay, SHIMMER_TAG,
                     &ZoneIconStar::shimmerAnimDone);
}

void ZoneIconStar::flashAnimDone() {
    removeChild(m_flash);
    // The empty picture keeps whatever visibility it had; toggleFilled is the call that sets both.
    m_starFull->setVisible(true);
}

void ZoneIconStar::shimmerAnimDone() {
    removeChild(m_shimmer);
}
