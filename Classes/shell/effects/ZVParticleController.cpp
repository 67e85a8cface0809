/*
 * Shares out a fixed number of system slots and a particle budget among nodes, and renders systems
 * through one kit. Registering takes a share and unregistering returns it, so m_allotted follows
 * what the listed nodes hold. init() must come before render(), as it makes the kit.
 */
#include "shell/effects/ZVParticleController.h"

#include "shell/effects/ZVParticleNode.h"

#include <algorithm>
#include <limits>

namespace {

/// Counts every registration, skipping the highest value when it wraps.
unsigned nextSystemNumber() {
    static unsigned counter = 0;
    return std::exchange(counter, (counter + 1) % std::numeric_limits<unsigned>::max());
}

} // namespace

bool ZVParticleController::init() {
    if (!m_kit) {
        m_kit = std::make_unique<particles::Kit>(particles::Kit::Limits{MAX_SYSTEMS, PARTICLE_BUDGET}, m_camera);
    }
    return true;
}

int ZVParticleController::getMaxParticles(int requested) const {
    // With 300 left, a request for 500 gets 300. Once the budget is used up the answer is 0, and a
    // node can still register with that.
    return std::clamp(requested, 0, PARTICLE_BUDGET - m_allotted);
}

bool ZVParticleController::registerSystem(ZVParticleNode* node) {
    // Registering twice succeeds without taking a second share.
    if (std::ranges::find(m_nodes, node) != m_nodes.end()) {
        return true;
    }
    if (m_nodes.size() >= MAX_SYSTEMS) {
        return false;
    }
    m_nodes.push_back(node);
    node->m_allottedParticles = getMaxParticles(node->m_requestedParticles);
    m_allotted += node->m_allottedParticles;

    const unsigned number = nextSystemNumber();
    if (node->m_systemName.empty()) {
        node->m_systemName = std::to_string(number);
    }
    return true;
}

void ZVParticleController::unregisterSystem(ZVParticleNode* node) {
    // Only a node that was listed gives its share back, so a repeated call cannot lower m_allotted
    // twice.
    if (std::erase(m_nodes, node) > 0) {
        m_allotted -= node->m_allottedParticles;
    }
}

void ZVParticleController::render(particles::System& system, float seconds, const ZVParticleCamera& camera) {
    m_camera = camera;
    render(system, seconds);
}

void ZVParticleController::render(particles::System& system, float seconds) {
    m_kit->beginRender();
    system.update(seconds);
    m_kit->endRender();
}
