#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <algorithm>

namespace engine {
namespace {

constexpr char32_t NO_BREAK_SPACE = U'\u00A0';

class LineBreaker {
public:
    LineBreaker(const Font& font, float extraKerning, float wrapWidth)
        : m_font(font), m_extraKerning(extraKerning), m_wrapWidth(wrapWidth) {}

    void addParagraph(std::u32string_view text, TextLayout& layout) const {
        do {
            TextLayout::Line line = fill(text);
            std::size_t length = line.characters.size();
            if (length < text.size()) {
                const std::size_t wordEnd = lastWordEnd(text, length);
                layout.splitsWord = layout.splitsWord || wordEnd == 0;
                length = wordEnd > 0 ? wordEnd : length;
                line = fill(text.substr(0, length));
            }
            layout.width = std::max(layout.width, line.width);
            layout.lines.push_back(std::move(line));
            text.remove_prefix(std::min(text.find_first_not_of(U' ', length), text.size()));
        } while (!text.empty());
    }

private:
    /// As many characters as fit, and at least one.
    TextLayout::Line fill(std::u32string_view text) const {
        // A text given its own measured width must not wrap over a rounding error.
        constexpr float tolerance = 0.01f;
        TextLayout::Line line;
        for (char32_t code : text) {
            // A no-break space keeps its neighbours on one line and otherwise is a space.
            code = code == NO_BREAK_SPACE ? U' ' : code;
            const bool first = line.characters.empty();
            const float x =
                first ? 0 : line.width + m_extraKerning + m_font.getKerning(line.characters.back().code, code);
            const float end = x + m_font.getAdvance(code);
            if (!first && m_wrapWidth > 0 && end > m_wrapWidth + tolerance) {
                break;
            }
            line.characters.push_back({code, x});
            line.width = end;
        }
        return line;
    }

    /// The length up to the end of the last whole word among the first `limit` characters, or 0.
    static std::size_t lastWordEnd(std::u32string_view text, std::size_t limit) {
        for (std::size_t length = limit; length > 0; --length) {
            const bool afterHyphen = length > 1 && text[length - 1] == U'-' && text[length - 2] != U' ';
            if (afterHyphen || (text[length] == U' ' && text[length - 1] != U' ')) {
                return length;
            }
        }
        return 0;
    }

    const Font& m_font;
    float m_extraKerning;
    float m_wrapWidth;
};

} // namespace

TextLayout TextLayout::build(std::u32string_view text, const Font& font, float extraKerning, float wrapWidth) {
    TextLayout layout;
    const LineBreaker breaker(font, extraKerning, wrapWidth);
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string_view paragraph = text.substr(start, end - start);
        // A line after a line feed starts at the margin, as one after a wrap does: spaces there would push it aside.
        if (start > 0) {
            paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' '), paragraph.size()));
        }
        breaker.addParagraph(paragraph, layout);
        start = end + 1;
    }
    return layout;
}

} // namespace engine
