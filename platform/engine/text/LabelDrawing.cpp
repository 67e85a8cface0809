/*
 * Turns a label's layout into textured quads and hands them to the renderer. Drawing rebuilds the
 * quads only when they are marked as stale, so several changes between two frames cost one
 * rebuild. Quads keep their painting order and are grouped into runs of one texture, whose counts
 * add up to the number of quads.
 */
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

Color4B modulate(Color4B left, Color4B right) {
    const auto channel = [](int a, int b) { return static_cast<std::uint8_t>(a * b / OPAQUE); };
    return {channel(left.r, right.r), channel(left.g, right.g), channel(left.b, right.b), channel(left.a, right.a)};
}

/// How much of the spare room comes before the text: none, half or all.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

} // namespace

void Label::draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t) {
    drawGlyphs(renderer, transform, m_programState, m_blendFunc);
}

void Label::drawGlyphs(Renderer& renderer, const AffineTransform& transform, GLProgramState* program, BlendFunc blend) {
    if (m_quadsStale) {
        buildQuads();
    }
    // Visibility is tested on the area that the glyphs cover, which can reach beyond the content
    // size.
    const AffineTransform toInk{.tx = m_inkBounds.origin.x, .ty = m_inkBounds.origin.y};
    if (m_quads.empty() || !renderer.checkVisibility(transform * toInk, m_inkBounds.size)) {
        return;
    }
    std::span<const Quad> rest = m_quads;
    for (const Run& run : m_runs) {
        renderer.addQuads({program, run.texture, blend}, rest.first(run.count), transform, m_globalZOrder);
        rest = rest.subspan(run.count);
    }
}

void Label::buildQuads() {
    m_quads.clear();
    m_runs.clear();
    m_quadsStale = false;
    const Color4B tint = getVertexColor();
    if (m_kind == Kind::TTF) {
        // Every outline goes first, so that none covers its neighbour's letter.
        appendQuads(&Font::getOutlineGlyph, modulate(tint, m_outlineColor.premultiplied()));
        appendQuads(&Font::getGlyph, modulate(tint, m_textColor.premultiplied()));
    } else if (m_kind == Kind::BMFont) {
        appendQuads(&Font::getGlyph, tint);
    }
}

void Label::appendQuads(Glyph (Font::*picture)(char32_t), Color4B color) {
    // Here y grows upwards: in a box 100 high, centred text of height 60 starts at 100 - 40 * 0.5
    // = 80.
    float top = m_box.height - (m_box.height - getTextSize().height) * leadingShare(m_vertical);
    for (const TextLayout::Line& line : m_layout.lines) {
        const float left = (m_box.width - line.width * m_fitScale) * leadingShare(m_horizontal);
        for (const auto& [code, x] : line.characters) {
            const Glyph glyph = (m_font.get()->*picture)(code);
            if (!glyph.texture) {
                continue;
            }
            // The glyph's offset grows downwards, so its bottom edge lies offset plus height below
            // the top of the line: 4 and 10 give -14.
            const Vec2 corner(x + glyph.offset.x, -glyph.offset.y - glyph.size.height);
            const Rect area(Vec2(left, top) + corner * m_fitScale, glyph.size * m_fitScale);
            m_inkBounds = m_quads.empty() ? area : m_inkBounds.unionWithRect(area);
            m_quads.push_back(Quad::make(area, glyph.texCoords, color));
            // Textures A, A, B, A make three runs; merging the outer two would change the painting
            // order.
            if (m_runs.empty() || m_runs.back().texture != glyph.texture) {
                m_runs.push_back({glyph.texture, 0});
            }
            ++m_runs.back().count;
        }
        top -= getLineHeight() * m_fitScale;
    }
}

} // namespace engine
