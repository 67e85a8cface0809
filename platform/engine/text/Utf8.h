#pragma once

#include <string>
#include <string_view>

namespace engine::Utf8 {

/// Each malformed byte becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

} // namespace engine::Utf8
