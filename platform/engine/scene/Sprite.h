#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/NodeTraits.h"

namespace engine {

class SpriteFrame;

/// Shows a rectangle of a texture, anchored in the middle. The creators give null when the picture or frame is missing.
class Sprite : public Node, public HasTexture {
public:
    static Sprite* create() { return createObject<Sprite>(); }
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    /// Keeps the texture rectangle. Another texture also brings the blending that suits it, unless one was chosen.
    void setTexture(Texture* texture) override;
    /// Shows the whole picture.
    void setTexture(const std::string& file);
    Texture* getTexture() const override { return m_texture; }

    /// In pixels from the texture's top left. Also sets the content size.
    void setTextureRect(const Rect& rect) { setTextureRect(rect, m_rectRotated, rect.size); }
    /// The rectangle is shown centred in `untrimmedSize`.
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_textureRect; }
    bool isTextureRectRotated() const { return m_rectRotated; }

    /// A null or unknown frame changes nothing.
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    /// A new frame of what is shown now.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    /// Flips the picture only, not the children.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void setBlendFunc(const BlendFunc& blend) override;
    const BlendFunc& getBlendFunc() const override { return m_blendFunc; }
    const Quad& getQuad() const { return m_quad; }
    Material getMaterial() const { return {m_programState, m_texture, m_blendFunc}; }

    void draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags) override;

protected:
    void updateColor() override;

    Handle<Texture> m_texture;
    Rect m_textureRect;
    Quad m_quad;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;

private:
    void updateQuad();

    Vec2 m_quadOffset;
    bool m_rectRotated = false;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_blendChosen = false;
};

} // namespace engine
