/*
 * Seals text with AES-256-SIV, opens it again, and hashes passwords. Sealing leaves room for the
 * tag in front of the cipher text and encodes both together; opening decodes them and splits them
 * at the same offset. Each call sets up its own context, and a failure on the way comes out as an
 * empty string.
 */
#include "desktop/Cipher.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <climits>
#include <memory>

namespace desktop::cipher {
namespace {

constexpr std::size_t TAG_SIZE = 16;
// OpenSSL takes lengths as int. Half of INT_MAX leaves encrypt() room for the tag and for Base64's
// growth by a third.
constexpr std::size_t LONGEST_TEXT = INT_MAX / 2;
constexpr int HASH_ROUNDS = 50'000;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int length(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string toBase64(std::string_view raw) {
    // Every started group of 3 bytes takes 4 characters: 17 bytes give (17 + 2) / 3 * 4 = 24. The
    // null that EVP_EncodeBlock() adds falls on the string's own terminator.
    std::string text((raw.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(writableBytes(text), bytes(raw), length(raw));
    return text;
}

std::string fromBase64(std::string_view text) {
    // For text of blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves
    // nothing.
    text = text.substr(0, text.find_last_not_of(" \r\n") + 1);
    std::string raw(text.size() / 4 * 3 + 3, '\0');
    const int size = EVP_DecodeBlock(writableBytes(raw), bytes(text), length(text));
    // EVP_DecodeBlock() counts padding as decoded bytes: "QQ==" gives 3, less 1 + 1 for the two
    // signs, so 1 byte stays. Its -1 for bad input ends as an empty string.
    const int padding = text.ends_with("==") + text.ends_with('=');
    raw.resize(size > padding ? size - padding : 0);
    return raw;
}

Context begin(std::string_view key, Direction direction) {
    static const EVP_CIPHER* const algorithm = EVP_CIPHER_fetch(nullptr, "AES-256-SIV", nullptr);
    // The 64 bytes of SHA-512 are exactly the two 256-bit keys that AES-256-SIV needs.
    std::array<unsigned char, SHA512_DIGEST_LENGTH> digest;
    SHA512(bytes(key), key.size(), digest.data());

    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (context && !EVP_CipherInit_ex2(context.get(), algorithm, digest.data(), nullptr, int(direction), nullptr))
        context.reset();
    return context;
}

bool transform(const Context& context, std::string_view input, unsigned char* output) {
    int written = 0;
    return EVP_CipherUpdate(context.get(), output, &written, bytes(input), length(input)) &&
           EVP_CipherFinal_ex(context.get(), output + written, &written);
}

} // namespace

std::string encrypt(std::string_view text, std::string_view key) {
    if (text.empty() || text.size() > LONGEST_TEXT)
        return {};
    std::string sealed(TAG_SIZE + text.size(), '\0');
    const Context context = begin(key, Direction::Encrypt);
    // The tag exists only once the whole text has gone through, so it is fetched last, into the
    // room in front.
    const bool done = context && transform(context, text, writableBytes(sealed) + TAG_SIZE) &&
                      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, TAG_SIZE, sealed.data()) > 0;
    return done ? toBase64(sealed) : std::string();
}

std::string decrypt(std::string_view base64, std::string_view key) {
    if (base64.size() > LONGEST_TEXT)
        return {};
    std::string sealed = fromBase64(base64);
    if (sealed.size() <= TAG_SIZE)
        return {};
    std::string text(sealed.size() - TAG_SIZE, '\0');
    const Context context = begin(key, Direction::Decrypt);
    // The tag has to be set before the cipher text is fed in, since it is what the text is checked
    // against.
    const bool done = context &&
                      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, TAG_SIZE, sealed.data()) > 0 &&
                      transform(context, std::string_view(sealed).substr(TAG_SIZE), writableBytes(text));
    return done ? text : std::string();
}

std::string hashPassword(std::string_view password, std::string_view salt) {
    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), length(password), bytes(salt), length(salt), HASH_ROUNDS, EVP_sha256(),
                           length(hash), writableBytes(hash)))
        return {};
    return toBase64(hash);
}

} // namespace desktop::cipher
