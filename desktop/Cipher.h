#pragma once

#include <string>
#include <string_view>

/// The cipher of saves and content, and the password hash. Safe from any thread.
namespace desktop::cipher {

/// AES-256-SIV under the SHA-512 of the key text, as standard Base64 of the tag followed by the cipher text. The same
/// text and key always give the same result. Empty text stays empty.
std::string encrypt(std::string_view text, std::string_view key);
/// Empty for anything that encrypt() did not make with this key.
std::string decrypt(std::string_view base64, std::string_view key);
/// PBKDF2 with SHA-256, as standard Base64.
std::string hashPassword(std::string_view password, std::string_view salt);

} // namespace desktop::cipher
