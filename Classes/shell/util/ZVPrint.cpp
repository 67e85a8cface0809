/*
 * Formats text through a large temporary buffer and changes the case of ASCII letters in place.
 */
#include "shell/util/ZVPrint.h"

#include <cstdio>
#include <memory>

namespace ZVPrint {

std::string stringWithFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = stringWithFormatVarArgs(format, arguments);
    va_end(arguments);
    return text;
}

std::string stringWithFormatVarArgs(const char* format, va_list arguments) {
    // On the heap, since about 100 KB is a lot for a thread's stack, and not cleared, since
    // vsnprintf fills and terminates it.
    const auto buffer = std::make_unique_for_overwrite<char[]>(maxStringLength());
    if (std::vsnprintf(buffer.get(), maxStringLength(), format, arguments) < 0) {
        return {};
    }
    return buffer.get();
}

void upperCase(std::string& text) {
    for (char& letter : text) {
        // Bytes outside a to z stay as they are, which keeps multi-byte UTF-8 characters whole.
        if (letter >= 'a' && letter <= 'z') {
            letter = static_cast<char>(letter - 'a' + 'A');
        }
    }
}

void lowerCase(std::string& text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
}

} // namespace ZVPrint
