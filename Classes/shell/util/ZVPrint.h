#pragma once

#include <cstdarg>
#include <string>

/// printf-style formatting and ASCII case conversion.
namespace ZVPrint {

/// The size of the formatting buffer, and the length limit of one saved component text.
constexpr int maxStringLength() {
    return 102400;
}

/// Output is cut to maxStringLength() - 1 bytes.
std::string stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string stringWithFormatVarArgs(const char* format, va_list arguments);

void upperCase(std::string& text);
void lowerCase(std::string& text);

} // namespace ZVPrint
