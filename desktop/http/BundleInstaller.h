#pragma once

#include "desktop/http/HttpClient.h"
#include "server/assets/ZVAsset.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace desktop {

/// Copies a set of bundles from the server into the content folder, in steps that block and may throw a Failure.
/// One thread at a time takes the steps; cancel() is safe from any.
class BundleInstaller {
public:
    struct Failure {
        ZVAsset::ErrorCode code;
        /// The disk space that is needed, when that is the trouble and is known.
        std::int64_t bytes = 0;
    };

    struct Progress {
        std::int64_t doneBytes = 0;
        std::int64_t totalBytes = 0;
        int doneFiles = 0;
        int totalFiles = 0;
    };

    static constexpr const char* MANIFEST_EXTENSION = ".manifest";

    /// The folder ends with a slash. No keys means every bundle.
    BundleInstaller(HttpClient& client, std::string credentials, std::string folder, std::vector<std::string> keys);

    void fetchListings();
    /// Files that an earlier attempt left intact are not fetched again. New ones wait aside until all are there.
    void fetchSomeFiles();
    void validateFiles();
    /// Moves the new files into the content folder. Only with the manifests does the game count the bundles as
    /// installed.
    void writeManifests();

    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }
    const Progress& progress() const { return m_progress; }

private:
    struct File {
        std::string bundle;
        std::string path;
        std::int64_t size = 0;
        std::string sha256;
    };

    std::string fetch(const std::string& path);
    void fetchListing(const std::string& key);
    void prepareFolder() const;
    void install(const File& file);
    static bool holds(const std::string& path, const File& file);
    bool isInstalled(const File& file) const;
    std::string incomingPath(const File& file) const;
    std::string manifestPath(const std::string& key) const;

    HttpClient& m_client;
    const std::string m_credentials;
    const std::string m_folder;
    std::vector<std::string> m_keys;
    std::map<std::string, std::int64_t> m_timestamps;
    std::vector<File> m_files;
    /// The paths of the files that validation found waiting aside.
    std::vector<std::string> m_incoming;
    Progress m_progress;
    std::atomic<bool> m_cancelled = false;
};

} // namespace desktop
