#pragma once

#include <sstream>
#include <string>

/// What an output stream in its default format writes for the value.
template <class T>
std::string streamed(const T& value) {
    std::ostringstream text;
    text << value;
    return text.str();
}
