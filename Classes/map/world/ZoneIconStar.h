/*
 * Holds a star's two sprites and its flash and shimmer effects, and gives out the effects'
 * duration so that callers can time other things by it.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "shell/scenes/GenericCCB.h"

/// One of the three stars on a zone icon.
class ZoneIconStar : public engine::Node, public GenericCCB {
public:
    static ZoneIconStar* create() { return engine::createObject<ZoneIconStar>(); }
    // The same constant that play hands to FlipBook, without the delay given to playFlashAnim.
    static constexpr float getFlashAnimDuration() { return ANIMATION_TIME; }
    static constexpr float getShimmerAnimDuration() { return ANIMATION_TIME; }

    void toggleFilled(bool filled);
    /// The star is filled when the flash ends.
    void playFlashAnim(float delay);
    void playShimmerAnim(float delay);
    // Removes the node in m_flash, so playFlashAnim has to have set it first.
    void flashAnimDone();
    void shimmerAnimDone();

private:
    static constexpr float ANIMATION_TIME = 0.25f;

    engine::Node* play(const std::string& sheet, const engine::Vec2& position, float delay, int tag,
                       void (ZoneIconStar::*done)());

    engine::WeakHandle<engine::Node> m_flash;
    engine::WeakHandle<engine::Node> m_shimmer;
    GenericCCBData<engine::Sprite> m_starEmpty{this, "m_starEmpty"};
    GenericCCBData<engine::Sprite> m_starFull{this, "m_starFull"};
};
