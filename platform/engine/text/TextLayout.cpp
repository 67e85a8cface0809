#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr char32_t NO_BREAK_SPACE = U'\u00A0';

class LineBreaker {
public:
    LineBreaker(const Font& font, float extraKerning, float wrapWidth)
        : m_font(font), m_extraKerning(extraKerning), m_wrapWidth(wrapWidth) {}

    void addParagraph(std::u32string_view paragraph, TextLayout& layout) const {
        std::vector<std::size_t> starts;
        std::size_t start = 0;
        do {
            const std::u32string_view text = paragraph.substr(start);
            TextLayout::Line line = fill(text);
            std::size_t length = line.characters.size();
            if (length < text.size()) {
                const std::size_t wordEnd = lastWordEnd(text, length);
                layout.splitsWord = layout.splitsWord || wordEnd == 0;
                length = wordEnd > 0 ? wordEnd : length;
                line = fill(text.substr(0, length));
            }
            line.afterWrap = start > 0;
            layout.width = std::max(layout.width, line.width);
            layout.lines.push_back(std::move(line));
            starts.push_back(start);
            start += std::min(text.find_first_not_of(U' ', length), text.size());
        } while (start < paragraph.size());
        keepLastWordCompany(paragraph, starts, layout);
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

    /// Moves words down from the line before the paragraph's last while the last holds a word alone. The layout's
    /// width stays that of the lines as first broken.
    void keepLastWordCompany(std::u32string_view paragraph, const std::vector<std::size_t>& starts,
                             TextLayout& layout) const {
        if (starts.size() < 2) {
            return;
        }
        TextLayout::Line& last = layout.lines.back();
        TextLayout::Line& above = layout.lines[layout.lines.size() - 2];
        const std::size_t aboveStart = starts[starts.size() - 2];
        std::size_t lastStart = starts.back();
        // The end of a word split for want of room stays where it is.
        const char32_t before = paragraph[lastStart - 1];
        if (before != U' ' && before != U'-') {
            return;
        }
        while (TextLayout::endsAlone(last)) {
            std::u32string_view kept = paragraph.substr(aboveStart, lastStart - aboveStart);
            kept = kept.substr(0, kept.find_last_not_of(U' ') + 1);
            const std::size_t keep = kept.size() > 1 ? lastWordEnd(kept, kept.size() - 1) : 0;
            if (keep == 0 || wordCount(kept.substr(0, keep)) < 2) {
                return;
            }
            const std::size_t moved = aboveStart + std::min(kept.find_first_not_of(U' ', keep), kept.size());
            TextLayout::Line longer = fill(paragraph.substr(moved));
            if (longer.characters.size() < paragraph.size() - moved) {
                return;
            }
            TextLayout::Line shorter = fill(paragraph.substr(aboveStart, keep));
            shorter.afterWrap = above.afterWrap;
            longer.afterWrap = true;
            above = std::move(shorter);
            last = std::move(longer);
            lastStart = moved;
        }
    }

    static int wordCount(std::u32string_view text) {
        int count = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            count += text[at] != U' ' && (at == 0 || text[at - 1] == U' ');
        }
        return count;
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

bool TextLayout::endsAlone(const Line& line) {
    int words = 0;
    int longWords = 0;
    int letters = 0;
    const auto endWord = [&] {
        words += letters > 0;
        longWords += letters > 2;
        letters = 0;
    };
    for (const Character& character : line.characters) {
        const char32_t code = character.code;
        if (code == U' ') {
            endWord();
        } else {
            letters += code >= 0x80 || (code < 0x80 && std::isalnum(static_cast<int>(code)));
        }
    }
    endWord();
    return words < 2 || (words == 2 && longWords < 2);
}

int TextLayout::loneEndings() const {
    int count = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const bool endsParagraph = index + 1 == lines.size() || !lines[index + 1].afterWrap;
        count += endsParagraph && lines[index].afterWrap && endsAlone(lines[index]);
    }
    return count;
}

} // namespace engine
