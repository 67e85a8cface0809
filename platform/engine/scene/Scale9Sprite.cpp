/*
 * Draws an image as a grid of nine parts, so that it can be resized while its borders keep their
 * size. A hidden-away sprite, m_image, is not drawn itself but supplies the texture, frame
 * rectangle and material. Cap insets are stored as four border widths, and draw cuts both the
 * frame and the content area by them, pairing the parts one to one.
 */
#include "engine/scene/Scale9Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

#include <array>

namespace engine {
namespace {

constexpr std::size_t SLICES_PER_AXIS = 3;
using Edges = std::array<float, SLICES_PER_AXIS + 1>;

/// Borders that do not fit into the length shrink together.
Edges sliceEdges(float start, float length, float nearBorder, float farBorder) {
    const float borders = nearBorder + farBorder;
    // Borders of 30 and 10 in a length of 20 give a factor of 0.5 and, from 0, the edges 0, 15, 15
    // and 20, leaving an empty middle. The test for borders above 0 keeps the division from a zero
    // or negative sum.
    const float fit = borders > length && borders > 0 ? length / borders : 1;
    return {start, start + nearBorder * fit, start + length - farBorder * fit, start + length};
}

} // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return createWith<Scale9Sprite>(&Scale9Sprite::initWithFile, file, rect, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createWith<Scale9Sprite>(&Scale9Sprite::initWithSpriteFrame, frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWith<Scale9Sprite>(&Scale9Sprite::initWithSpriteFrameName, name, capInsets);
}

Scale9Sprite::Scale9Sprite() : m_image(Sprite::create()) {
    m_anchorPoint = Vec2::ANCHOR_MIDDLE;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    // A zero rectangle stands for the whole image file.
    return initWithSpriteFrame(rect == Rect::ZERO ? SpriteFrame::create(file) : SpriteFrame::create(file, rect),
                               capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    // The image comes first, because the insets and the content size are both taken from the
    // original size.
    if (!m_image->initWithSpriteFrame(frame)) {
        return false;
    }
    setCapInsets(capInsets);
    setContentSize(getOriginalSize());
    return true;
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A size that was already set is kept, and the new image is stretched to it.
    if (m_image->initWithSpriteFrame(frame) && m_contentSize == Size::ZERO) {
        setContentSize(getOriginalSize());
    }
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    const Size original = getOriginalSize();
    // Turns the rectangle of the middle part into border widths. For an original of 30 x 20 and a
    // rectangle at (10, 5) sized 8 x 6, they are left 10, top 5, right 12 and bottom 9. A zero
    // rectangle stores empty insets, which effectiveInsets reads as thirds.
    m_insets = capInsets == Rect::ZERO
                   ? Insets{}
                   : Insets{capInsets.getMinX(), capInsets.getMinY(), original.width - capInsets.getMaxX(),
                            original.height - capInsets.getMaxY()};
}

Rect Scale9Sprite::getCapInsets() const {
    const Insets insets = effectiveInsets();
    return {{insets.left, insets.top},
            getOriginalSize() - Size(insets.left + insets.right, insets.top + insets.bottom)};
}

Scale9Sprite::Insets Scale9Sprite::effectiveInsets() const {
    const Size third = getOriginalSize() / SLICES_PER_AXIS;
    return m_insets == Insets{} ? Insets{third.width, third.height, third.width, third.height} : m_insets;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t) {
    const Texture* texture = m_image->getTexture();
    if (!texture || m_displayedOpacity == 0 || !renderer.checkVisibility(transform, m_contentSize)) {
        return;
    }
    const Insets insets = effectiveInsets();
    const Rect& frame = m_image->getTextureRect();
    const Edges sourceX = sliceEdges(frame.origin.x, frame.size.width, insets.left, insets.right);
    const Edges sourceY = sliceEdges(frame.origin.y, frame.size.height, insets.top, insets.bottom);
    // The same insets cut source and target, so only the middle stretches: a frame 30 wide with
    // insets of 10 is cut at 0, 10, 20, 30, and a content width of 100 at 0, 10, 90, 100.
    const Edges x = sliceEdges(0, m_contentSize.width, insets.left, insets.right);
    const Edges fromTop = sliceEdges(0, m_contentSize.height, insets.top, insets.bottom);
    const Color4B straight(m_displayedColor, m_displayedOpacity);
    const Color4B color = texture->hasPremultipliedAlpha() ? straight.premultiplied() : straight;

    std::array<Quad, SLICES_PER_AXIS * SLICES_PER_AXIS> quads;
    for (std::size_t row = 0; row < SLICES_PER_AXIS; ++row) {
        for (std::size_t column = 0; column < SLICES_PER_AXIS; ++column) {
            // Rows count from the top while the node's y axis points up, hence the subtraction.
            // With height 50 and a top border of 10, row 0 starts at y 40 and is 10 high.
            const Rect area(x[column], m_contentSize.height - fromTop[row + 1], x[column + 1] - x[column],
                            fromTop[row + 1] - fromTop[row]);
            const Rect source(sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                              sourceY[row + 1] - sourceY[row]);
            quads[row * SLICES_PER_AXIS + column] = Quad::make(area, texture->texCoordsOf(source), color);
        }
    }
    Material material = m_image->getMaterial();
    // This node's own program state is used only where the image's material has none.
    if (!material.programState) {
        material.programState = m_programState;
    }
    renderer.addQuads(material, quads, transform, m_globalZOrder);
}

} // namespace engine
