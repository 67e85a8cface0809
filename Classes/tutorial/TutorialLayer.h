#pragma once

#include "engine/scene/Sprite.h"
#include "shell/ZVLayer.h"
#include "tutorial/TutorialLayerBlocker.h"

#include <array>

/// The overlay between the HUD and the popups that holds the tutorial's touch blocker, arrows and speech bubbles. The
/// screens decide what it shows; every screen change resets it.
class TutorialLayer : public ZVLayer {
public:
    using Callback = std::function<void()>;

    static constexpr int BOUNCE_TAG = 9;
    /// How far the arrows swing.
    static constexpr float BOUNCE_DISTANCE = 10;
    static constexpr int FADE_IN_TAG = 10;
    static constexpr int FADE_OUT_TAG = 11;

    static TutorialLayer* create(ZVLayerType type);
    bool init() override;

    /// Removes all that a step has added. The blocker stays enabled or disabled, but blocks nothing.
    void reset();
    void attachTutorialElements();
    TutorialLayerBlocker* getBlocker() const { return m_blocker; }
    /// Whether the blocker dims the screen now, all over or round the spotlight.
    bool dimsTheScreen() const;

    engine::Sprite* getUpArrow(bool reset) { return arrow(Up, reset); }
    engine::Sprite* getDownArrow(bool reset) { return arrow(Down, reset); }
    engine::Sprite* getLeftArrow(bool reset) { return arrow(Left, reset); }
    engine::Sprite* getRightArrow(bool reset) { return arrow(Right, reset); }
    /// Hides the arrow, stills it and takes it back from wherever a step has put it.
    engine::Sprite* resetArrow(engine::Sprite* arrow);
    void resetAllArrows();

    /// A new action on every call.
    engine::Action* getHorizBounce() const;
    engine::Action* getVertBounce() const;
    static engine::Action* createBounceAction(bool horizontal, float distance, float period);
    static engine::Action* createCustomHorizBounce(float distance, float period);
    static engine::Action* createCustomVertBounce(float distance, float period);

    static engine::Action* createFadeAction(bool fadeIn, float duration, const Callback& done = {});
    static engine::Action* createFadeIn(float duration, const Callback& done = {});
    static engine::Action* createFadeOut(float duration, const Callback& done = {});
    void fadeInArrow(engine::Sprite* arrow, bool fromTransparent);
    /// The end of the fade also ends the bounce.
    void fadeOutArrow(engine::Sprite* arrow, bool fromOpaque, const Callback& done = {});
    static void fadedArrowOut(engine::Sprite* arrow, const Callback& done);

private:
    enum Direction { Up, Down, Left, Right, DIRECTION_COUNT };

    engine::Sprite* arrow(Direction direction, bool reset);

    engine::Handle<TutorialLayerBlocker> m_blocker;
    std::array<engine::Handle<engine::Sprite>, DIRECTION_COUNT> m_arrows;
};
