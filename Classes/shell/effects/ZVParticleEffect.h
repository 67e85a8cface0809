#pragma once

#include "particles/Effect.h"

#include <memory>
#include <string>

class ZVParticleNode;

/// One named effect ("particles/NAME.psb") of a `ZVParticleNode`, which owns it.
class ZVParticleEffect {
public:
    /// Not yet registered. Null while particles are disabled.
    static std::unique_ptr<ZVParticleEffect> create(const char* name);
    /// Registered with the node and appended to it, even when the file cannot be loaded. Null while disabled.
    static ZVParticleEffect* create(ZVParticleNode* node, const char* name);

    explicit ZVParticleEffect(std::string name) : m_name(std::move(name)) {}
    virtual ~ZVParticleEffect() = default;

    bool registerWithNode(ZVParticleNode* node);
    const std::string& getName() const { return m_name; }
    particles::Effect* getParticleEffect() { return &m_effect; }

    /// In design units. These move only an effect that is alive.
    void setPosition(float x, float y);
    void setOffsetPosition(float x, float y);
    void updateTransform(float a, float b, float c, float d, float tx, float ty);
    /// Kit units per design unit.
    void setPositionScalar(float scalar) { m_positionScalar = scalar; }

    /// An inactive effect emits nothing.
    void setActive(bool active);
    bool getIsActive() const { return m_active; }
    void restartEffect() { m_effect.restart(); }
    /// The restart that every effect gets when it is first rendered.
    void restartIfPending();
    bool isAlive() const { return m_effect.isAlive(); }
    int getNumParticlesAlive() const { return m_effect.getLiveParticleCount(); }

    float getEffectScale() const { return m_effect.getScale(); }
    void setEffectScale(float scale) { m_effect.setScale(scale); }
    void setEffectSpeed(float speed) { m_effect.setSpeed(speed); }

private:
    void placeAt(engine::Vec2 origin);

    std::string m_name;
    bool m_restartPending = true;
    float m_positionScalar = 1;
    engine::Vec2 m_position;
    engine::Vec2 m_offset;
    bool m_active = true;
    particles::Effect m_effect;
};
