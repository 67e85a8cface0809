#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

/// Builds actions that take only the share of their time that is left to do.
class ZVActions {
public:
    enum class FadeActionType { FadeIn = 0, FadeOut = 1, FadeOutAndHide = 2 };

    static engine::FiniteTimeAction* prepareProportionalFadeVisibilityAction(engine::Node* node, FadeActionType type,
                                                                             float fullDuration, std::uint8_t low,
                                                                             std::uint8_t high, int fadeInTag,
                                                                             int fadeOutTag);
    static bool runProportionalFadeVisibilityAction(engine::Node* node, FadeActionType type, float fullDuration,
                                                    std::uint8_t low, std::uint8_t high, int fadeInTag, int fadeOutTag);
};
