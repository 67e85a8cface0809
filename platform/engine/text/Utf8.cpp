/*
 * Converts between UTF-8 bytes and code points, one character at a time. Both directions share
 * tailCount: encoding takes the sequence length from it, and decoding checks with it that the
 * length found was the shortest possible.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine::Utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t lastCharacter = 0x10FFFF;
constexpr int bitsPerTail = 6;
constexpr unsigned tailMask = 0x3F;
constexpr unsigned tailMark = 0x80;

int tailCount(char32_t character) {
    return (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
}

/// Removes the first character from the text and returns it.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < tailMark) {
        return lead;
    }
    const int tails = std::countl_one(lead) - 1;
    // A lone tail byte has one leading 1 bit and so gives 0 tails here. Returning early drops just
    // the lead byte, so the bytes after it are read afresh.
    if (tails < 1 || tails > 3 || text.size() < static_cast<std::size_t>(tails)) {
        return replacement;
    }
    char32_t character = lead & (tailMask >> tails);
    for (const unsigned char tail : text.substr(0, tails)) {
        if ((tail & ~tailMask) != tailMark) {
            return replacement;
        }
        character = character << bitsPerTail | (tail & tailMask);
    }
    // Refuses overlong forms: C0 80 decodes to 0, which needs no tail but came with one.
    if (character > lastCharacter || tailCount(character) != tails) {
        return replacement;
    }
    text.remove_prefix(tails);
    return character;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += takeCharacter(text);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr unsigned leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        const int tails = tailCount(character);
        // U+00E9 has one tail: C0 | 3 gives C3, then 80 | 29 gives A9.
        text += static_cast<char>(leadMarks[tails] | character >> (bitsPerTail * tails));
        for (int tail = tails - 1; tail >= 0; --tail) {
            text += static_cast<char>(tailMark | (character >> (bitsPerTail * tail) & tailMask));
        }
    }
    return text;
}

} // namespace engine::Utf8
