/*
 * Names an encryption code by using it as an index into a table.
 */
#include "shell/util/ICrypto.h"

#include <array>

std::string toString(ICrypto::EncryptionType type) {
    // The order must follow the enum, whose values run from 0 without gaps: AES256 is 11, the
    // twelfth entry.
    static constexpr std::array NAMES = {
        "Plaintext",
        "ErrorMapToStringConversion",
        "ErrorAES256Encrypt",
        "ErrorFileWrite",
        "ErrorFileNotFound",
        "ErrorBase64Decode",
        "ErrorAES256Decrypt",
        "ErrorPostStringConversion",
        "ErrorMalformedPropertyListString",
        "ErrorStringToDictionaryConversion",
        "Base64",
        "AES256",
        "Base64AndAES256",
    };
    // A negative code becomes a huge index and so fails the bounds check too.
    const auto index = static_cast<std::size_t>(type);
    return index < NAMES.size() ? NAMES[index] : "?";
}
