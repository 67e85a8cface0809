#pragma once

#include "engine/core/Handle.h"
#include "engine/text/Font.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// A font read from a text ".fnt" file and its pictures.
class BitmapFont : public Font {
public:
    /// The shared font of that file, kept for the life of the process. Null, with a report, when it cannot be loaded.
    /// `imageOffset` is where the font's picture starts within its texture.
    static BitmapFont* get(const std::string& file, const Vec2& imageOffset = Vec2::ZERO);
    /// Loads these fonts as `get` does. Their pictures are decoded side by side on other threads, and whatever draws
    /// one first waits for it.
    static void preload(const std::vector<std::string>& files);

    float getLineHeight() const override { return m_lineHeight; }
    bool hasGlyph(char32_t code) const override { return m_characters.contains(code); }
    float getAdvance(char32_t code) const override;
    float getKerning(char32_t left, char32_t right) const override;
    Glyph getGlyph(char32_t code) override;
    /// The first page.
    Texture* getTexture() const { return m_pages.begin()->second; }

private:
    struct Character {
        Glyph glyph;
        float advance = 0;
    };

    bool parse(const std::string& text, const std::string& path, const Vec2& imageOffset);

    float m_lineHeight = 0;
    std::map<int, Handle<Texture>> m_pages;
    std::unordered_map<char32_t, Character> m_characters;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
};

} // namespace engine
