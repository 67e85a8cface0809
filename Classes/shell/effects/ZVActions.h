#pragma once

// This header also brings in all of the game's own actions.
#include "engine/actions/CompositeActions.h"
#include "shell/effects/ZVCreeper.h"
#include "shell/effects/ZVCustomEases.h"
#include "shell/effects/ZVInstantActions.h"
#include "shell/effects/ZVLabelActions.h"
#include "shell/effects/ZVSpriteActions.h"

/// Builds fades, scalings and moves that last in proportion to the way still to go, so that an interrupted one turns
/// back in no more time than it needs. They give null or false for a null node, for an action with the same tag that
/// already runs, and when there is nothing to do.
class ZVActions {
public:
    enum class FadeActionType : int { FadeIn = 0, FadeOut = 1, FadeOutAndHide = 2 };

    static constexpr int NO_TAG = -1;

    /// `hidden` and `shown` are the opacities at the two ends of a full fade.
    static engine::ActionVector generateProportionalFadeVisibilityActionList(engine::Node* node, FadeActionType type,
                                                                             float fullDuration, std::uint8_t hidden,
                                                                             std::uint8_t shown, int tag = NO_TAG);
    static engine::FiniteTimeAction* generateProportionalFadeVisibilityAction(engine::Node* node, FadeActionType type,
                                                                              float fullDuration, std::uint8_t hidden,
                                                                              std::uint8_t shown, int tag = NO_TAG);
    /// Stops the opposite fade, and gives the action without running it.
    static engine::FiniteTimeAction* prepareProportionalFadeVisibilityAction(engine::Node* node, FadeActionType type,
                                                                             float fullDuration, std::uint8_t hidden,
                                                                             std::uint8_t shown, int fadeInTag,
                                                                             int fadeOutTag);
    static bool runProportionalFadeVisibilityAction(engine::Node* node, FadeActionType type, float fullDuration,
                                                    std::uint8_t hidden, std::uint8_t shown, int fadeInTag,
                                                    int fadeOutTag);

    /// Scales to `large` when `up`, else to `small`.
    static engine::FiniteTimeAction* generateProportionalScalingAction(engine::Node* node, bool up, float fullDuration,
                                                                       float small, float large, int tag = NO_TAG);
    static bool runProportionalScalingAction(engine::Node* node, bool up, float fullDuration, float small, float large,
                                             int upTag, int downTag);

    /// Lasts by the ratio of the squared lengths. The tag is only looked for: the move does not carry it.
    static engine::FiniteTimeAction* generateProportionalMoveAction(engine::Node* node, const engine::Vec2& destination,
                                                                    const engine::Vec2& fullTravel, float fullDuration,
                                                                    int tag = NO_TAG);
};
