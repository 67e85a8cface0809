#pragma once

#include "server/assets/ZVAsset.h"

#include <string>
#include <vector>

/// The game's side of the platform's content sync service. Engine thread only.
class ZVAssetSynchronizer {
public:
    static constexpr int REMOTE_SNAPSHOT_NOT_FOUND = -1;
    static constexpr int LOCAL_SNAPSHOT_NOT_FOUND = -2;

    static ZVAssetSynchronizer* getInstance();
    static void destroyInstance();
    virtual ~ZVAssetSynchronizer() = default;

    /// No keys means every bundle. False when another sync has not ended yet.
    bool start(std::vector<std::string> keys = {});
    /// Drops the four callbacks.
    void end();
    /// The service answers with the cancelled state and then the end.
    virtual void cancel() {}
    /// Forgets every bundle whose files are no longer all there.
    void verify() { doVerify(); }

    virtual int getTimestampForKey(const std::string& key);
    bool removeTimestamp(const std::string& key) { return doRemoveTimestamp(key); }

    bool isSynchronizing() const { return m_synchronizing; }
    bool isDownloadingAllPrefixes() const { return m_allBundles; }
    std::vector<std::string> downloadingPrefixes() const { return m_keys; }

    void setInitializationCallback(ZVAsset::InitializationCallback callback) { m_initialization = std::move(callback); }
    void setProgressCallback(ZVAsset::ProgressCallback callback) { m_progress = std::move(callback); }
    void setErrorCallback(ZVAsset::ErrorCallback callback) { m_error = std::move(callback); }
    void setStateChangedCallback(ZVAsset::StateCallback callback) { m_stateChanged = std::move(callback); }

    void onInitialization(long long totalBytes, int count, int total);
    void onProgress(long long doneBytes, long long totalBytes, int doneFiles, int fileCount);
    /// The sync still counts as running until the service reports its end.
    void onError(ZVAsset::ErrorCode code, unsigned long long bytes);
    void onStateChanged(ZVAsset::State state);

protected:
    /// Stored marks that a sync or a verification is under way.
    static constexpr const char* SYNC_GUARD = "dlcSync";
    static constexpr const char* VERIFY_GUARD = "dlcVerify";

    static bool isGuardSet(const char* guard);
    static void setGuard(const char* guard, bool running);
    static std::string manifestName(const std::string& key);

    virtual bool init() { return true; }
    virtual bool doRemoveTimestamp(const std::string&) { return false; }
    virtual void doStart(const std::vector<std::string>&) {}
    virtual void doEnd() {}
    virtual void doVerify() {}

private:
    bool m_synchronizing = false;
    ZVAsset::InitializationCallback m_initialization;
    ZVAsset::ProgressCallback m_progress;
    ZVAsset::ErrorCallback m_error;
    ZVAsset::StateCallback m_stateChanged;
    std::vector<std::string> m_keys;
    bool m_allBundles = false;
};

/// True when the file opens for reading.
bool fileExists(const std::string& path);
