/*
 * Plays one effect. Loading makes emitters from a definition and enters the effect in its system's
 * list, advancing moves and emits particles in short steps, and drawing hands each emitter the
 * current placement. The list holds the effect's address, so the effect leaves it before it is
 * destroyed or loaded again.
 */
#include "particles/Effect.h"

#include "engine/render/SpriteFrameCache.h"
#include "particles/Kit.h"
#include "particles/System.h"
#include "system/Chance.h"

#include <algorithm>

namespace particles {

using namespace engine;

namespace {

constexpr float LONGEST_STEP = 1.f / 30;
/// An effect that was not drawn for longer than this looks the same as after this time.
constexpr float LONGEST_CATCH_UP = 20;

} // namespace

Effect::~Effect() {
    leaveSystem();
}

void Effect::leaveSystem() {
    if (m_system) {
        std::erase(std::exchange(m_system, nullptr)->m_effects, this);
    }
    m_emitters.clear();
}

bool Effect::load(const std::string& name, System& system) {
    // Comes before anything can fail, so a failed load leaves no emitters and no system.
    leaveSystem();
    const EffectDefinition* definition = system.m_kit.load(name);
    if (!definition) {
        return false;
    }
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(definition->sheet);
    std::mt19937 seeds(sys::Chance::nextSeed());
    for (const EmitterDefinition& emitter : definition->emitters) {
        // An emitter whose frame is not found is left out, and the rest still play.
        if (SpriteFrame* frame = frames->getSpriteFrameByName(emitter.frame)) {
            m_emitters.emplace_back(emitter, frame, seeds());
        }
    }
    m_system = &system;
    system.m_effects.push_back(this);
    return true;
}

void Effect::restart() {
    std::ranges::for_each(m_emitters, &Emitter::restart);
    m_previousOrigin.reset();
}

bool Effect::isAlive() const {
    // With no emitters this is false, since all_of holds for an empty range.
    return !std::ranges::all_of(m_emitters, &Emitter::isFinished);
}

int Effect::getLiveParticleCount() const {
    int count = 0;
    for (const Emitter& emitter : m_emitters) {
        count += emitter.getLiveParticleCount();
    }
    return count;
}

AffineTransform Effect::placement() const {
    return {m_matrix[0], m_matrix[4], m_matrix[1], m_matrix[5], m_matrix[12], m_matrix[13]};
}

void Effect::advance(float seconds) {
    const float total = std::min(seconds * m_speed, LONGEST_CATCH_UP);
    // Written this way round to turn away NaN as well as zero, which would give no steps to divide
    // by.
    if (!(total > 0)) {
        return;
    }
    // For example, 0.05 seconds make 1.5 longest steps, rounded up to 2 steps of 0.025.
    const int steps = static_cast<int>(std::ceil(total / LONGEST_STEP));
    const Vec2 end(placement().tx, placement().ty);
    // The first advance after a restart has no previous origin and starts at the end point, so
    // nothing is strewn along the way from the old place.
    const Vec2 start = std::exchange(m_previousOrigin, end).value_or(end);
    Emitter::Step step{total / static_cast<float>(steps), placement(), start};

    for (int done = 1; done <= steps; ++done) {
        const Vec2 origin = start.lerp(end, static_cast<float>(done) / static_cast<float>(steps));
        step.placement.tx = origin.x;
        step.placement.ty = origin.y;
        for (Emitter& emitter : m_emitters) {
            emitter.moveParticles(step.seconds);
            if (!m_stopped) {
                // The room left is asked for again before each emitter, not once per step.
                emitter.emit(step, m_system->getMaxParticleCount() - m_system->getLiveParticleCount());
            }
        }
        step.previousOrigin = origin;
    }
}

void Effect::draw(Kit& kit) const {
    for (const Emitter& emitter : m_emitters) {
        emitter.draw(kit, placement(), m_scale);
    }
}

} // namespace particles
