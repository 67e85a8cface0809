/*
 * Loads an encrypted property list into a map and reports a file that was not found.
 */
#include "data/content/ContentFile.h"

#include "shell/util/ZVCrypto.h"
#include "system/Report.h"

engine::ValueMap readContentFile(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    ICrypto::EncryptionType outcome{};
    engine::ValueMap map = ZVCrypto().loadEncryptedValueMapFromFile(path, outcome);
    // Other failures are not reported here; the caller just gets the map the loader returned.
    if (outcome == ICrypto::EncryptionType::ErrorFileNotFound) {
        sys::Report::missing(sys::Report::Missing::File, path);
    }
    return map;
}
