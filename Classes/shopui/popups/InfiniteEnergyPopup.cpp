/*
 * Sets up the texts, back button and particles that the infinite energy popups have in common. A
 * derived popup calls setupScene when its layout is loaded and end when it is done. The particle
 * node is kept from the one to the other so that it can be hidden before the result is reported.
 */
#include "shopui/popups/InfiniteEnergyPopup.h"

#include "engine/Engine.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/util/Utils.h"

using namespace engine;

namespace {

constexpr float PARTICLE_Y = 185;
constexpr float PARTICLE_DELAY = 0.5f;

} // namespace

void InfiniteEnergyPopup::setupScene(ZVControlButton* backButton, const std::string& header,
                                     const std::string& subHeader) {
    Utils::recursiveSetCascadeOpacity(this, true);
    getButtons().finalize();
    backButton->enableExitOnBackButton();
    m_headerLabel->setString(header);
    m_subHeaderLabel->setString(subHeader);
    m_subHeaderLabel->setAlignment(TextHAlignment::Center);
    createParticleEffect();
}

bool InfiniteEnergyPopup::setupPopup() {
    setEnabled(true);
    return true;
}

void InfiniteEnergyPopup::createParticleEffect() {
    m_particleNode = ZVParticleNode::createWithEffect("ZV_InfiniteEnergy_01", "infinite_energy_upsell");
    if (!m_particleNode) {
        // The popup works without its particles, and end() checks the pointer for this case.
        return;
    }
    m_particleNode->setPosition(0, PARTICLE_Y);
    addChild(m_particleNode);
    // Held back at first, the effects start half a second later through the action below.
    m_particleNode->setEffectsActive(false);
    m_particleNode->runAction(Sequence::create(
        DelayTime::create(PARTICLE_DELAY), CallFunc::create(m_particleNode, &ZVParticleNode::setEffectsActive, true)));
}

void InfiniteEnergyPopup::end() {
    if (m_particleNode) {
        m_particleNode->setVisible(false);
    }
    finish(ENDED);
}
