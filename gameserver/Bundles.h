#pragma once

#include <json/value.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gameserver {

/// The downloadable content: one folder a bundle, read when the server starts. Safe to use from many threads.
class Bundles {
public:
    Bundles(std::filesystem::path folder, std::filesystem::path archiveFolder);

    std::vector<std::string> keys() const;
    /// When the bundle last changed, in Unix seconds.
    std::int64_t timestamp(const std::string& key) const;
    /// The timestamp and each file's "path", "size" and "sha256".
    std::optional<Json::Value> listing(const std::string& key) const;
    /// Only files of the listing are found, so no request can reach outside the bundle.
    std::optional<std::filesystem::path> file(const std::string& key, const std::string& path) const;
    /// The whole bundle as a zip file, packed when first asked for.
    std::optional<std::filesystem::path> archive(const std::string& key);

private:
    struct Bundle {
        std::int64_t timestamp = 0;
        std::set<std::string> files;
    };

    static Bundle scan(const std::filesystem::path& folder);
    void pack(const std::string& key, const std::filesystem::path& target) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_archiveFolder;
    std::map<std::string, Bundle> m_bundles;
    std::mutex m_archiveMutex;
    std::set<std::string> m_packed;
};

} // namespace gameserver
