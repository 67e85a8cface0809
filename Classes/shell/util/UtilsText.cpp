/*
 * Formats numbers and times, swaps and escapes characters, and splits text at a separator. The
 * functions work on their arguments and local streams or buffers. Both splitting variants and
 * explodeString() share one getline() loop, so they treat empty pieces alike.
 */
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"
#include "system/Files.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <sstream>
#include <string_view>

namespace Utils {

std::string formatNumber(int number) {
    std::ostringstream stream;
    // The locale owns the facet and deletes it, so there is no matching delete here. 1234567 comes
    // out as "1,234,567".
    stream.imbue(std::locale(stream.getloc(), new NumberGrouping));
    stream << number;
    return stream.str();
}

std::string itos(int number) {
    return std::to_string(number);
}

std::string countOf(int amount, const std::string& one, const std::string& many) {
    return std::to_string(amount) + " " + (amount == 1 ? one : many);
}

long long stoll(const std::string& text) {
    long long number = 0;
    // Reading stops at the first character that cannot continue the number, so "12abc" gives 12. A
    // number too large for the type gives its nearest limit.
    std::istringstream(text) >> number;
    return number;
}

std::string getFormattedTimerString(long seconds) {
    constexpr long SECONDS_PER_DAY = 24 * 60 * 60;
    const std::time_t time = seconds;
    std::tm clock{};
    // Splitting as UTC keeps the local time zone out of a duration. The days come from the
    // division instead, as calendar days would start over each month: 93784 seconds give
    // "01:02:03:04".
    gmtime_r(&time, &clock);
    return stringWithFormat("%02ld:%02d:%02d:%02d", seconds / SECONDS_PER_DAY, clock.tm_hour, clock.tm_min,
                            clock.tm_sec);
}

std::string getFormattedDateString(long time, bool twelveHour) {
    const std::time_t moment = time;
    std::tm local{};
    // A time that cannot be converted gives an empty text.
    if (!localtime_r(&moment, &local)) {
        return {};
    }
    std::array<char, 100> buffer{};
    // The length excludes the terminating zero, and is 0 if the text does not fit.
    const std::size_t length =
        std::strftime(buffer.data(), buffer.size(), twelveHour ? "%m/%d %I:%M:%S %p" : "%m/%d %H:%M:%S", &local);
    return {buffer.data(), length};
}

std::string stringWithFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // Held in a local so that va_end() runs before the return.
    std::string text = ZVPrint::stringWithFormatVarArgs(format, arguments);
    va_end(arguments);
    return text;
}

std::string toLowerCase(std::string text) {
    ZVPrint::lowerCase(text);
    return text;
}

std::string replaceInString(const std::string& text, char from, char to) {
    std::string replaced = text;
    std::replace(replaced.begin(), replaced.end(), from, to);
    return replaced;
}

// Undoes convertToWebSafe(): "a-b_" becomes "a+b/". The length stays the same.
void convertFromWebSafe(std::string& text) {
    std::ranges::replace(text, '_', '/');
    std::ranges::replace(text, '-', '+');
}

bool writeToFile(const char* bytes, std::size_t length, const std::string& path) {
    return sys::Files::write(path, {bytes, length});
}

void convertToWebSafe(std::string& text) {
    std::replace(text.begin(), text.end(), '/', '_');
    std::replace(text.begin(), text.end(), '+', '-');
}

std::string escapePattern(const std::string& text) {
    constexpr std::string_view SPECIAL = "[]()\\.*+^?|{}$";
    std::string escaped;
    for (const char character : text) {
        // "a.b" becomes "a\.b". A hyphen needs no escape, because with "[" escaped no character
        // range can open.
        if (SPECIAL.find(character) != std::string_view::npos) {
            escaped += '\\';
        }
        escaped += character;
    }
    return escaped;
}

std::vector<std::string> stripComponents(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // "a,,b," gives "a", "" and "b", while an empty text gives no pieces at all.
    for (std::string piece; std::getline(stream, piece, separator);) {
        pieces.push_back(piece);
    }
    return pieces;
}

void stripComponents(const std::string& text, char separator, std::initializer_list<std::string*> targets) {
    const std::vector<std::string> pieces = stripComponents(text, separator);
    auto piece = pieces.begin();
    for (std::string* target : targets) {
        if (piece == pieces.end()) {
            return;
        }
        if (target) {
            *target = *piece;
        }
        // Advances for a null target too: {&a, nullptr, &b} over "1:2:3" sets a to "1" and b to
        // "3".
        ++piece;
    }
}

std::vector<std::string> explodeString(const std::string& text, char delimiter) {
    return stripComponents(text, delimiter);
}

} // namespace Utils
