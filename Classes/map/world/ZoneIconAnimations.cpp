// The one-shot animations of a zone icon: new stars, a cleared zone and a new zone.

#include "map/world/ZoneIcon.h"

#include "engine/Engine.h"
#include "map/world/FlipBook.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ZVGradientBM.h"

#include <utility>

using namespace engine;

namespace {

constexpr float FIRST_FLASH_DELAY = 0.6f;
constexpr float FLASH_INTERVAL = 0.2f;
constexpr float SHIMMER_INTERVAL = 0.1f;
constexpr float SHIMMER_TAIL = 0.2f;

constexpr int STARBURST_Z = -1;
constexpr float STARBURST_TIME = 1.5f;
constexpr float STARBURST_FADE_TIME = 0.2f;
constexpr float STARBURST_TURN = 230;
/// In widths of the icon, to either side.
constexpr float STARBURST_DRIFT = 0.2f;

constexpr int BANNER_Z = 20;
constexpr float BANNER_TEXT_SCALE = 0.45f;
constexpr float BANNER_DELAY = 0.5f;
constexpr float BANNER_ENTRY_TIME = 0.25f;
constexpr float BANNER_HOLD_TIME = 0.6f;
constexpr float BANNER_EXIT_SCALE = 0.6f;
const std::vector<Color3B> BANNER_COLORS = {{206, 155, 0}, {255, 255, 255}, {255, 255, 0}, {194, 142, 18}};
const std::vector<float> BANNER_STOPS = {0.28f, 0.45f, 0.5f, 0.7f};

constexpr float CLEARED_BANNER_RISE = 60;
constexpr float CLEARED_BANNER_SCALE = 1.5f;
constexpr float CLEARED_BANNER_EXIT_TIME = 0.25f;
constexpr float CLEARED_FADE_DELAY = 0.2f;
constexpr float CLEARED_FADE_TIME = 0.4f;

constexpr float NEW_BANNER_SCALE = 1.8f;
constexpr float NEW_BANNER_EXIT_TIME = 0.125f;
constexpr float NEW_STARS_DELAY = 0.85f;
constexpr float NEW_STARS_FADE_TIME = 0.4f;
constexpr float UNLOCK_FADE_DELAY = 0.1f;
constexpr float UNLOCK_FADE_TIME = 0.8f;
constexpr int SPARKLE_Z = 30;
constexpr float SPARKLE_DELAY = 0.05f;
const FlipBook SPARKLE{.name = "zone_sparkle", .count = 20, .duration = 0.83f, .tag = 88};

// The node turns transparent at once, so it can't be seen during the delay. Without a done action
// nothing follows the fade.
void fadeInAfter(Node* node, float delay, float duration, CallFunc* done = nullptr) {
    node->setOpacity(0);
    node->runAction(Sequence::create(DelayTime::create(delay), FadeIn::create(duration), done));
}

} // namespace

void ZoneIcon::finishAnimation() {
    // The temporary nodes go before the callback runs, because the callback may start the next
    // animation on this same icon, whose banner must not be swept away with the old one.
    for (Node* node : std::exchange(m_temporaryNodes, {})) {
        node->removeFromParent();
    }
    m_allStars = false;
    // The callback is moved out before it is called. WorldMap::nextStep() can start
    // playZoneCompleteAnim() from inside it, which stores a new callback; clearing the member
    // afterwards would lose that one and stall the flow.
    if (const AnimationCallback callback = std::exchange(m_animationCallback, nullptr)) {
        callback(false);
    }
}

void ZoneIcon::playStarFlashAnim(const std::vector<int>& states, const AnimationCallback& callback) {
    m_animationCallback = callback;
    m_allStars = true;
    // Empties the newly earned stars first, so that their flashes have something to fill.
    setStarIcons(states);
    float delay = FIRST_FLASH_DELAY;
    bool flashing = false;
    for (std::size_t i = 0; i < std::min(states.size(), m_stars.size()); ++i) {
        if (states[i] == JUST_EARNED) {
            m_stars[i]->playFlashAnim(delay);
            // New stars flash one after another: two of them start at 0.6 and 0.8 seconds, and the
            // delay ends at 1.0. The end of the flashes is counted from that last value, which
            // leaves 0.2 seconds to spare.
            delay += FLASH_INTERVAL;
            flashing = true;
        } else if (states[i] == NOT_EARNED) {
            // One star not yet earned is enough to rule out the starburst and the shimmer. Stars
            // from earlier visits don't, so the visit that completes the set gets both.
            m_allStars = false;
        }
    }
    if (!flashing) {
        // With nothing new, or an empty list, the callback runs before this method returns, so
        // callers must have their own state ready first.
        finishAnimation();
        return;
    }
    if (m_allStars) {
        playStarburstAnim();
    }
    scheduleOnce(&ZoneIcon::flashAnimDone, delay + ZoneIconStar::getFlashAnimDuration());
}

