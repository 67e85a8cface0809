#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <vector>

namespace engine {

/// The textures into which rasterised glyphs are packed, in rows of like height.
class GlyphAtlas {
public:
    static GlyphAtlas& shared();

    /// A glyph with its texture and coordinates; with no texture when the picture is larger than a page.
    Glyph add(const Image& picture);

private:
    struct Shelf {
        Texture* page;
        int y;
        int height;
        int usedWidth;
    };

    Shelf& shelfFor(int width, int height);

    std::vector<Handle<Texture>> m_pages;
    std::vector<Shelf> m_shelves;
    /// Of the last page.
    int m_usedHeight = 0;
};

} // namespace engine
