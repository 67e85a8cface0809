/*
 * Attaches particle effects to named windows of the tray and takes them away again. The health,
 * shield and health chip methods only pick a front or back window name and hand it to the shared
 * add and stop methods. No list of effects is kept: the children of a window are the record, and
 * removal searches them by type. An effect without a duration stays until it is stopped or
 * destroyed.
 */
#include "battleui/tray/TrayUI.h"
#include "engine/Engine.h"
#include "shell/effects/ZVActions.h"
#include "shell/effects/ZVParticleEffectData.h"
#include "shell/effects/ZVParticleNode.h"

#include <cfloat>

using namespace engine;

namespace {

constexpr const char* HEALTH_FRONT = "m_foregroundHealthFXNode";
constexpr const char* HEALTH_BACK = "m_backgroundHealthFXNode";
constexpr const char* SHIELD_FRONT = "m_foregroundShieldFXNode";
constexpr const char* SHIELD_BACK = "m_backgroundShieldFXNode";
constexpr const char* CHIP_FRONT = "m_foregroundHealthChipFXNode";
constexpr const char* CHIP_BACK = "m_backgroundHealthChipFXNode";

constexpr int PARTICLE_TAG = 16;
constexpr float SETTLE_TIME = 2;

// Makes the effect inactive first and keeps its node for SETTLE_TIME, so that what is already on
// screen is not cut off.
FiniteTimeAction* dieDown() {
    return Sequence::create(ZVParticleActive::create(false), DelayTime::create(SETTLE_TIME), RemoveSelf::create());
}

} // namespace

void TrayUI::addParticleFX(const ZVParticleEffectData& effect, const std::string& window) {
    Node* holder = getRootNode(window);
    ZVParticleNode* particles = holder ? ZVParticleNode::createWithEffect(effect.name) : nullptr;
    if (!particles) {
        return;
    }
    particles->setTag(PARTICLE_TAG);
    // A duration of 5 removes the node after about 7 seconds: 5 active and 2 to settle. With a
    // zero or negative duration no action is started, and removeParticleFX relies on that.
    if (effect.duration >= FLT_EPSILON) {
        particles->runAction(Sequence::create(DelayTime::create(effect.duration), dieDown()));
    }
    holder->addChild(particles);
}

void TrayUI::doHealthParticleFX(const ZVParticleEffectData& effect, bool foreground) {
    addParticleFX(effect, foreground ? HEALTH_FRONT : HEALTH_BACK);
}

void TrayUI::doShieldParticleFX(const ZVParticleEffectData& effect, bool foreground) {
    addParticleFX(effect, foreground ? SHIELD_FRONT : SHIELD_BACK);
}

void TrayUI::doHealthChipParticleFX(const ZVParticleEffectData& effect, bool foreground) {
    addParticleFX(effect, foreground ? CHIP_FRONT : CHIP_BACK);
}

void TrayUI::removeParticleFX(const std::string& window, bool immediately) {
    const Node* holder = getRootNode(window);
    if (!holder) {
        return;
    }
    for (Node* child : holder->getChildren()) {
        if (!dynamic_cast<ZVParticleNode*>(child)) {
            continue;
        }
        if (immediately) {
            // A running action means that the node is already dying down or has a timed end, so a
            // gentle stop leaves it to finish by itself.
            child->removeFromParent();
        } else if (child->getNumberOfRunningActions() == 0) {
            child->runAction(dieDown());
        }
    }
}

void TrayUI::stopParticleFX(const char* frontWindow, bool foreground, const char* backWindow, bool background) {
    if (foreground) {
        removeParticleFX(frontWindow, false);
    }
    if (background) {
        removeParticleFX(backWindow, false);
    }
}

void TrayUI::stopHealthParticleFX(bool foreground, bool background) {
    stopParticleFX(HEALTH_FRONT, foreground, HEALTH_BACK, background);
}

void TrayUI::stopShieldParticleFX(bool foreground, bool background) {
    stopParticleFX(SHIELD_FRONT, foreground, SHIELD_BACK, background);
}

void TrayUI::stopHealthChipParticleFX(bool foreground, bool background) {
    stopParticleFX(CHIP_FRONT, foreground, CHIP_BACK, background);
}

void TrayUI::destroyParticleSystems() {
    // Skips the settling time, and takes timed effects too.
    for (const char* window : {HEALTH_FRONT, HEALTH_BACK, SHIELD_FRONT, SHIELD_BACK, CHIP_FRONT, CHIP_BACK}) {
        removeParticleFX(window, true);
    }
}