void ZoneIcon::flashAnimDone(float) {
    // m_allStars still holds what playStarFlashAnim() found, which is why finishAnimation() resets
    // it only at the very end.
    if (!m_allStars) {
        finishAnimation();
        return;
    }
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        m_stars[i]->playShimmerAnim(static_cast<float>(i) * SHIMMER_INTERVAL);
    }
    // The shimmers start 0.1 seconds apart, and the tail of 0.2 gives the star at index 2 time to
    // finish.
    scheduleOnce(&ZoneIcon::shimmerAnimDone, ZoneIconStar::getShimmerAnimDuration() + SHIMMER_TAIL);
}

void ZoneIcon::shimmerAnimDone(float) {
    finishAnimation();
}

void ZoneIcon::playStarburstAnim() {
    Sprite* burst = Sprite::createWithSpriteFrameName("zone_complete_starburst.png");
    // The burst is only decoration: without its frame the star animation goes on as timed by
    // playStarFlashAnim().
    if (!burst) {
        return;
    }
    const Vec2 drift(m_animatableNode->getContentSize().width * STARBURST_DRIFT, 0);
    burst->setPosition(centre() - drift);
    burst->setOpacity(0);
    addChild(burst, STARBURST_Z);
    // The fades and the pause add up to 0.2 + 1.1 + 0.2 = 1.5 seconds, the length of the turn and
    // drift below. That second sequence then removes the burst, so it isn't listed in
    // m_temporaryNodes.
    burst->runAction(Sequence::create(
        FadeIn::create(STARBURST_FADE_TIME), ZVAudioInstant::create("se_challenge_complete_2"),
        DelayTime::create(STARBURST_TIME - 2 * STARBURST_FADE_TIME), FadeOut::create(STARBURST_FADE_TIME)));
    burst->runAction(Sequence::create(Spawn::create(RotateBy::create(STARBURST_TIME, STARBURST_TURN),
                                                    MoveTo::create(STARBURST_TIME, centre() + drift)),
                                      RemoveSelf::create()));
}

// Two sequences run side by side on the banner, one for sound and opacity, one for scale. The
// shown method is called after 0.5 + 0.25 + 0.6 = 1.35 seconds, as the banner starts to leave, so
// the next effect overlaps its exit.
void ZoneIcon::showBanner(const std::string& text, const char* sound, const Vec2& position, float startScale,
                          float exitTime, void (ZoneIcon::*shown)()) {
    Node* banner = Node::create();
    // If the label can't be made, the empty banner still runs its actions. They carry the call to
    // shown, without which the animation would never finish.
    if (ZVGradientBM* label = ZVGradientBM::create(text, "textures/font_zerudar_80_2xStroke_fill.fnt",
                                                   "textures/font_zerudar_80_2xStroke_outline_bl.fnt")) {
        label->setScale(BANNER_TEXT_SCALE);
        label->setAlignment(TextHAlignment::Center);
        label->setUniformColors(BANNER_COLORS);
        label->setUniformSteps(BANNER_STOPS);
        banner->addChild(label);
    }
    // Applied after the label is added, since the fades act on the banner and must reach its
    // child.
    Utils::recursiveSetCascadeOpacity(banner, true);
    banner->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    banner->setPosition(position);
    banner->setOpacity(0);
    banner->setScale(startScale);
    addChild(banner, BANNER_Z);
    // The sequences only hide the banner; finishAnimation() removes it.
    m_temporaryNodes.emplace_back(banner);

    banner->runAction(Sequence::create(DelayTime::create(BANNER_DELAY), ZVAudioInstant::create(sound),
                                       FadeIn::create(BANNER_ENTRY_TIME), DelayTime::create(BANNER_HOLD_TIME),
                                       FadeOut::create(exitTime), Hide::create()));
    banner->runAction(Sequence::create(DelayTime::create(BANNER_DELAY), ScaleTo::create(BANNER_ENTRY_TIME, 1),
                                       DelayTime::create(BANNER_HOLD_TIME), CallFunc::create(this, shown),
                                       ScaleTo::create(exitTime, BANNER_EXIT_SCALE)));
}

