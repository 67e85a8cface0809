#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/NodeTraits.h"

namespace engine {

/// A layer filled with its colour and opacity.
class LayerColor : public Layer, public HasBlendFunc {
public:
    /// Window-sized unless a size is given; clear unless a colour is.
    static LayerColor* create() { return createObject<LayerColor>(); }
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override { return initWithColor(Color4B::CLEAR); }
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void setBlendFunc(const BlendFunc& blend) override { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const override { return m_blendFunc; }
    void draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags) override;

protected:
    BlendFunc m_blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace engine
