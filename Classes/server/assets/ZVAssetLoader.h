#pragma once

#include "server/assets/ZVAssetLoaderDelegate.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

/// Fetches one bundle's archive and unpacks it, on a thread of its own. It is used, and reports, on the engine thread,
/// and stays alive until its last report has been made.
class ZVAssetLoader : public std::enable_shared_from_this<ZVAssetLoader> {
public:
    enum class DownloadStatus { Downloading = 0, Decompressing = 1, Done = 2, Error = 3 };

    static constexpr const char* STATUS_VALUE_DOWNLOADING = "dl";
    static constexpr const char* STATUS_VALUE_DECOMPRESSING = "unz";
    static constexpr const char* STATUS_VALUE_DONE = "ok";
    static constexpr const char* STATUS_VALUE_ERROR = "err";
    static constexpr const char* TEMP_FILE_SUFFIX = "tmp";

    struct Package {
        std::string url;
        std::string name;
        std::string version;
        std::string checksum;
        std::string storageFolder;
    };

    static std::shared_ptr<ZVAssetLoader> create(const std::string& url, const std::string& name,
                                                 const std::string& version, const std::string& checksum,
                                                 const std::string& storageFolder, ZVAsset::LoadErrorCallback onError,
                                                 ZVAsset::LoadProgressCallback onProgress,
                                                 ZVAsset::LoadCallback onUnzip, ZVAsset::LoadCallback onSuccess);
    static std::shared_ptr<ZVAssetLoader> create(const std::string& url, const std::string& name,
                                                 const std::string& version, const std::string& checksum,
                                                 const std::string& storageFolder, ZVAsset::LoadErrorCallback onError,
                                                 ZVAsset::LoadProgressCallback onProgress,
                                                 ZVAsset::LoadCallback onSuccess);
    ZVAssetLoader(Package package, ZVAssetLoaderDelegate delegate);

    /// The key under which the key-value store holds a bundle's download status.
    static std::string getDownloadStatusKey(const std::string& name);

    /// False when this or another download of the bundle is under way.
    bool start();
    /// Both are false unless bytes are being transferred.
    bool pause();
    bool resume();
    bool stop(bool invalidateCallbacks = false);

    const std::string& getName() const { return m_package.name; }
    const std::string& getVersion() const { return m_package.version; }
    const std::string& getMd5Hash() const { return m_package.checksum; }
    std::string getTempFilename() const;
    bool getPaused() const { return m_paused; }
    bool getAborted() const { return m_aborted; }
    ZVAssetLoaderDelegate& getDelegate() { return m_delegate; }

private:
    struct Transfer;
    using Failure = std::optional<ZVAsset::ErrorCode>;

    void setStatus(DownloadStatus status) const;
    void finish(Failure failure);

    // These run on the loader's thread.
    Failure downloadAndUnpack();
    Failure download();

    const Package m_package;
    ZVAssetLoaderDelegate m_delegate;
    std::atomic<bool> m_started = false;
    std::atomic<bool> m_transferring = false;
    std::atomic<bool> m_paused = false;
    std::atomic<bool> m_aborted = false;
};
