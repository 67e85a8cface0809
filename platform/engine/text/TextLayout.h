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
        /// The line goes on from the one before it, which was wrapped, rather than after a line feed.
        bool afterWrap = false;
    };

    std::vector<Line> lines;
    /// Of the widest line.
    float width = 0;
    /// A word was too wide for a line and had to be split.
    bool splitsWord = false;

    /// Breaks at line feeds and, with a wrap width above 0, between words, never at a no-break space. Every line but
    /// the text's first starts at its first character that is not a space. An empty text has no lines.
    ///
    /// A wrapped paragraph does not end with a word alone: words move down from the line before its last until the
    /// last holds two words of three letters or more, as long as that line keeps two words and no line grows past the
    /// wrap width. The layout keeps the width it had before, so that a label's box does not change.
    static TextLayout build(std::u32string_view text, const Font& font, float extraKerning, float wrapWidth);

    /// Whether a wrapped paragraph ends on this line with a word alone: a single word, or one beside words of one or
    /// two letters ("a joker.").
    static bool endsAlone(const Line& line);
    /// How many wrapped paragraphs end with a word alone.
    int loneEndings() const;
};

} // namespace engine
