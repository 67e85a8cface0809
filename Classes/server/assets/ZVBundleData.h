#pragma once

#include <string>

/// The record of one installed bundle.
struct ZVBundleData {
    static const ZVBundleData EMPTY;

    std::string key;
    /// Under the writable path.
    std::string folder;
    std::string version;
    std::string checksum;

    void set(const std::string& newKey, const std::string& newFolder, const std::string& newVersion,
             const std::string& newChecksum);
    bool isEmpty() const;
    /// The stored form, which leaves out the key and the version.
    std::string saveValue() const;

    static std::string folderForKey(const std::string& key);
};
