/*
 * Builds the floating-number animation by running a rise, a fade and a scale side by side in one
 * Spawn.
 */
#include "data/StatChangeDelegate.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

// Fade and scale each fill the 1.2 seconds of the rise: 0.2 + 0.6 + 0.4 and 0.4 + 0.5 + 0.3.
// Change one and the others must follow, or the parts end at different times.
constexpr float RISE_SECONDS = 1.2f;
constexpr float FADE_IN_SECONDS = 0.2f;
constexpr float OPAQUE_SECONDS = 0.6f;
constexpr float FADE_OUT_SECONDS = 0.4f;
constexpr float GROW_SECONDS = 0.4f;
constexpr float FULL_SIZE_SECONDS = 0.5f;
constexpr float SHRINK_SECONDS = 0.3f;
constexpr float EASE_RATE = 2.0f;

} // namespace

FiniteTimeAction* StatChangeDelegate::makeFadeAction() {
    // The zero-length fade makes the number transparent first, whatever opacity its node had.
    return Sequence::create(FadeTo::create(0.0f, 0), FadeTo::create(FADE_IN_SECONDS, OPAQUE),
                            DelayTime::create(OPAQUE_SECONDS), FadeTo::create(FADE_OUT_SECONDS, 0));
}

FiniteTimeAction* StatChangeDelegate::makeScaleAndHideAction() {
    return Sequence::create(Show::create(), EaseIn::create(ScaleTo::create(GROW_SECONDS, 1.0f), EASE_RATE),
                            DelayTime::create(FULL_SIZE_SECONDS),
                            EaseOut::create(ScaleTo::create(SHRINK_SECONDS, 0.0f), EASE_RATE), Hide::create());
}

FiniteTimeAction* StatChangeDelegate::createTextAction(Vec2 to) {
    auto* action = Spawn::create(MoveTo::create(RISE_SECONDS, to), makeFadeAction(), makeScaleAndHideAction());
    action->setTag(TEXT_ACTION_TAG);
    return action;
}
