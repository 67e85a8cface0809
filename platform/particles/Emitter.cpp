/*
 * Gives birth to, moves and draws the particles of one emitter. emit() advances the clock and
 * calls spawn() for bursts and for the steady rate, moveParticles() ages, turns and removes
 * particles, and draw() hands the live ones to the kit as quads. Positions stay in the effect's
 * own space until draw() puts them through a placement. The clock, the next burst and the owed
 * fraction carry over between steps until restart() clears them.
 */
#include "particles/Emitter.h"

#include "particles/Kit.h"

#include <algorithm>
#include <limits>

namespace particles {

using namespace engine;

namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();

// The clamp comes first, since converting a float that does not fit a byte is undefined.
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * OPAQUE);
}

} // namespace

// The random generator is not seeded again, so a replay draws other values than the first run.
void Emitter::restart() {
    m_particles.clear();
    m_clock = 0;
    m_nextBurst = 0;
    m_owed = 0;
}

// The comparison is strict, so an emitter with no delay and duration 0 is not finished before its
// first step, when its burst is still to come.
bool Emitter::isFinished() const {
    return m_particles.empty() && m_definition->duration >= 0 && m_clock > m_definition->delay + m_definition->duration;
}

float Emitter::randomIn(Range range) {
    return std::lerp(range.least, range.greatest, std::uniform_real_distribution<float>()(m_random));
}

Vec2 Emitter::randomPointOfShape() {
    using Shape = EmitterDefinition::Shape;
    const Vec2 half = m_definition->extent / 2;
    Vec2 unit(randomIn({-1, 1}), randomIn({-1, 1}));
    if (m_definition->shape == Shape::Frame) {
        // Each side gets particles in proportion to its length.
        float& pinned = randomIn({0, half.x + half.y}) < half.x ? unit.y : unit.x;
        // With half sides 3 and 1 the draw falls below 3 three times in four and pins y, which
        // puts the particle on a horizontal side; the sign already drawn picks which one.
        pinned = std::copysign(1.f, pinned);
    } else if (m_definition->shape != Shape::Box) {
        // The square root spreads a disc's particles evenly over its area: the inner half of the
        // radius covers a quarter of it and gets the quarter of the draws below 0.25.
        const float radius = m_definition->shape == Shape::Ring ? 1 : std::sqrt(std::abs(unit.y));
        unit = Vec2(radius, 0).rotated(unit.x * PI);
    }
    return {unit.x * half.x, unit.y * half.y};
}

void Emitter::spawn(const AffineTransform& placement) {
    const EmitterDefinition& definition = *m_definition;
    const Vec2 position = randomPointOfShape();
    const float heading = randomIn(definition.direction) + (definition.outward ? position.angle() : 0);
    m_particles.push_back({placement, position, Vec2(randomIn(definition.speed), 0).rotated(heading), 0,
                           randomIn(definition.life), randomIn(definition.size), randomIn(definition.rotation),
                           randomIn(definition.spin)});
}

void Emitter::emit(const Step& step, int room) {
    const EmitterDefinition& definition = *m_definition;
    const double end = definition.duration < 0 ? NEVER : definition.duration;
    const double from = m_clock - definition.delay;
    const double to = from + step.seconds;
    m_clock += step.seconds;

    if (to >= m_nextBurst && m_nextBurst <= end) {
        m_nextBurst = definition.period > 0 ? m_nextBurst + definition.period : NEVER;
        for (int count = std::min(static_cast<int>(definition.burst), room); count > 0; --count, --room) {
            spawn(step.placement);
        }
    }

    // Only the part of the step inside the emitting time counts. At a rate of 100 and steps of
    // 0.016 s, 1.6 are owed: one is born and 0.6 carries over, then 2.2 makes two. Births that
    // find no room are dropped, not owed.
    m_owed += definition.rate * static_cast<float>(std::clamp(to, 0.0, end) - std::clamp(from, 0.0, end));
    const int due = static_cast<int>(m_owed);
    m_owed -= static_cast<float>(due);
    for (int born = 1; born <= std::min(due, room); ++born) {
        // Spread along the way the effect has come, so that a fast one leaves an unbroken trail.
        AffineTransform placement = step.placement;
        const Vec2 origin =
            step.previousOrigin.lerp({placement.tx, placement.ty}, static_cast<float>(born) / static_cast<float>(due));
        placement.tx = origin.x;
        placement.ty = origin.y;
        spawn(placement);
    }
}

void Emitter::moveParticles(float seconds) {
    // The exponential makes two half steps damp as much as one whole step.
    const float damping = std::exp(-m_definition->drag * seconds);
    const Vec2 turn = Vec2(1, 0).rotated(m_definition->swirl * seconds);
    const AffineTransform swirl{turn.x, turn.y, -turn.y, turn.x, 0, 0};
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = swirl.apply(particle.velocity * damping) + m_definition->gravity * seconds;
        particle.position = swirl.apply(particle.position) + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Emitter::draw(Kit& kit, const AffineTransform& placement, float sizeScale) const {
    const EmitterDefinition& definition = *m_definition;
    Texture* texture = m_frame->getTexture();
    const Rect texCoords = texture->texCoordsOf(m_frame->getRect());
    for (const Particle& particle : m_particles) {
        const AffineTransform& toWorld = definition.follows ? placement : particle.placementAtBirth;
        const float age = particle.age / particle.life;
        const float angle = Vec2(toWorld.a, toWorld.b).angle() + particle.rotation +
                            (definition.aligned ? particle.velocity.angle() : 0);
        const Vec2 radius = Vec2(particle.size * definition.growth.at(age) * sizeScale / 2, 0).rotated(angle);
        // Under premultiplied blending, colour without alpha adds light; so both kinds share one draw call.
        const float alpha = definition.alpha.at(age);
        // At an alpha of 0.5, additive 1 writes alpha 0 and additive 0 writes 0.5, with the same
        // colour.
        const Color4B color(toByte(definition.red.at(age) * alpha), toByte(definition.green.at(age) * alpha),
                            toByte(definition.blue.at(age) * alpha), toByte(alpha * (1 - definition.additive)));
        kit.addParticle(texture, texCoords, toWorld.apply(definition.offset + particle.position),
                        radius * definition.aspect, radius.perpendicular(), color);
    }
}

} // namespace particles
