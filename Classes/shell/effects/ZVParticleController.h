#pragma once

#include "particles/Kit.h"
#include "particles/System.h"
#include "shell/effects/ZVParticleCamera.h"

#include <memory>
#include <vector>

class ZVParticleNode;

/// Opens the particle kit and shares its fixed budget among the particle nodes. See `ZVApp::getParticleSystem`.
class ZVParticleController {
public:
    static constexpr int MAX_SYSTEMS = 200;
    static constexpr int PARTICLE_BUDGET = 16384;

    ZVParticleController() { init(); }
    bool init();

    /// As much of the request as is still free.
    int getMaxParticles(int requested) const;
    /// Allots the node its particles and, when it has none, a name. False when there are too many nodes.
    bool registerSystem(ZVParticleNode* node);
    void unregisterSystem(ZVParticleNode* node);
    particles::Kit& getKit() { return *m_kit; }

    void render(particles::System& system, float seconds, const ZVParticleCamera& camera);
    /// With the camera last used.
    void render(particles::System& system, float seconds);

private:
    std::vector<ZVParticleNode*> m_nodes;
    int m_allotted = 0;
    ZVParticleCamera m_camera;
    std::unique_ptr<particles::Kit> m_kit;
};
