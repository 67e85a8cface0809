#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace particles {

/// A value drawn anew for each particle.
struct Range {
    float least = 0;
    float greatest = 0;
};

/// Values spread evenly over a particle's life; never empty.
struct Curve {
    std::vector<float> keys;

    float at(float age) const;
};

/// One source of particles. Lengths are kit units, angles radians counter-clockwise, times seconds.
struct EmitterDefinition {
    enum class Shape : std::uint32_t { Box, Frame, Disc, Ring };

    std::string frame;
    Shape shape = Shape::Box;
    /// The direction counts from the line leading from the emitter's centre to the particle.
    bool outward = false;
    /// Particles move with the effect instead of staying where they were born.
    bool follows = false;
    /// Particles point along their motion.
    bool aligned = false;

    float delay = 0;
    /// How long it emits; negative for ever.
    float duration = 0;
    float rate = 0;
    float burst = 0;
    /// Between bursts; 0 for a single one.
    float period = 0;

    engine::Vec2 offset;
    engine::Vec2 extent;
    engine::Vec2 gravity;
    float drag = 0;
    /// Turns the particles about the place they were emitted from, per second.
    float swirl = 0;
    /// Width over height.
    float aspect = 1;
    /// 1 adds light, 0 covers what is behind.
    float additive = 1;

    Range life, speed, direction, size, rotation, spin;
    Curve growth, alpha, red, green, blue;
};

/// The contents of a ".psb" file, whose layout docs/particles.md gives.
struct EffectDefinition {
    std::string sheet;
    std::vector<EmitterDefinition> emitters;

    /// Nothing for bytes that are cut short or corrupt.
    static std::optional<EffectDefinition> parse(std::string_view bytes);
};

} // namespace particles