Sprite* ZoneIcon::addOverlay(const char* frame) {
    Scale9Sprite* background = m_zoneButton->getBackgroundSpriteForState();
    Sprite* overlay = Sprite::create();
    overlay->setSpriteFrame(frame);
    overlay->setPosition(background->getContentSize() / 2);
    background->addChild(overlay);
    m_temporaryNodes.emplace_back(overlay);
    return overlay;
}

void ZoneIcon::playZoneCompleteAnim(const AnimationCallback& callback) {
    m_animationCallback = callback;
    // An icon 80 high puts the banner 40 + 60 = 100 above its centre.
    const Vec2 rise(0, m_animatableNode->getContentSize().height / 2 + CLEARED_BANNER_RISE);
    showBanner(ZVApp::stringForKey("monsters_defeated"), "se_all_monster_defeated", centre() + rise,
               CLEARED_BANNER_SCALE, CLEARED_BANNER_EXIT_TIME, &ZoneIcon::monstersDefeatedAnimDone);
}

void ZoneIcon::monstersDefeatedAnimDone() {
    fadeInAfter(addOverlay(CLEARED_FRAME), CLEARED_FADE_DELAY, CLEARED_FADE_TIME,
                CallFunc::create(this, &ZoneIcon::completedBgFadeAnimDone));
}

void ZoneIcon::completedBgFadeAnimDone() {
    // The real background changes while the overlay still covers it. finishAnimation() then
    // removes the overlay, and the old background doesn't show through in between.
    setBackground(CLEARED_FRAME);
    finishAnimation();
}

void ZoneIcon::playNewZoneAnim(const AnimationCallback& callback) {
    m_animationCallback = callback;
    showBanner(ZVApp::stringForKey("new_zone"), "se_newzone", centre(), NEW_BANNER_SCALE, NEW_BANNER_EXIT_TIME,
               &ZoneIcon::newZoneAnimDone);
    for (ZoneIconStar* star : m_stars) {
        // Undoes the hiding by setZoneIconLocked(). The stars are fully in after 0.85 + 0.4 = 1.25
        // seconds, just before the banner calls newZoneAnimDone() at 1.35.
        star->setVisible(true);
        star->toggleFilled(false);
        fadeInAfter(star, NEW_STARS_DELAY, NEW_STARS_FADE_TIME);
    }
}

void ZoneIcon::newZoneAnimDone() {
    // The button takes its enabled state now, with the lock overlay added below to cover the
    // change. Touch is turned off so that the zone can't be entered while the lock fades.
    m_zoneButton->setEnabled(true);
    m_zoneButton->setTouchEnabled(false);
    m_zoneButton->setSwallowsTouches(true);

    Node* sparkle = SPARKLE.play(SPARKLE_DELAY);
    sparkle->setPosition(centre());
    addChild(sparkle, SPARKLE_Z);
    // Removed by finishAnimation() after the fade of 0.1 + 0.8 = 0.9 seconds. By its constants the
    // sparkle needs 0.05 + 0.83 = 0.88, so a shorter fade would cut it off.
    m_temporaryNodes.emplace_back(sparkle);

    // The lock goes in first, so that the normal frame, added after it, fades in on top and covers
    // it.
    addOverlay("worldmap_node_lock.png");
    fadeInAfter(addOverlay(NORMAL_FRAME), UNLOCK_FADE_DELAY, UNLOCK_FADE_TIME,
                CallFunc::create(this, &ZoneIcon::newZoneBgFadeAnimDone));
}

void ZoneIcon::newZoneBgFadeAnimDone() {
    m_zoneButton->setEnabled(true);
    styleTitle(true);
    finishAnimation();
}
