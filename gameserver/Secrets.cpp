/*
 * Makes random tokens, digests and password hashes with OpenSSL, all as lower-case hexadecimal
 * text. A stored password hash is its salt, itself a random token, followed by the scrypt result.
 * Checking a password cuts that salt off, hashes again and compares the whole texts. A failure
 * inside OpenSSL throws instead of yielding a weaker value.
 */
#include "gameserver/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace gameserver {

namespace {

constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
constexpr std::size_t TOKEN_BYTES = 16;
constexpr std::size_t TOKEN_LENGTH = 2 * TOKEN_BYTES;
constexpr std::size_t PASSWORD_HASH_BYTES = 32;
// Stored hashes do not record the scrypt parameters, so changing the cost, block size or lanes
// stops existing ones from matching.
constexpr std::uint64_t SCRYPT_COST = 1 << 15;
constexpr std::uint64_t SCRYPT_BLOCK_SIZE = 8;
constexpr std::uint64_t SCRYPT_LANES = 1;
// In bytes, 64 MiB. scrypt needs a little over 128 * 32768 * 8 bytes, or 32 MiB, and
// EVP_PBE_scrypt fails if the limit is lower.
constexpr std::uint64_t SCRYPT_MEMORY_LIMIT = 64 << 20;

std::string toHex(std::span<const unsigned char> bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        // High half first: 167 gives 167 / 16 = 10, "a", then 167 % 16 = 7, "7".
        text += HEX_DIGITS[byte / HEX_DIGITS.size()];
        text += HEX_DIGITS[byte % HEX_DIGITS.size()];
    }
    return text;
}

std::string digestHex(const EVP_MD* algorithm, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, algorithm, nullptr)) {
        throw std::runtime_error("cannot compute a digest");
    }
    return toHex({digest.data(), length});
}

// The salt goes in as its hexadecimal text, not as the bytes behind it. With a salt of 32 digits
// the result has 32 + 64 = 96 characters.
std::string saltedHash(std::string_view password, const std::string& salt) {
    std::array<unsigned char, PASSWORD_HASH_BYTES> hash{};
    if (!EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                        salt.size(), SCRYPT_COST, SCRYPT_BLOCK_SIZE, SCRYPT_LANES, SCRYPT_MEMORY_LIMIT, hash.data(),
                        hash.size())) {
        throw std::runtime_error("cannot hash a password");
    }
    return salt + toHex(hash);
}

} // namespace

std::string randomToken() {
    std::array<unsigned char, TOKEN_BYTES> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("the system's random source failed");
    }
    return toHex(bytes);
}

bool looksLikeToken(std::string_view text) {
    // Upper-case digits do not pass, as toHex never writes them.
    return text.size() == TOKEN_LENGTH && text.find_first_not_of(HEX_DIGITS) == std::string_view::npos;
}

std::string sha256Hex(std::string_view bytes) {
    return digestHex(EVP_sha256(), bytes);
}

std::string md5Hex(std::string_view bytes) {
    return digestHex(EVP_md5(), bytes);
}

bool sameSecret(std::string_view left, std::string_view right) {
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes must be equal
    // first.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string hashPassword(std::string_view password) {
    return saltedHash(password, randomToken());
}

bool matchesPasswordHash(std::string_view password, const std::string& stored) {
    // A stored text too short to hold salt and hash cannot match, as the new hash is always 64
    // characters longer than the salt taken.
    return sameSecret(saltedHash(password, stored.substr(0, TOKEN_LENGTH)), stored);
}

} // namespace gameserver
