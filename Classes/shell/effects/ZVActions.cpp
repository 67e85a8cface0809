/*
 * Builds fades, scalings and moves whose time is the full duration scaled by the share of the way
 * still to go, which shareOf() works out. The generate methods build the actions, the prepare
 * method first stops the opposite fade, and the run methods also start the result on the node.
 * Tags link one call to the next: an action found under its own tag usually turns a new request
 * down, while one under the opposite tag is stopped to make way.
 */
#include "shell/effects/ZVActions.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/LookActions.h"
#include "engine/actions/TransformActions.h"

#include <limits>

using namespace engine;

namespace {

/// A full way of no length takes no time.
float shareOf(float fullDuration, float remaining, float fullWay) {
    // The sign of the remaining way is dropped, but fullWay has to be positive for a positive
    // time. With a full duration of 2, a way of 51 out of 255 takes 51 / 255 * 2 = 0.4.
    return fullWay == 0 ? 0 : std::abs(remaining) / fullWay * fullDuration;
}

FadeTo* proportionalFade(const Node& node, std::uint8_t goal, float fullDuration, int span) {
    // The subtraction is done in int, so a fade down gives a negative difference instead of
    // wrapping round as a byte would.
    return FadeTo::create(shareOf(fullDuration, static_cast<float>(goal - node.getOpacity()), static_cast<float>(span)),
                          goal);
}

} // namespace

ActionVector ZVActions::generateProportionalFadeVisibilityActionList(Node* node, FadeActionType type,
                                                                     float fullDuration, std::uint8_t hidden,
                                                                     std::uint8_t shown, int tag) {
    if (!node) {
        return {};
    }
    const bool alreadyFading = node->getActionByTag(tag) != nullptr;
    switch (type) {
    case FadeActionType::FadeIn:
        // An invisible node at the shown opacity does not count as finished: it still gets Show,
        // followed by a fade that takes no time.
        if (alreadyFading || (node->isVisible() && node->getOpacity() == shown)) {
            return {};
        }
        return {Show::create(), proportionalFade(*node, shown, fullDuration, shown - hidden)};
    case FadeActionType::FadeOut:
    case FadeActionType::FadeOutAndHide:
        // An invisible node has nothing to fade, so its opacity jumps straight to hidden and a
        // later fade in can start from there. This test comes before the tag check, so the jump is
        // given even while a fade with this tag runs.
        if (!node->isVisible()) {
            return {ZVOpacityInstant::create(hidden)};
        }
        if (alreadyFading) {
            return {};
        }
        ActionVector steps{proportionalFade(*node, hidden, fullDuration, shown - hidden)};
        // Hide follows only a fade that ends fully transparent. With hidden at 80 the node can
        // still be seen at the end, so it stays visible.
        if (type == FadeActionType::FadeOutAndHide && hidden == 0) {
            steps.push_back(Hide::create());
        }
        return steps;
    }
    return {};
}

FiniteTimeAction* ZVActions::generateProportionalFadeVisibilityAction(Node* node, FadeActionType type,
                                                                      float fullDuration, std::uint8_t hidden,
                                                                      std::uint8_t shown, int tag) {
    const ActionVector steps =
        generateProportionalFadeVisibilityActionList(node, type, fullDuration, hidden, shown, tag);
    // The tag goes on the whole sequence, so that a later call can find or stop the fade together
    // with its Show or Hide.
    return steps.empty() ? nullptr : tagged(Sequence::create(steps), tag);
}

FiniteTimeAction* ZVActions::prepareProportionalFadeVisibilityAction(Node* node, FadeActionType type,
                                                                     float fullDuration, std::uint8_t hidden,
                                                                     std::uint8_t shown, int fadeInTag,
                                                                     int fadeOutTag) {
    const bool in = type == FadeActionType::FadeIn;
    const bool out = type == FadeActionType::FadeOut || type == FadeActionType::FadeOutAndHide;
    if (!node || !(in || out)) {
        return nullptr;
    }
    // Two fades left running would both write the opacity. The new fade is measured from the
    // opacity the node has now: at 102 on the way from 0 to 255, turning back takes 102 / 255 =
    // 0.4 of the full duration.
    node->stopActionByTag(in ? fadeOutTag : fadeInTag);
    return generateProportionalFadeVisibilityAction(node, type, fullDuration, hidden, shown,
                                                    in ? fadeInTag : fadeOutTag);
}

bool ZVActions::runProportionalFadeVisibilityAction(Node* node, FadeActionType type, float fullDuration,
                                                    std::uint8_t hidden, std::uint8_t shown, int fadeInTag,
                                                    int fadeOutTag) {
    Action* fade =
        prepareProportionalFadeVisibilityAction(node, type, fullDuration, hidden, shown, fadeInTag, fadeOutTag);
    return fade && node->runAction(fade);
}

FiniteTimeAction* ZVActions::generateProportionalScalingAction(Node* node, bool up, float fullDuration, float small,
                                                               float large, int tag) {
    if (!node || node->getActionByTag(tag)) {
        return nullptr;
    }
    const float goal = up ? large : small;
    const float remaining = goal - node->getScale();
    // min() is the smallest normal float, about 1e-38, so this is practically a test for equality:
    // a scale off by 0.001 still gets a timed scaling. A node at its goal gets an instant action
    // here, not null.
    if (std::abs(remaining) <= std::numeric_limits<float>::min()) {
        return tagged(ZVScaleInstant::create(goal), tag);
    }
    // Going up from 1.5 with small at 1 and large at 2 leaves 0.5 of a range of 1, so it takes
    // half the full duration.
    return tagged(ScaleTo::create(shareOf(fullDuration, remaining, large - small), goal), tag);
}

bool ZVActions::runProportionalScalingAction(Node* node, bool up, float fullDuration, float small, float large,
                                             int upTag, int downTag) {
    if (!node) {
        return false;
    }
    node->stopActionByTag(up ? downTag : upTag);
    return node->runAction(
        generateProportionalScalingAction(node, up, fullDuration, small, large, up ? upTag : downTag));
}

FiniteTimeAction* ZVActions::generateProportionalMoveAction(Node* node, const Vec2& destination, const Vec2& fullTravel,
                                                            float fullDuration, int tag) {
    if (!node || node->getActionByTag(tag)) {
        return nullptr;
    }
    const Vec2 remaining = node->getPosition() - destination;
    // Squares make the time shrink faster than the way: with 50 of 100 left it is 2500 / 10000, a
    // quarter of the full duration and not half.
    return MoveTo::create(shareOf(fullDuration, remaining.lengthSquared(), fullTravel.lengthSquared()), destination);
}
