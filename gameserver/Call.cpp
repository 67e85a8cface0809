/*
 * Checks and reads what a client sends. Arguments wraps a JSON object, and its readers throw
 * Refusal with Error::Malformed on the first value that does not fit, so handlers need no checks
 * of their own for type or length. The functions below it check UTF-8 through a whole JSON value
 * and parse decimal numbers.
 */
#include "gameserver/Call.h"

#include <algorithm>
#include <charconv>

namespace gameserver {

namespace {

void requireWellFormed(bool condition) {
    if (!condition) {
        throw Refusal{Error::Malformed};
    }
}

std::string checkedText(const Json::Value& value, std::size_t maxLength) {
    requireWellFormed(value.isString());
    std::string text = value.asString();
    // The length is in bytes, not characters. A zero byte is refused because code that takes C
    // strings would see the text end there.
    requireWellFormed(text.size() <= maxLength && text.find('\0') == std::string::npos);
    return text;
}

} // namespace

Arguments::Arguments(const Json::Value& values) : m_values(values) {
    // Null passes as an object without members, so the call is refused only once a required key is
    // read. The object is held by reference and must outlive the Arguments.
    requireWellFormed(values.isObject() || values.isNull());
}

std::string Arguments::text(const char* key, std::size_t maxLength) const {
    return checkedText(m_values[key], maxLength);
}

std::string Arguments::nonEmptyText(const char* key, std::size_t maxLength) const {
    std::string value = text(key, maxLength);
    requireWellFormed(!value.empty());
    return value;
}

int Arguments::number(const char* key) const {
    // isInt also refuses numbers outside the range of int, so asInt cannot fail here.
    requireWellFormed(m_values[key].isInt());
    return m_values[key].asInt();
}

bool Arguments::flag(const char* key) const {
    requireWellFormed(m_values[key].isBool());
    return m_values[key].asBool();
}

const Json::Value& Arguments::list(const char* key) const {
    // A key that is present with null is refused; only a missing one counts as an empty list.
    // Indexing a const value with a missing key yields a null value, over which a loop makes no
    // rounds.
    requireWellFormed(!has(key) || m_values[key].isArray());
    return m_values[key];
}

std::vector<std::string> Arguments::texts(const char* key) const {
    std::vector<std::string> result;
    for (const Json::Value& element : list(key)) {
        result.push_back(checkedText(element, MAX_TEXT_LENGTH));
    }
    return result;
}

std::vector<Arguments> Arguments::objects(const char* key) const {
    std::vector<Arguments> result;
    for (const Json::Value& element : list(key)) {
        result.emplace_back(element);
    }
    return result;
}

std::string Arguments::textsAsJson(const char* key) const {
    // Calling texts checks each element before the list is passed on. A missing key would
    // otherwise be written as null instead of an empty list.
    return texts(key).empty() ? "[]" : toText(m_values[key]);
}

// Overlong forms, surrogates and code points past U+10FFFF are not UTF-8 either.
bool isValidUtf8(std::string_view text) {
    // True when there is a byte at this place and it lies in the range. The default range is that
    // of an ordinary continuation byte; some lead bytes narrow it for the second byte.
    const auto continuation = [&](std::size_t at, unsigned char low = 0x80, unsigned char high = 0xBF) {
        if (at >= text.size()) {
            return false;
        }
        const auto byte = static_cast<unsigned char>(text[at]);
        return byte >= low && byte <= high;
    };
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        bool valid = false;
        if (lead < 0x80) {
            length = 1;
            valid = true;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            valid = continuation(at + 1);
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a second byte below A0 would be an overlong form: E0 80 AF spells U+002F,
            // which fits in one byte. After ED, one above 9F would begin a surrogate, as ED A0 80
            // does for U+D800.
            const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
            valid = continuation(at + 1, low, high) && continuation(at + 2);
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 needs at least 90, or the code point would be below U+10000. F4 allows at most
            // 8F, which ends the range at U+10FFFF.
            const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
            valid = continuation(at + 1, low, high) && continuation(at + 2) && continuation(at + 3);
        }
        if (!valid) {
            return false;
        }
        at += length;
    }
    return true;
}

bool isValidText(const Json::Value& value) {
    if (value.isString()) {
        const char* begin = nullptr;
        const char* end = nullptr;
        // Taken as a begin and an end, so bytes after an embedded zero are checked as well.
        value.getString(&begin, &end);
        return isValidUtf8({begin, static_cast<std::size_t>(end - begin)});
    }
    if (value.isArray()) {
        return std::all_of(value.begin(), value.end(), [](const Json::Value& element) { return isValidText(element); });
    }
    if (value.isObject()) {
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (!isValidUtf8(member.name()) || !isValidText(*member)) {
                return false;
            }
        }
    }
    return true;
}

std::optional<std::int64_t> parseNumber(const std::string& text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Reaching the end rules out "12a", where parsing stops after 2. Empty text, a leading space
    // or plus sign, and values beyond 64 bits give an error.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

Json::Value acknowledgement() {
    return object({{"result", true}});
}

} // namespace gameserver
