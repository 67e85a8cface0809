/*
 * Builds the eased slides, tints and swells of HUD panels and starts them on a node under a tag,
 * so that a motion can first cancel its opposite.
 */
#include "map/hud/PanelMotion.h"

#include "engine/Engine.h"

using namespace engine;

namespace PanelMotion {

namespace {

constexpr float SLIDE_TIME = 0.4f;
constexpr float POP_TIME = 0.1f;
constexpr float POP_SCALE = 1.1f;

} // namespace

FiniteTimeAction* slideIn(const Vec2& to) {
    return EaseBackOut::create(MoveTo::create(SLIDE_TIME, to));
}

FiniteTimeAction* slideOut(const Vec2& to) {
    return EaseBackIn::create(MoveTo::create(SLIDE_TIME, to));
}

FiniteTimeAction* tint(const Color3B& color) {
    return TintTo::create(SLIDE_TIME, color);
}

// Grows to 1.1 and comes back to 1, within 0.2 seconds in all.
FiniteTimeAction* pop() {
    return Sequence::create(ScaleTo::create(POP_TIME, POP_SCALE), ScaleTo::create(POP_TIME, 1));
}

void replace(Node* node, Tag opposite, Tag tag, FiniteTimeAction* motion) {
    // Only the opposite tag is stopped here; other actions on the node run on.
    node->stopAllActionsByTag(opposite);
    node->runAction(tagged(motion, tag));
}

void ensure(Node* node, Tag opposite, Tag tag, FiniteTimeAction* motion) {
    replace(node, opposite, tag, node->getActionByTag(tag) ? nullptr : motion);
}

} // namespace PanelMotion
