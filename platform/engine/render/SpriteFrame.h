#pragma once

#include "engine/core/Create.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture, in pixels from its top left. Frames are neither trimmed nor rotated.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect) {
        return autoreleased<SpriteFrame>(texture, rect);
    }
    /// The whole picture; null when it cannot be loaded.
    static SpriteFrame* create(const std::string& file);
    static SpriteFrame* create(const std::string& file, const Rect& rect);

    SpriteFrame(Texture* texture, const Rect& rect) : m_texture(texture), m_rect(rect) {}

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    Size getOriginalSize() const { return m_rect.size; }

private:
    Handle<Texture> m_texture;
    Rect m_rect;
};

} // namespace engine
