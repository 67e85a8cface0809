#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A nine-slice picture, anchored in the middle: stretched to its content size with the corners unscaled.
///
/// Cap insets are the stretchable centre, in pixels from the frame's top left; zero means the middle third.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create() { return createObject<Scale9Sprite>(); }
    static Scale9Sprite* create(const std::string& file, const Rect& rect = Rect::ZERO,
                                const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);

    Scale9Sprite();
    /// A zero `rect` is the whole picture.
    bool initWithFile(const std::string& file, const Rect& rect = Rect::ZERO, const Rect& capInsets = Rect::ZERO);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);

    /// Keeps the insets and a size that was set; a node without a size takes the frame's. Null changes nothing.
    virtual void setSpriteFrame(SpriteFrame* frame);
    /// The frame's own size.
    Size getOriginalSize() const { return m_image->getTextureRect().size; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return m_contentSize; }

    void setCapInsets(const Rect& capInsets);
    Rect getCapInsets() const;
    /// The widths of the unstretched borders; all zero means thirds.
    void setInsetLeft(float inset) { m_insets.left = inset; }
    void setInsetTop(float inset) { m_insets.top = inset; }
    void setInsetRight(float inset) { m_insets.right = inset; }
    void setInsetBottom(float inset) { m_insets.bottom = inset; }

    /// The inner image, which is no child: its frame, program and blend function are what the slices are drawn with.
    Sprite* getImage() const { return m_image; }

    void draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    struct Insets {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool operator==(const Insets&) const = default;
    };

    Insets effectiveInsets() const;

    Handle<Sprite> m_image;
    Insets m_insets;
};

} // namespace engine
