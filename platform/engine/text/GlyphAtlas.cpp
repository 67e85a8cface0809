/*
 * Packs glyph pictures into large shared pages, on shelves that fill from left to right. A glyph
 * goes onto the first shelf of its rounded height with room left, else onto a new shelf, which
 * opens a new page when the last one is full. Space is not given back, so the shelves' plain page
 * pointers stay valid.
 */
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr int PAGE_SIZE_PIXELS = 2048;
constexpr int SHELF_STEP = 8;
/// Keeps filtering from picking up a neighbour.
constexpr int GAP = 1;

Texture* createBlankPage() {
    std::vector<std::uint8_t> clear(std::size_t{PAGE_SIZE_PIXELS} * PAGE_SIZE_PIXELS * Image::BYTES_PER_PIXEL);
    return Texture::create(Image(PAGE_SIZE_PIXELS, PAGE_SIZE_PIXELS, std::move(clear), true));
}

} // namespace

GlyphAtlas& GlyphAtlas::shared() {
    // Never destroyed: the textures would outlive the GL context.
    static auto* const atlas = new GlyphAtlas;
    return *atlas;
}

Glyph GlyphAtlas::add(const Image& picture) {
    const int width = picture.getWidth() + GAP;
    // Rounding up to a multiple of 8 lets pictures of nearly the same height share a shelf: 20
    // rows and the gap make 21, which becomes 24.
    const int height = (picture.getHeight() + GAP + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    if (width > PAGE_SIZE_PIXELS || height > PAGE_SIZE_PIXELS) {
        return {};
    }
    // The reference points into a vector that shelfFor may grow, so it holds only until the next
    // call.
    Shelf& shelf = shelfFor(width, height);
    shelf.page->update(shelf.usedWidth, shelf.y, picture);
    Glyph glyph;
    glyph.texture = shelf.page;
    glyph.texCoords = shelf.page->texCoordsOf(Rect(shelf.usedWidth, shelf.y, picture.getWidth(), picture.getHeight()));
    shelf.usedWidth += width;
    return glyph;
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.usedWidth + width <= PAGE_SIZE_PIXELS) {
            return shelf;
        }
    }
    if (m_pages.empty() || m_usedHeight + height > PAGE_SIZE_PIXELS) {
        m_pages.emplace_back(createBlankPage());
        m_usedHeight = 0;
    }
    m_shelves.push_back({m_pages.back(), m_usedHeight, height, 0});
    m_usedHeight += height;
    return m_shelves.back();
}

} // namespace engine
