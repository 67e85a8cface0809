#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Font;

/// A text broken into lines, with the place of each character along its line.
struct TextLayout {
    struct Character {
        char32_t code;
        float x;
    };
    struct Line {
        std::vector<Character> characters;
        float width = 0;
    };

    std::vector<Line> lines;
    /// Of the widest line.
    float width = 0;
    /// A word was too wide for a line and had to be split.
    bool splitsWord = false;

    /// Breaks at line feeds and, with a wrap width above 0, between words, never at a no-break space. Every line but
    /// the text's first starts at its first character that is not a space. An empty text has no lines.
    static TextLayout build(std::u32string_view text, const Font& font, float extraKerning, float wrapWidth);
};

} // namespace engine
