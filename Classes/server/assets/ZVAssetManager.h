#pragma once

#include "server/ServerInfo.h"
#include "server/assets/ZVAsset.h"
#include "server/assets/ZVBundleData.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ZVAssetLoader;

/// The game's front end to downloadable content: which bundles need fetching, the sync that fetches them, and the
/// index of bundles installed from archives. Engine thread only.
class ZVAssetManager {
public:
    /// One running archive download.
    struct AssetLoaderInfo {
        ZVBundleData bundle;
        std::shared_ptr<ZVAssetLoader> loader;
        ZVAsset::LoadErrorCallback errorCallback;
        ZVAsset::LoadCallback successCallback;
        /// Destroys this entry.
        std::function<void(AssetLoaderInfo* entry, bool success)> completion;

        void onError(ZVAsset::ErrorCode code);
        void onSuccess();
    };

    ZVAssetManager();
    ~ZVAssetManager();
    ZVAssetManager(const ZVAssetManager&) = delete;
    ZVAssetManager& operator=(const ZVAssetManager&) = delete;

    /// Blocks for a server call until one has succeeded.
    bool requiresUpdateForKey(const std::string& key);
    /// Blocks. Unless forced, it asks the server at most once in two hours.
    void checkTimestamps(bool force);
    /// The callback runs after a failure too, but not when the check is skipped.
    void checkTimestampsAsync(bool force, std::function<void()> callback);
    /// Unless forced, at most once in twelve hours.
    void verifyAllAssets(bool force);

    /// What the download popup is to fetch and show. The header is localised text, or empty.
    void setDownloadInfo(std::vector<std::string> keys, std::string downloadUIKey, std::string altHeader,
                         bool requiredDownload);
    void clearDownloadInfo();
    std::vector<std::string> getBundleDownloadKeys() const { return m_downloadKeys; }
    std::string getDownloadUIKey() const { return m_downloadUIKey; }
    std::string getAltHeaderKey() const { return m_altHeader; }
    bool getRequiredDownload() const { return m_requiredDownload; }

    /// False when another sync has not ended yet, so that nothing was started.
    bool synchronizeAssets(const std::vector<std::string>& keys);
    bool synchronizeAllAssets();
    bool isSynchronizingAssets() const;
    bool isDownloadingAllPrefixes() const;
    std::vector<std::string> downloadingPrefixes() const;
    /// The four callbacks are dropped when the sync ends.
    void setSyncInitializationCallback(ZVAsset::InitializationCallback callback);
    void setSyncProgressCallback(ZVAsset::ProgressCallback callback);
    void setSyncErrorCallback(ZVAsset::ErrorCallback callback);
    void setSyncStateChangedCallback(ZVAsset::StateCallback callback);
    /// Every requested bundle needs an update again afterwards, even one that had finished.
    void cancelSync();

    void initialize();
    void updateSearchPaths();
    /// An empty record drops the bundle.
    void setPathForKey(const std::string& key, const ZVBundleData& bundle);
    bool hasBundleForKey(const std::string& key);
    std::string getPathForKey(const std::string& key);
    /// Forgets the download's status. The files stay.
    void removeBundleAndZip(const std::string& key);

    /// Null when no download was started; a callback has then run already.
    std::shared_ptr<ZVAssetLoader> downloadBundle(const std::string& key, ZVAsset::LoadErrorCallback onError,
                                                  ZVAsset::LoadProgressCallback onProgress,
                                                  ZVAsset::LoadCallback onUnzip, ZVAsset::LoadCallback onSuccess);
    void loadCompleted(AssetLoaderInfo* entry, bool success);
    int activeDownloadCount() const { return static_cast<int>(m_activeLoads.size()); }
    /// Drops the indexed bundles that the server no longer matches. Blocks.
    void checkForUpdates();
    /// Safe from any thread. The folder ends with a slash.
    static bool decompress(const std::string& archivePath, const std::string& destinationFolder);

private:
    void checkAssetTimestampsAsync(bool force, std::function<void()> callback);
    void storeTimestamps(const std::vector<ServerAPI::ServerInfo::AssetInfo>& rows);
    void restoreBundle(const std::string& key);

    std::map<std::string, long long> m_remoteTimestamps;
    /// By index key.
    std::map<std::string, ZVBundleData> m_index;
    std::list<AssetLoaderInfo> m_activeLoads;
    std::vector<std::string> m_downloadKeys;
    std::string m_downloadUIKey;
    std::string m_altHeader;
    bool m_requiredDownload = false;
    bool m_timestampsFetched = false;
};
