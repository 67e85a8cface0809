/*
 * Books a share of the kit's limits for as long as a system lives, and steps and draws its
 * effects. create() tests the room, the constructor takes it and the destructor gives the same
 * amount back.
 */
#include "particles/System.h"

#include "particles/Effect.h"
#include "particles/Kit.h"

namespace particles {

std::unique_ptr<System> System::create(Kit& kit, std::string name, int maxParticles) {
    // The limit is tested by subtraction, as a sum with a huge maxParticles could overflow.
    const bool fits = kit.m_inUse.systems < kit.m_limits.systems && maxParticles >= 0 &&
                      maxParticles <= kit.m_limits.particles - kit.m_inUse.particles;
    return fits ? std::make_unique<System>(kit, std::move(name), maxParticles) : nullptr;
}

System::System(Kit& kit, std::string name, int maxParticles)
    : m_kit(kit), m_name(std::move(name)), m_maxParticles(maxParticles) {
    ++m_kit.m_inUse.systems;
    m_kit.m_inUse.particles += m_maxParticles;
}

System::~System() {
    --m_kit.m_inUse.systems;
    m_kit.m_inUse.particles -= m_maxParticles;
}

int System::getLiveParticleCount() const {
    int count = 0;
    for (const Effect* effect : m_effects) {
        count += effect->getLiveParticleCount();
    }
    return count;
}

void System::update(float seconds) {
    for (Effect* effect : m_effects) {
        effect->advance(seconds);
        effect->draw(m_kit);
    }
}

} // namespace particles
