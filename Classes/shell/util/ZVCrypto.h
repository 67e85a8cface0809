/*
 * Declares an `ICrypto` that works on bare strings, on strings marked by tags, and on property
 * lists held in text or in files. The last two rest on `encrypt` and `decrypt`.
 */
#pragma once

#include "shell/util/ICrypto.h"

/// The cipher of the platform, under the game's key. It has no state: make one where it is needed.
class ZVCrypto : public ICrypto {
public:
    // Both directions must use the same pair, or the tags stay in the deciphered text.
    static inline const std::string DEFAULT_START_TAG = "<ZV>";
    static inline const std::string DEFAULT_END_TAG = "</ZV>";

    // Gives an empty string when the cipher call brings no result.
    std::string encrypt(const std::string& text, EncryptionType& type) override;
    std::string encrypt(const std::string& text) override;
    std::string decrypt(const std::string& text, EncryptionType& type) override;
    std::string decrypt(const std::string& text) override;

    std::string encryptWithTags(const std::string& text, const std::string& startTag = DEFAULT_START_TAG,
                                const std::string& endTag = DEFAULT_END_TAG) override;
    std::string decryptWithTags(const std::string& text, const std::string& startTag, const std::string& endTag,
                                EncryptionType& type) override;
    std::string decryptWithTags(const std::string& text, const std::string& startTag = DEFAULT_START_TAG,
                                const std::string& endTag = DEFAULT_END_TAG) override;

    // The result is plain text, and `type` is left alone.
    std::string valueMapToString(const engine::ValueMap& map, EncryptionType& type) override;
    engine::ValueMap loadValueMapFromEncryptedString(const std::string& text, EncryptionType& type) override;
    engine::ValueMap loadValueMapFromEncryptedString(const std::string& text) override;
    // An empty map can be a real result or a failure; `type` tells which.
    engine::ValueMap loadEncryptedValueMapFromFile(const std::string& path, EncryptionType& type) override;
    engine::ValueMap loadEncryptedValueMapFromFile(const std::string& path) override;
    // False when `type` comes in as a failure, or when enciphering or writing fails.
    bool writeEncryptedValueMapToFile(const engine::ValueMap& map, const std::string& path,
                                      EncryptionType& type) override;
    bool writeEncryptedValueMapToFile(const engine::ValueMap& map, const std::string& path) override;
};
