#pragma once

#include "shell/effects/ZVActions.h"

/// The fades of the pre-battle screen: one that is asked for turns back the opposite one.
namespace LoadoutFade {

inline constexpr int FADE_IN_TAG = 101;
inline constexpr int FADE_OUT_TAG = 100;

inline void run(engine::Node* node, bool in, float seconds, std::uint8_t hiddenOpacity = 0) {
    const auto type = in ? ZVActions::FadeActionType::FadeIn : ZVActions::FadeActionType::FadeOut;
    ZVActions::runProportionalFadeVisibilityAction(node, type, seconds, hiddenOpacity, engine::OPAQUE, FADE_IN_TAG,
                                                   FADE_OUT_TAG);
}

} // namespace LoadoutFade
