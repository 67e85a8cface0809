#pragma once

#include "engine/text/Font.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

struct TTFConfig {
    std::string fontFilePath{};
    int fontSize = 12;
    /// An outline widens every character by twice its size.
    int outlineSize = 0;

    auto operator<=>(const TTFConfig&) const = default;
};

/// A scalable font. Glyphs are rasterised when first drawn, into textures that all such fonts share, so that texts
/// of any size and colour are drawn in one batch.
class TrueTypeFont : public Font {
public:
    struct Face;

    /// The shared font, kept for the life of the process. Null, with a report, when the file cannot be loaded.
    static TrueTypeFont* get(const TTFConfig& config);
    TrueTypeFont(std::shared_ptr<Face> face, const TTFConfig& config);

    float getLineHeight() const override;
    bool hasGlyph(char32_t code) const override;
    float getAdvance(char32_t code) const override;
    float getKerning(char32_t left, char32_t right) const override;
    Glyph getGlyph(char32_t code) override;
    Glyph getOutlineGlyph(char32_t code) override;

private:
    Glyph rasterize(char32_t code, bool outlined) const;

    std::shared_ptr<Face> m_face;
    float m_size;
    float m_outline;
    /// Design units per unit of the face.
    float m_scale;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::unordered_map<char32_t, Glyph> m_outlineGlyphs;
};

} // namespace engine
