/*
 * Directs drawing into a texture by opening and closing a pass on the Director's renderer, and
 * shows the result through a child sprite. Each beginPass needs a matching end. The framebuffer is
 * made on first use and destroyed with the node.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Director.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

int wholePixels(float length) {
    return length >= 1 ? static_cast<int>(length) : 1;
}

} // namespace

RenderTexture::RenderTexture(Size size)
    : m_texture(autoreleased<Texture>(wholePixels(size.width), wholePixels(size.height))),
      m_sprite(Sprite::createWithTexture(m_texture)) {
    m_sprite->setFlippedY(true);
    attachChild(m_sprite, 0);
}

RenderTexture::~RenderTexture() {
    Framebuffer::destroy(m_framebuffer);
}

unsigned RenderTexture::framebuffer() {
    // WINDOW doubles as the mark for "not created yet", so without a GL context creation is tried
    // again on the next call.
    if (m_framebuffer == Framebuffer::WINDOW && Renderer::hasContext()) {
        m_framebuffer = Framebuffer::create(*m_texture);
    }
    return m_framebuffer;
}

void RenderTexture::beginPass(std::optional<Color4F> clearColor) {
    const Size size = m_texture->getContentSize();
    Director::getInstance()->getRenderer()->beginPass({size, {Vec2::ZERO, size}, framebuffer()}, clearColor);
}

void RenderTexture::end() {
    Director::getInstance()->getRenderer()->endPass();
}

Image RenderTexture::toImage() {
    return Framebuffer::read(framebuffer(), {Vec2::ZERO, m_texture->getContentSize()});
}

} // namespace engine
