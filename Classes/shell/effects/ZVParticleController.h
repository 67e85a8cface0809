#pragma once

/// Shares the particle budget between the effects.
class ZVParticleController {
public:
    ZVParticleController();
};
