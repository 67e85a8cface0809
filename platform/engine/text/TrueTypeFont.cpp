/*
 * Loads scalable fonts through FreeType, measures their characters and rasterises glyphs on first
 * use into the shared atlas. Fonts are cached by file, size and outline, and those of one file
 * share a face. Measurements are taken in font units and scaled, while pictures are rendered at
 * DENSITY and divided back, so both end up in design units. Empty glyphs are cached like others,
 * so a blank or missing character is not tried again.
 */
#include "engine/text/TrueTypeFont.h"

#include "engine/core/Create.h"
#include "engine/io/FileUtils.h"
#include "engine/text/GlyphAtlas.h"
#include "system/Report.h"

#include <algorithm>
#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

namespace engine {

struct TrueTypeFont::Face {
    /// The library reads from these for as long as the face is open.
    std::string bytes;
    // Declared after the bytes so that it is destroyed first: closing the face may still read
    // them.
    std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> handle{nullptr, FT_Done_Face};
};

namespace {

/// Texture pixels per design unit, so that text stays sharp in a large window.
constexpr float DENSITY = 2;
constexpr float SUBPIXELS = 64;
constexpr int MAX_FONT_SIZE = 400;
constexpr int MAX_OUTLINE_SIZE = 50;
/// Clear pixels around a glyph, for filtering to fade into.
constexpr int BORDER = 1;

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return instance;
}

/// A font named without a folder may lie in "fonts/".
std::string locate(const std::string& file) {
    const auto* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(file);
    return path.empty() && !file.empty() ? files->fullPathForFilename("fonts/" + file) : path;
}

std::shared_ptr<TrueTypeFont::Face> openFace(const std::string& path) {
    // Weak references let fonts of several sizes share one face without the map itself keeping it
    // open. A file that fails is not recorded, so the next request tries it again.
    static std::map<std::string, std::weak_ptr<TrueTypeFont::Face>> faces;
    if (auto known = faces[path].lock()) {
        return known;
    }
    auto face = std::make_shared<TrueTypeFont::Face>();
    face->bytes = FileUtils::getInstance()->getStringFromFile(path);
    FT_Face opened = nullptr;
    FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(face->bytes.data()), std::ssize(face->bytes), 0,
                       &opened);
    // Owned before the checks, so that a rejected face is closed too. The em size is tested
    // because the font's constructor divides by it.
    face->handle.reset(opened);
    if (!opened || !FT_IS_SCALABLE(opened) || opened->units_per_EM == 0) {
        sys::Report::warning(path + ": not a readable font");
        return nullptr;
    }
    faces[path] = face;
    return face;
}

bool widen(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker) != 0) {
        return false;
    }
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(pixels * SUBPIXELS), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border alone gives a filled, thicker letter rather than a ring. On success it
    // replaces and frees the original glyph; on failure the caller still holds the original.
    const bool widened = FT_Glyph_StrokeBorder(&glyph, stroker, false, true) == 0;
    FT_Stroker_Done(stroker);
    return widened;
}

/// Premultiplied white.
Image toImage(const FT_Bitmap& coverage) {
    const int width = static_cast<int>(coverage.width) + 2 * BORDER;
    const int height = static_cast<int>(coverage.rows) + 2 * BORDER;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * Image::BYTES_PER_PIXEL);
    for (int y = 0; y < height - 2 * BORDER; ++y) {
        for (int x = 0; x < width - 2 * BORDER; ++x) {
            std::fill_n(&pixels[((y + BORDER) * width + x + BORDER) * Image::BYTES_PER_PIXEL], Image::BYTES_PER_PIXEL,
                        coverage.buffer[y * coverage.pitch + x]);
        }
    }
    return {width, height, std::move(pixels), true};
}

bool isControl(char32_t code) {
    return code < U' ';
}

} // namespace

