#include "server/assets/ZVBundleData.h"

const ZVBundleData ZVBundleData::EMPTY;

void ZVBundleData::set(const std::string& newKey, const std::string& newFolder, const std::string& newVersion,
                       const std::string& newChecksum) {
    *this = {newKey, newFolder, newVersion, newChecksum};
}

bool ZVBundleData::isEmpty() const {
    return key.empty() && folder.empty() && version.empty() && checksum.empty();
}

std::string ZVBundleData::saveValue() const {
    return folder + "|" + checksum;
}

std::string ZVBundleData::folderForKey(const std::string& key) {
    return key + ".bundle";
}
