#pragma once

#include "engine/io/Value.h"

#include <string>

/// Enciphers texts, tagged values and whole property lists. Safe on any thread.
class ICrypto {
public:
    /// What happened to a text. Codes 1 to 9 are failures.
    enum class EncryptionType : int {
        Plaintext = 0,
        ErrorMapToStringConversion = 1,
        ErrorAES256Encrypt = 2,
        ErrorFileWrite = 3,
        ErrorFileNotFound = 4,
        ErrorBase64Decode = 5,
        ErrorAES256Decrypt = 6,
        ErrorPostStringConversion = 7,
        ErrorMalformedPropertyListString = 8,
        ErrorStringToDictionaryConversion = 9,
        Base64 = 10,
        AES256 = 11,
        Base64AndAES256 = 12,
    };

    static constexpr bool isFailure(EncryptionType type) {
        return type > EncryptionType::Plaintext && type < EncryptionType::Base64;
    }

    static constexpr bool wasEnciphered(EncryptionType type) {
        return type == EncryptionType::AES256 || type == EncryptionType::Base64AndAES256;
    }

    virtual ~ICrypto() = default;

    virtual std::string encrypt(const std::string& text, EncryptionType& type) = 0;
    virtual std::string encrypt(const std::string& text) = 0;
    /// Empty text and plain XML property lists come back unchanged.
    virtual std::string decrypt(const std::string& text, EncryptionType& type) = 0;
    virtual std::string decrypt(const std::string& text) = 0;

    virtual std::string encryptWithTags(const std::string& text, const std::string& startTag,
                                        const std::string& endTag) = 0;
    /// A missing tag counts as the start or the end of the deciphered text.
    virtual std::string decryptWithTags(const std::string& text, const std::string& startTag, const std::string& endTag,
                                        EncryptionType& type) = 0;
    virtual std::string decryptWithTags(const std::string& text, const std::string& startTag,
                                        const std::string& endTag) = 0;

    virtual std::string valueMapToString(const engine::ValueMap& map, EncryptionType& type) = 0;
    /// The loaders give an empty map on failure.
    virtual engine::ValueMap loadValueMapFromEncryptedString(const std::string& text, EncryptionType& type) = 0;
    virtual engine::ValueMap loadValueMapFromEncryptedString(const std::string& text) = 0;
    virtual engine::ValueMap loadEncryptedValueMapFromFile(const std::string& path, EncryptionType& type) = 0;
    virtual engine::ValueMap loadEncryptedValueMapFromFile(const std::string& path) = 0;
    /// On failure the old file stays. Refuses when `type` already holds a failure.
    virtual bool writeEncryptedValueMapToFile(const engine::ValueMap& map, const std::string& path,
                                              EncryptionType& type) = 0;
    virtual bool writeEncryptedValueMapToFile(const engine::ValueMap& map, const std::string& path) = 0;
};

/// The code's name, or "?".
std::string toString(ICrypto::EncryptionType type);