TrueTypeFont* TrueTypeFont::get(const TTFConfig& config) {
    static auto& fonts = *new std::map<TTFConfig, Handle<TrueTypeFont>>;

    // Normalised, so that requests with the same result share a font: sizes 400 and 500 give one
    // key.
    const TTFConfig key{locate(config.fontFilePath), std::clamp(config.fontSize, 1, MAX_FONT_SIZE),
                        std::clamp(config.outlineSize, 0, MAX_OUTLINE_SIZE)};
    if (const auto known = fonts.find(key); known != fonts.end()) {
        return known->second;
    }
    if (key.fontFilePath.empty()) {
        sys::Report::missing(sys::Report::Missing::File, config.fontFilePath);
        return nullptr;
    }
    auto face = openFace(key.fontFilePath);
    if (!face) {
        return nullptr;
    }
    return fonts[key] = autoreleased<TrueTypeFont>(std::move(face), key);
}

// The scale turns font units into design units: at size 20 and 1000 units per em, 500 units become
// 10. It is computed from m_face and m_size, so the class must declare it after both.
TrueTypeFont::TrueTypeFont(std::shared_ptr<Face> face, const TTFConfig& config)
    : m_face(std::move(face)), m_size(config.fontSize), m_outline(config.outlineSize),
      m_scale(m_size / m_face->handle->units_per_EM) {}

float TrueTypeFont::getLineHeight() const {
    // The descender is normally negative, so subtracting it adds: 800 and -200 at a scale of 0.02
    // give 20.
    return std::round((m_face->handle->ascender - m_face->handle->descender) * m_scale);
}

bool TrueTypeFont::hasGlyph(char32_t code) const {
    return !isControl(code) && FT_Get_Char_Index(m_face->handle.get(), code) != 0;
}

float TrueTypeFont::getAdvance(char32_t code) const {
    const FT_Face face = m_face->handle.get();
    FT_Fixed advance = 0;
    if (!hasGlyph(code) || FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance) != 0) {
        return 0;
    }
    // The unscaled advance does not depend on the pixel size last set on the shared face. The
    // outline needs room on both sides: an advance of 10 with an outline of 2 gives 14.
    return advance * m_scale + 2 * m_outline;
}

float TrueTypeFont::getKerning(char32_t left, char32_t right) const {
    const FT_Face face = m_face->handle.get();
    FT_Vector kerning{};
    if (FT_HAS_KERNING(face)) {
        FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED,
                       &kerning);
    }
    return kerning.x * m_scale;
}

Glyph TrueTypeFont::getGlyph(char32_t code) {
    const auto known = m_glyphs.find(code);
    return known != m_glyphs.end() ? known->second : m_glyphs[code] = rasterize(code, false);
}

Glyph TrueTypeFont::getOutlineGlyph(char32_t code) {
    if (m_outline == 0) {
        return {};
    }
    const auto known = m_outlineGlyphs.find(code);
    return known != m_outlineGlyphs.end() ? known->second : m_outlineGlyphs[code] = rasterize(code, true);
}

Glyph TrueTypeFont::rasterize(char32_t code, bool outlined) const {
    const FT_Face face = m_face->handle.get();
    FT_Glyph shape = nullptr;
    // Fonts of other sizes use the same face, so the pixel size has to be set again before each
    // load.
    if (!hasGlyph(code) || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(m_size * DENSITY)) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    Glyph glyph;
    const bool drawn = (!outlined || widen(shape, m_outline * DENSITY)) &&
                       FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Conversion replaces the shape with a bitmap glyph. If it fails, the shape is still an
    // outline, so this pointer may be read only when drawn is true.
    const auto* raster = reinterpret_cast<FT_BitmapGlyph>(shape);
    if (drawn && raster->bitmap.width > 0) {
        const Image picture = toImage(raster->bitmap);
        const Vec2 pen(m_outline, std::round(face->ascender * m_scale));
        glyph = GlyphAtlas::shared().add(picture);
        // FreeType measures top upwards from the baseline, in texture pixels. With the baseline at
        // 16, no outline, left 2 and top 24, the border makes these 1 and -25, and halving gives
        // an offset of (0.5, 3.5).
        glyph.offset = pen + Vec2(raster->left - BORDER, -raster->top - BORDER) / DENSITY;
        glyph.size = Size(picture.getWidth(), picture.getHeight()) / DENSITY;
    }
    FT_Done_Glyph(shape);
    return glyph;
}

} // namespace engine
