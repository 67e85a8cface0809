#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

#include <optional>

namespace engine {

/// A texture to draw into, shown upright and centred on this node's position by a child sprite.
///
///     canvas->beginWithClear(0, 0, 0, 0);
///     sprite->visitAlone();
///     canvas->end();
///
/// Another sprite made from the texture must be flipped vertically.
class RenderTexture : public Node {
public:
    /// Sizes are cut to whole pixels, and are at least 1.
    static RenderTexture* create(float width, float height) { return autoreleased<RenderTexture>(Size(width, height)); }
    explicit RenderTexture(Size size);
    ~RenderTexture() override;

    void begin() { beginPass(std::nullopt); }
    void beginWithClear(float red, float green, float blue, float alpha) {
        beginPass(Color4F(red, green, blue, alpha));
    }
    /// Draws what was visited since `begin`, at once.
    void end();

    Sprite* getSprite() const { return m_sprite; }
    Texture* getTexture() const { return m_texture; }
    /// Reads the pixels back, upright. Empty without a GL context.
    Image toImage();

private:
    unsigned framebuffer();
    void beginPass(std::optional<Color4F> clearColor);

    Handle<Texture> m_texture;
    Handle<Sprite> m_sprite;
    unsigned m_framebuffer = 0;
};

} // namespace engine
