#pragma once

#include <memory>
#include <string>
#include <vector>

namespace particles {

class Effect;
class Kit;

/// A share of the kit's particles, and the effects that draw on it. It must outlive them.
class System {
public:
    /// Null when the kit has no room for another system of that size. One of size 0 shows nothing.
    static std::unique_ptr<System> create(Kit& kit, std::string name, int maxParticles);
    System(Kit& kit, std::string name, int maxParticles);
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    ~System();

    const std::string& getName() const { return m_name; }
    int getMaxParticleCount() const { return m_maxParticles; }
    int getLiveParticleCount() const;

    /// Advances the effects, by 0 too, and draws them. Call it between the kit's `beginRender` and `endRender`.
    void update(float seconds);

private:
    friend class Effect;

    Kit& m_kit;
    std::string m_name;
    int m_maxParticles;
    std::vector<Effect*> m_effects;
};

} // namespace particles
