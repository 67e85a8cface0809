/*
 * Fills its content rectangle with one untextured quad in the displayed colour and opacity. Colour
 * and size are kept in the node's own members, so later changes to them show in the next draw.
 */
#include "engine/scene/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = autoreleased<LayerColor>();
    layer->initWithColor(color, width, height);
    return layer;
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t) {
    if (m_displayedOpacity == 0) {
        return;
    }
    const Color4B color(m_displayedColor, m_displayedOpacity);
    // Premultiplied blending adds the source colour unscaled, so the alpha must be worked in
    // first: red 255 at alpha 128 becomes about 128. Other blend functions get the colour as it
    // is.
    const Quad quad = Quad::make({Vec2::ZERO, m_contentSize}, Rect::ZERO,
                                 m_blendFunc == BlendFunc::ALPHA_PREMULTIPLIED ? color.premultiplied() : color);
    renderer.addQuad({m_programState, nullptr, m_blendFunc}, quad, transform, m_globalZOrder);
}

} // namespace engine
