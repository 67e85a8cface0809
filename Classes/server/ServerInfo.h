#pragma once

#include "server/API.h"

#include <vector>

namespace ServerAPI {

/// Facts about the server, the game's version and the downloadable content. It needs no account.
class ServerInfo : public API {
public:
    /// The codes of the update check.
    static constexpr int UPDATE_NONE = -1;
    static constexpr int UPDATE_ALREADY_OFFERED = 1;
    static constexpr int UPDATE_OPTIONAL = 2;
    static constexpr int UPDATE_MANDATORY = 3;

    struct AssetInfo {
        std::string name;
        std::string timestamp;
    };

    struct assetBundle {
        std::string bundleName;
        std::string version;
        std::string md5;
        std::string url;
        std::string size;

        bool isEmpty() const;
    };

    bool healthCheck();
    bool healthCheckWithAuth();

    /// An optional update is reported once for each offered version.
    int needUpdate(const std::string& version);
    void needUpdateAsync(const std::string& version, std::function<void(int)> callback);

    /// Empty after a failure.
    std::vector<AssetInfo> getAssetTimestamps();
    void getAssetTimestampsAsync(std::function<void(std::vector<AssetInfo>)> callback);
    std::vector<assetBundle> getAssetList();
};

} // namespace ServerAPI
