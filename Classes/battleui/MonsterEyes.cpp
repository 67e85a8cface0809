/*
 * Makes the glows of a pair of eyes swell and shrink in an endless loop, which can be started and
 * stopped by its tag.
 */
#include "battleui/MonsterEyes.h"

#include "engine/Engine.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"

using namespace engine;

namespace {

constexpr int PULSE_TAG = 17;
constexpr float PULSE_TIME = 0.415f;
constexpr float PULSE_SCALE = 1.05f;

} // namespace

MonsterEyes* MonsterEyes::createCCB(bool start) {
    auto* eyes = loadScene<MonsterEyes>("MonsterEyes.ccbi");
    if (eyes && start) {
        eyes->startAnimation();
    }
    return eyes;
}

void MonsterEyes::onNodeLoaded(Node*, NodeLoader*) {
    m_glows = {m_leftGlow, m_rightGlow};
    // A glow that the scene lacks is dropped here, so the loops below need no null check.
    std::erase(m_glows, nullptr);
    Utils::recursiveSetCascadeOpacity(this, true);
}

void MonsterEyes::startAnimation() {
    for (Sprite* glow : m_glows) {
        // A second start leaves a running pulse alone instead of stacking another on the same
        // scale.
        if (!glow->getActionByTag(PULSE_TAG)) {
            auto* pulse = Sequence::create(ScaleTo::create(PULSE_TIME, PULSE_SCALE), ScaleTo::create(PULSE_TIME, 1));
            glow->runAction(tagged(RepeatForever::create(pulse), PULSE_TAG));
        }
    }
}

void MonsterEyes::stopAnimation() {
    for (Sprite* glow : m_glows) {
        glow->stopActionByTag(PULSE_TAG);
    }
}
