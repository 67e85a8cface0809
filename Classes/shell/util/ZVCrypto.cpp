/*
 * Turns text and value maps into enciphered strings and back; the cipher itself runs in the
 * Android activity, reached through `runCipher`. Saving goes from map to property list, then
 * through `encrypt` to the file. Loading takes the opposite way, through `decrypt` and
 * `findPropertyList` to the parser. The `type` argument carries the outcome between the steps, and
 * the overloads without it drop that detail.
 */
#include "shell/util/ZVCrypto.h"

#include "BuildSettings.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "shell/AndroidUtil.h"
#include "system/Files.h"

using namespace engine;

namespace {

constexpr std::string_view CLOSING_TAG = "</plist>";

std::optional<std::string> runCipher(std::string_view method, const std::string& text) {
    return AndroidUtil::callActivity<std::string>(method, text, std::string(settings::CIPHER_KEY));
}

/// The property list within the text, without what surrounds it; empty when there is none.
std::string_view findPropertyList(std::string_view text) {
    // The closing tag is searched from the declaration on, so an earlier stray one is ignored.
    // Without a declaration that search starts at npos and fails too, so one check covers both. A
    // declaration at 4 and a closing tag at 50 give 50 + 8 - 4 = 54 characters.
    const std::size_t start = text.find(PropertyList::xmlDeclaration);
    const std::size_t end = text.find(CLOSING_TAG, start);
    return end == std::string_view::npos ? std::string_view() : text.substr(start, end + CLOSING_TAG.size() - start);
}

} // namespace

std::string ZVCrypto::encrypt(const std::string& text, EncryptionType& type) {
    const auto enciphered = runCipher("encryptString", text);
    // On failure `type` stays as it was, so a caller has to look at the empty result.
    if (!enciphered) {
        return {};
    }
    type = EncryptionType::Base64AndAES256;
    return *enciphered;
}

std::string ZVCrypto::decrypt(const std::string& text, EncryptionType& type) {
    type = EncryptionType::Plaintext;
    // Text that holds an XML declaration counts as plain already, so property lists that were
    // never enciphered load as well.
    if (text.empty() || text.find(PropertyList::xmlDeclaration) != std::string::npos) {
        return text;
    }
    type = EncryptionType::Base64AndAES256;
    return runCipher("decryptString", text).value_or("");
}

std::string ZVCrypto::encryptWithTags(const std::string& text, const std::string& startTag, const std::string& endTag) {
    return encrypt(startTag + text + endTag);
}

std::string ZVCrypto::decryptWithTags(const std::string& text, const std::string& startTag, const std::string& endTag,
                                      EncryptionType& type) {
    std::string value = decrypt(text, type);
    // A missing start tag keeps the text from its beginning, and a missing end tag keeps it to its
    // end. From "ab<ZV>hi</ZV>cd" the first 2 + 4 characters go, the end tag is then found at 2,
    // and "hi" remains.
    if (const std::size_t start = value.find(startTag); start != std::string::npos) {
        value.erase(0, start + startTag.size());
    }
    return value.substr(0, value.find(endTag));
}

std::string ZVCrypto::valueMapToString(const ValueMap& map, EncryptionType& /*type*/) {
    return PropertyList::write(map);
}

ValueMap ZVCrypto::loadValueMapFromEncryptedString(const std::string& text, EncryptionType& type) {
    const std::string plain = decrypt(text, type);
    Value root = PropertyList::parse(findPropertyList(plain));
    if (!root.isMap()) {
        type = EncryptionType::ErrorMalformedPropertyListString;
        return {};
    }
    type = EncryptionType::Base64AndAES256;
    return std::move(root.editValueMap());
}

ValueMap ZVCrypto::loadEncryptedValueMapFromFile(const std::string& path, EncryptionType& type) {
    const FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        type = EncryptionType::ErrorFileNotFound;
        return {};
    }
    return loadValueMapFromEncryptedString(files->getStringFromFile(path), type);
}

bool ZVCrypto::writeEncryptedValueMapToFile(const ValueMap& map, const std::string& path, EncryptionType& type) {
    // `type` is read before it is written: a failure left there by an earlier step stops the save
    // before the file is touched.
    if (isFailure(type)) {
        return false;
    }
    const std::string enciphered = encrypt(valueMapToString(map, type), type);
    if (enciphered.empty()) {
        type = EncryptionType::ErrorAES256Encrypt;
        return false;
    }
    // Enciphering has succeeded by now, so a cipher failure never replaces an existing file.
    if (!sys::Files::write(path, enciphered)) {
        type = EncryptionType::ErrorFileWrite;
        return false;
    }
    return true;
}

std::string ZVCrypto::encrypt(const std::string& text) {
    EncryptionType type{};
    return encrypt(text, type);
}

std::string ZVCrypto::decrypt(const std::string& text) {
    EncryptionType type{};
    return decrypt(text, type);
}

std::string ZVCrypto::decryptWithTags(const std::string& text, const std::string& startTag, const std::string& endTag) {
    EncryptionType type{};
    return decryptWithTags(text, startTag, endTag, type);
}

ValueMap ZVCrypto::loadValueMapFromEncryptedString(const std::string& text) {
    EncryptionType type{};
    return loadValueMapFromEncryptedString(text, type);
}

ValueMap ZVCrypto::loadEncryptedValueMapFromFile(const std::string& path) {
    EncryptionType type{};
    return loadEncryptedValueMapFromFile(path, type);
}

bool ZVCrypto::writeEncryptedValueMapToFile(const ValueMap& map, const std::string& path) {
    // A new value for each call, so no failure from an earlier call can block this write.
    EncryptionType type{};
    return writeEncryptedValueMapToFile(map, path, type);
}
