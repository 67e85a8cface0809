/*
 * Loads bitmap fonts from their text description and answers questions about single characters.
 * get keeps one font for each path and image offset; on a first request it reads the file, and
 * parse fills the tables for pages, characters and kernings line by line. A font enters the cache
 * only after parse succeeds, so a failed one is tried again on the next request.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Create.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "system/Report.h"

#include <algorithm>
#include <sstream>
#include <tuple>

namespace engine {
namespace {

/// The pairs of a line such as `page id=0 file="a b.png"`.
ValueMap readFields(std::string_view line) {
    ValueMap fields;
    for (auto equals = line.find('='); equals != line.npos; equals = line.find('=')) {
        // The key starts after the last blank before the equals sign. Without a blank, npos + 1
        // wraps to 0, the start of the rest.
        const auto keyStart = line.find_last_of(" \t", equals) + 1;
        const std::string key(line.substr(keyStart, equals - keyStart));
        const bool quoted = line.substr(equals + 1).starts_with('"');
        line.remove_prefix(equals + (quoted ? 2 : 1));
        // A quoted value runs to the closing quote and may hold blanks, so the example gives "a
        // b.png". An unquoted one also ends at a carriage return, which getline leaves on lines
        // from Windows files.
        const std::string_view value = line.substr(0, line.find_first_of(quoted ? "\"" : " \t\r"));
        fields[key] = value;
        line.remove_prefix(value.size());
    }
    return fields;
}

Glyph readGlyph(const ValueMap& fields, Texture* page, const Vec2& imageOffset) {
    const Rect pixels(Vec2(fields.getFloat("x"), fields.getFloat("y")) + imageOffset,
                      Size(fields.getFloat("width"), fields.getFloat("height")));
    // A character without a picture, such as a space, gets an empty glyph, while its advance is
    // still stored by parse.
    if (pixels.size.width <= 0 || pixels.size.height <= 0) {
        return {};
    }
    return {page, page->texCoordsOf(pixels), {fields.getFloat("xoffset"), fields.getFloat("yoffset")}, pixels.size};
}

} // namespace

BitmapFont* BitmapFont::get(const std::string& file, const Vec2& imageOffset) {
    // Never destroyed: the textures would outlive the GL context.
    static auto& fonts = *new std::map<std::tuple<std::string, float, float>, Handle<BitmapFont>>;

    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    // The offset is part of the key because it is worked into the texture coordinates of every
    // glyph.
    const std::tuple key(path, imageOffset.x, imageOffset.y);
    if (const auto known = fonts.find(key); known != fonts.end()) {
        return known->second;
    }
    const auto text = FileUtils::getInstance()->readContent(file);
    if (!text) {
        return nullptr;
    }
    auto* font = autoreleased<BitmapFont>();
    if (!font->parse(*text, path, imageOffset)) {
        sys::Report::warning(file + ": not a readable bitmap font");
        return nullptr;
    }
    // The handle in the map keeps the font alive beyond the autorelease.
    return fonts[key] = font;
}

void BitmapFont::preload(const std::vector<std::string>& files) {
    // The texture cache hands out each picture at once and decodes it on a thread of its own.
    for (const std::string& file : files) {
        get(file);
    }
}

bool BitmapFont::parse(const std::string& text, const std::string& path, const Vec2& imageOffset) {
    std::istringstream lines(text);
    int announced = 0;
    int found = 0;
    for (std::string line; std::getline(lines, line);) {
        const ValueMap fields = readFields(line);
        // The blank after each keyword tells "char " from "chars ".
        if (line.starts_with("common ")) {
            m_lineHeight = fields.getFloat("lineHeight");
        } else if (line.starts_with("page ")) {
            const std::string picture = FileUtils::fullPathFromRelativeFile(fields.getString("file"), path);
            Texture* page = TextureCache::getInstance()->addImage(picture);
            if (!page) {
                return false;
            }
            m_pages[fields.getInt("id")] = page;
        } else if (line.starts_with("chars ")) {
            announced = fields.getInt("count");
        } else if (line.starts_with("char ")) {
            const auto page = m_pages.find(fields.getInt("page"));
            // Pages have to be declared before the characters that use them, or the font is
            // rejected.
            if (page == m_pages.end() || !fields.contains("xadvance")) {
                return false;
            }
            m_characters[fields.getInt("id")] = {readGlyph(fields, page->second, imageOffset),
                                                 fields.getFloat("xadvance")};
            ++found;
        } else if (line.starts_with("kerning ")) {
            // The order of the pair counts: a kerning for A then V says nothing about V then A.
            m_kernings[{fields.getInt("first"), fields.getInt("second")}] = fields.getFloat("amount");
        }
    }
    // Catches a file that was cut short: 95 announced characters with only 90 lines fail. Without
    // an announced count, at least one character is still required.
    return m_lineHeight > 0 && found >= std::max(announced, 1);
}

// An unknown character takes no room, and getGlyph gives an empty glyph for it.
float BitmapFont::getAdvance(char32_t code) const {
    const auto found = m_characters.find(code);
    return found == m_characters.end() ? 0 : found->second.advance;
}

float BitmapFont::getKerning(char32_t left, char32_t right) const {
    const auto found = m_kernings.find({left, right});
    return found == m_kernings.end() ? 0 : found->second;
}

Glyph BitmapFont::getGlyph(char32_t code) {
    const auto found = m_characters.find(code);
    return found == m_characters.end() ? Glyph() : found->second.glyph;
}

} // namespace engine
