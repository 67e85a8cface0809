#pragma once

#include "engine/core/Handle.h"
#include "engine/render/SpriteFrame.h"
#include "particles/EffectDefinition.h"

#include <random>
#include <vector>

namespace particles {

class Kit;

/// One emitter of a playing effect, with its live particles.
class Emitter {
public:
    /// One step of an effect.
    struct Step {
        float seconds;
        /// Where the effect is at the end of the step, and where its origin was at the start.
        engine::AffineTransform placement;
        engine::Vec2 previousOrigin;
    };

    Emitter(const EmitterDefinition& definition, engine::SpriteFrame* frame, std::uint32_t seed)
        : m_definition(&definition), m_frame(frame), m_random(seed) {}

    void restart();
    bool isFinished() const;
    int getLiveParticleCount() const { return static_cast<int>(m_particles.size()); }

    void moveParticles(float seconds);
    /// Runs the emitter's clock, giving birth to at most `room` particles.
    void emit(const Step& step, int room);
    void draw(Kit& kit, const engine::AffineTransform& placement, float sizeScale) const;

private:
    /// Simulated in the effect's own space.
    struct Particle {
        engine::AffineTransform placementAtBirth;
        engine::Vec2 position;
        engine::Vec2 velocity;
        float age;
        float life;
        float size;
        float rotation;
        float spin;
    };

    float randomIn(Range range);
    engine::Vec2 randomPointOfShape();
    void spawn(const engine::AffineTransform& placement);

    const EmitterDefinition* m_definition;
    engine::Handle<engine::SpriteFrame> m_frame;
    std::minstd_rand m_random;
    std::vector<Particle> m_particles;
    double m_clock = 0;
    double m_nextBurst = 0;
    /// The fraction of a particle that the rate has already paid for.
    float m_owed = 0;
};

} // namespace particles
