#pragma once

#include "engine/render/RenderTypes.h"
#include "particles/Camera.h"
#include "particles/EffectDefinition.h"

#include <map>
#include <vector>

namespace particles {

/// Loads effect files and draws particles. It must outlive its systems. Engine thread only.
class Kit {
public:
    struct Limits {
        int systems = 0;
        int particles = 0;
    };

    /// The camera is read at each `beginRender`.
    Kit(Limits limits, const Camera& camera) : m_limits(limits), m_camera(camera) {}

    /// Reads "particles/NAME.psb" once. Null, and reported, when it is missing or corrupt.
    const EffectDefinition* load(const std::string& name);

    /// Systems are updated between these two, inside a render command.
    void beginRender();
    void endRender();
    /// A particle whose half width and half height, in kit units, are the two vectors.
    void addParticle(engine::Texture* texture, const engine::Rect& texCoords, engine::Vec2 centre, engine::Vec2 across,
                     engine::Vec2 up, engine::Color4B color);

private:
    friend class System;

    void flush();

    Limits m_limits;
    Limits m_inUse;
    const Camera& m_camera;
    std::map<std::string, EffectDefinition> m_definitions;
    /// From the plane that the effects play in to design units.
    engine::AffineTransform m_toScreen;
    engine::Texture* m_texture = nullptr;
    std::vector<engine::Quad> m_quads;
};

} // namespace particles
