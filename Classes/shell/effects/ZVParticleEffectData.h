#pragma once

#include <string>

/// A particle effect to play.
struct ZVParticleEffectData {
    std::string name;
    /// In seconds; 0 runs until it is stopped.
    float duration = 0.0f;
};
