/*
 * Runs the icon of a social gate: it passes touches on to a callback, burns fire at its anchors on
 * demand and shows portraits of those who sent keys. setupIcon puts it in its starting state, with
 * particles off, and stores the gate id, zone and callback. Fires are held weakly, so the scene
 * tree owns them and toggleParticles copes with ones that are gone.
 */
#include "social/screens/SocialGateIcon.h"

#include "shell/effects/ZVParticleNode.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "social/screens/SocialArt.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

const Vec2 FIRE_OFFSET(120, 130);

} // namespace

SocialGateIcon* SocialGateIcon::createCCB() {
    return loadScene<SocialGateIcon>("SocialGateIcon.ccbi");
}

bool SocialGateIcon::init() {
    SocialArt::loadAtlases();
    return Node::init();
}

void SocialGateIcon::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_gateLocked->setSwallowsTouches(false);
    m_gateLocked->setCannotHighlightAfterExit(true);
    m_gateLocked->finalize();
    Utils::recursiveSetCascadeOpacity(this, true);
}

void SocialGateIcon::setupIcon(const std::string& gateId, int blockingZoneId, const TouchCallback& callback) {
    m_gateId = gateId;
    m_blockingZoneId = blockingZoneId;
    m_touchCallback = callback;
    toggleParticles(false);
    displayUnlocked(false);
    m_gateLocked->setTouchEnabled(true);
}

void SocialGateIcon::buttonPressed(Ref* /*sender*/, ControlEvent event) {
    if (m_touchCallback) {
        m_touchCallback(this, event);
    }
}

void SocialGateIcon::toggleParticles(bool on) {
    // Stores the new state and compares the old, so repeated calls don't add a second set of
    // fires.
    if (std::exchange(m_particlesOn, on) == on) {
        return;
    }
    if (!on) {
        // The exchange empties m_particles, so the next switching-on starts with a fresh list.
        for (const WeakHandle<Node>& particles : std::exchange(m_particles, {})) {
            if (const Handle<Node> fire = particles.lock()) {
                fire->removeFromParent();
            }
        }
        return;
    }
    for (const Node* anchor : m_particleAnchors) {
        if (Node* fire = ZVParticleNode::createWithEffect("ZV_SocialGate_Fire_01")) {
            fire->setPosition(anchor->getPosition() + FIRE_OFFSET);
            m_particles.emplace_back(fire);
            addChild(fire);
        }
    }
}

void SocialGateIcon::setFBProfileImgWhoSentKey() {
    const std::vector<FBBasicUserData> senders = currentGateKeySenders();
    // Stops at the shorter list: extra senders get no picture, and extra icons keep what they
    // show.
    for (std::size_t i = 0; i < std::min(senders.size(), m_fbIcons.size()); ++i) {
        SocialArt::fitInto(m_fbIcons[i], SocialArt::createPortrait(senders[i].pictureUrl));
    }
}
