/*
 * Caches parsed effects and draws particles as quads, in batches that share a texture.
 * beginRender() works out the way from the effects' plane to the screen, addParticle() places each
 * quad by it and sends the batch off when the texture changes, and endRender() sends the last one.
 * So particles must be added between those two calls.
 */
#include "particles/Kit.h"

#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "system/Report.h"

#include <glm/gtc/type_ptr.hpp>

namespace particles {

using namespace engine;

const EffectDefinition* Kit::load(const std::string& name) {
    if (const auto found = m_definitions.find(name); found != m_definitions.end()) {
        return &found->second;
    }
    const std::string file = "particles/" + name + ".psb";
    const auto bytes = FileUtils::getInstance()->readContent(file);
    if (!bytes) {
        return nullptr;
    }
    auto definition = EffectDefinition::parse(*bytes);
    if (!definition) {
        sys::Report::warning("not a readable particle effect: " + file);
        return nullptr;
    }
    // A map's elements stay where they are as others are added, so pointers given out earlier
    // remain good. Failures are not kept, so a later call tries the file again.
    return &(m_definitions[name] = std::move(*definition));
}

void Kit::beginRender() {
    // Effects are flat and face the camera, so three projected points settle where every other one lands.
    const glm::mat4 toClip =
        glm::make_mat4(m_camera.GetProjectionMatrix().data()) * glm::make_mat4(m_camera.GetViewMatrix().data());
    const Size half = Director::getInstance()->getWinSize() / 2;
    const auto project = [&](float x, float y) {
        const glm::vec4 clip = toClip * glm::vec4(x, y, 0, 1);
        return Vec2((clip.x / clip.w + 1) * half.width, (clip.y / clip.w + 1) * half.height);
    };
    const Vec2 origin = project(0, 0);
    const Vec2 right = project(1, 0) - origin;
    const Vec2 up = project(0, 1) - origin;
    // If the origin lands at (400, 300) and (1, 0) at (402, 300), right is (2, 0), and a particle
    // at (10, 0) lands at (420, 300).
    m_toScreen = {right.x, right.y, up.x, up.y, origin.x, origin.y};
}

void Kit::addParticle(Texture* texture, const Rect& texCoords, Vec2 centre, Vec2 across, Vec2 up, Color4B color) {
    if (texture != m_texture) {
        // Must come before the new texture is set, as flush() draws with m_texture.
        flush();
        m_texture = texture;
    }
    const auto place = [this](Vec2 point) {
        const Vec2 screen = m_toScreen.apply(point);
        return Vec3{screen.x, screen.y, 0};
    };
    Quad& quad = m_quads.emplace_back(Quad::make(Rect::ZERO, texCoords, color));
    quad.topLeft.position = place(centre - across + up);
    quad.bottomLeft.position = place(centre - across - up);
    quad.topRight.position = place(centre + across + up);
    quad.bottomRight.position = place(centre + across - up);
}

void Kit::endRender() {
    flush();
}

void Kit::flush() {
    Director::getInstance()->getRenderer()->drawQuads({nullptr, m_texture, BlendFunc::ALPHA_PREMULTIPLIED}, m_quads);
    m_quads.clear();
}

} // namespace particles
