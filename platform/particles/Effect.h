#pragma once

#include "particles/Camera.h"
#include "particles/Emitter.h"

#include <optional>
#include <string>
#include <vector>

namespace particles {

class System;

/// One playing copy of an effect file. Until `load` succeeds it is dead, and every call is harmless.
class Effect {
public:
    Effect() = default;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;
    ~Effect();

    /// Loads the named effect and joins the system.
    bool load(const std::string& name, System& system);

    /// Written in place. It turns and stretches where particles go, not their size: (x, y) lands at
    /// (m[0] x + m[1] y + m[12], m[4] x + m[5] y + m[13]).
    Matrix4& matrix() { return m_matrix; }
    /// Scales the particles' size.
    void setScale(float scale) { m_scale = scale; }
    float getScale() const { return m_scale; }
    void setSpeed(float speed) { m_speed = speed; }
    /// A stopped effect emits nothing and its clock stands still; the particles it has live out their lives.
    void setStopped(bool stopped) { m_stopped = stopped; }

    /// Drops the live particles and begins again.
    void restart();
    /// While it has particles or will still emit some.
    bool isAlive() const;
    int getLiveParticleCount() const;

private:
    friend class System;

    engine::AffineTransform placement() const;
    void advance(float seconds);
    void draw(Kit& kit) const;
    void leaveSystem();

    System* m_system = nullptr;
    std::vector<Emitter> m_emitters;
    Matrix4 m_matrix = IDENTITY;
    std::optional<engine::Vec2> m_previousOrigin;
    float m_scale = 1;
    float m_speed = 1;
    bool m_stopped = false;
};

} // namespace particles
