/*
 * Keeps one quad ready for a rectangle of a texture and hands it to the renderer. The creators and
 * init methods come down to a texture and a rectangle, which setTexture and setTextureRect store.
 * Both of these, and the flips, rebuild the quad through updateQuad, while a colour change merely
 * recolours it. Draw then reads the finished quad and settles program, blending and global z with
 * the batch style that an enclosing node may have set on the renderer.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
    return createWithSpriteFrame(SpriteFrame::create(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithSpriteFrame(SpriteFrame::create(file, rect));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWith<Sprite>([texture](Sprite& sprite) { return sprite.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    return createWith<Sprite>([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWith<Sprite>(&Sprite::initWithSpriteFrameName, name);
}

Sprite::Sprite() {
    m_anchorPoint = Vec2::ANCHOR_MIDDLE;
    m_opacityModifyRGB = true;
    updateQuad();
}

Sprite::~Sprite() = default;

bool Sprite::initWithFile(const std::string& file) {
    return initWithSpriteFrame(SpriteFrame::create(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithSpriteFrame(SpriteFrame::create(file, rect));
}

bool Sprite::initWithTexture(Texture* texture) {
    return texture && initWithTexture(texture, {Vec2::ZERO, texture->getContentSize()});
}

// A null texture is refused before anything changes, so a failed call leaves the sprite showing
// what it showed before. A frame without a texture ends here too.
bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        return false;
    }
    setTexture(texture);
    // With the rectangle's own size as the untrimmed size, the quad's offset comes out as zero.
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    return frame && initWithTexture(frame->getTexture(), frame->getRect());
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void Sprite::setTexture(Texture* texture) {
    if (texture == m_texture) {
        return;
    }
    m_texture = texture;
    // No texture counts as premultiplied, which matches the initial blend function.
    m_opacityModifyRGB = !texture || texture->hasPremultipliedAlpha();
    // The flag is set by setBlendFunc and not cleared here, so a chosen function outlives later
    // texture changes.
    if (!m_blendChosen) {
        m_blendFunc = m_opacityModifyRGB ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
    // The rectangle stays the same, but its coordinates must be worked out again by the new
    // texture.
    updateQuad();
}

void Sprite::setTexture(const std::string& file) {
    setSpriteFrame(SpriteFrame::create(file));
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_textureRect = rect;
    m_rectRotated = rotated;
    // Half of the trimmed margin goes on either side: a 100 by 60 rectangle in an untrimmed 120 by
    // 80 starts at (10, 10), while the content size becomes 120 by 80.
    m_quadOffset = (untrimmedSize - rect.size) / 2;
    setContentSize(untrimmedSize);
    updateQuad();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    initWithSpriteFrame(frame);
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Carries the texture and rectangle only; flips and the untrimmed size are not passed on.
    return SpriteFrame::createWithTexture(m_texture, m_textureRect);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->getTexture() == m_texture && frame->getRect() == m_textureRect;
}

void Sprite::setFlippedX(bool flipped) {
    m_flippedX = flipped;
    updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
    m_flippedY = flipped;
    updateQuad();
}

void Sprite::setBlendFunc(const BlendFunc& blend) {
    m_blendFunc = blend;
    m_blendChosen = true;
}

void Sprite::updateColor() {
    m_quad.setColor(getVertexColor());
}

void Sprite::updateQuad() {
    Rect texCoords = m_texture ? m_texture->texCoordsOf(m_textureRect) : Rect::ZERO;
    if (m_flippedX) {
        // The origin moves to the far edge before the width turns negative, because getMaxX needs
        // the old width. A range starting at 0.25 with width 0.5 becomes 0.75 with width -0.5, so
        // the picture is mirrored while the corners stay put.
        texCoords.origin.x = texCoords.getMaxX();
        texCoords.size.width = -texCoords.size.width;
    }
    if (m_flippedY) {
        texCoords.origin.y = texCoords.getMaxY();
        texCoords.size.height = -texCoords.size.height;
    }
    m_quad = Quad::make({m_quadOffset, m_textureRect.size}, texCoords, getVertexColor());
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t) {
    // The quad's far corner, with the offset included, so that a centred rectangle is tested out
    // to its real edge: 10 + 100 gives 110 for the width in a 120 wide sprite.
    const Size drawn(m_quad.topRight.position.x, m_quad.topRight.position.y);
    if (m_displayedOpacity == 0 || m_textureRect.size == Size::ZERO || !renderer.checkVisibility(transform, drawn)) {
        return;
    }
    Material material = getMaterial();
    float globalZ = m_globalZOrder;
    if (const BatchStyle* batch = renderer.getBatchStyle()) {
        // The sprite's own program wins over the batch's, but a blend function chosen on the batch
        // wins over the sprite's. For global z, zero means unset: a sprite at 0 in a batch at 5 is
        // drawn at 5, one at 2 stays at 2.
        material.programState = m_programState ? m_programState.get() : batch->programState;
        material.blend = batch->blend.value_or(m_blendFunc);
        globalZ = globalZ != 0 ? globalZ : batch->globalZ;
    }
    renderer.addQuad(material, m_quad, transform, globalZ);
}

} // namespace engine
