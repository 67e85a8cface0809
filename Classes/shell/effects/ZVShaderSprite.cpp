/*
 * Draws a sprite through a custom command, so that its material is applied to a mesh of its own.
 * draw() decides whether the sprite is visible and queues the command; onDraw() runs later, when
 * the renderer reaches it, and submits the quad in world space.
 */
#include "shell/effects/ZVShaderSprite.h"

#include "engine/core/Director.h"
#include "engine/render/SpriteFrame.h"

#include <array>

using namespace engine;

ZVShaderSprite* ZVShaderSprite::create(const std::string& file) {
    return createWithSpriteFrame(SpriteFrame::create(file));
}

ZVShaderSprite* ZVShaderSprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    return createWith<ZVShaderSprite>([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect, rotated); });
}

ZVShaderSprite* ZVShaderSprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<ZVShaderSprite>(&Sprite::initWithSpriteFrame, frame);
}

ZVShaderSprite* ZVShaderSprite::createWithSpriteFrameName(const std::string& name) {
    return createWith<ZVShaderSprite>(&Sprite::initWithSpriteFrameName, name);
}

// The command calls back into this sprite, which must therefore still exist when the renderer runs
// the queue.
ZVShaderSprite::ZVShaderSprite() {
    m_command.function = [this] { onDraw(); };
}

void ZVShaderSprite::draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags) {
    // The result is kept until the transform next changes, so an unmoved sprite is not tested
    // again.
    if (flags & FLAG_TRANSFORM_CHANGED) {
        m_insideBounds = renderer.checkVisibility(transform, m_contentSize);
    }
    if (m_insideBounds) {
        m_command.globalZ = m_globalZOrder;
        renderer.addCommand(m_command);
    }
}

void ZVShaderSprite::onDraw() {
    // In world space, because most of the game's programs apply the projection alone.
    std::array strip{m_quad.topLeft, m_quad.bottomLeft, m_quad.topRight, m_quad.bottomRight};
    // Works on a copy of the corners. Transforming m_quad itself would apply the model view again
    // at each draw.
    for (Vertex& vertex : strip) {
        const Vec2 world = m_modelView.apply(Vec2(vertex.position.x, vertex.position.y));
        vertex.position = {world.x, world.y, 0};
    }
    Director::getInstance()->getRenderer()->drawMesh(getMaterial(),
                                                     {Primitive::TriangleStrip, strip.data(), strip.size()}, {});
}
