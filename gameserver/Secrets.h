#pragma once

#include <string>
#include <string_view>

namespace gameserver {

/// 32 hexadecimal digits from the system's random source.
std::string randomToken();
bool looksLikeToken(std::string_view text);

std::string sha256Hex(std::string_view bytes);
std::string md5Hex(std::string_view bytes);

/// Takes the same time wherever the texts differ.
bool sameSecret(std::string_view left, std::string_view right);

/// A salted and deliberately slow hash, in a form that holds its salt.
std::string hashPassword(std::string_view password);
bool matchesPasswordHash(std::string_view password, const std::string& stored);

} // namespace gameserver
