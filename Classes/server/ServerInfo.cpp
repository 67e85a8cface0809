/*
 * Asks the server about its health, about newer versions of the game and about downloadable
 * content. A blocking method and its asynchronous twin share one function that builds the envelope
 * and one that reads the answer, so both interpret an answer alike. The update check also reads
 * and writes ZVApp::keepThisVersion, which carries the last offered version from one check to the
 * next.
 */
#include "server/ServerInfo.h"

#include "server/ServerPackage.h"
#include "shell/ZVApp.h"

namespace ServerAPI {

namespace {

constexpr const char* HEALTH_CHECK = "ServerInfo.healthCheck";

ServerPackage updateRequest(const std::string& version) {
    return ServerPackage("ServerInfo.needUpdate", {{"version", version}});
}

// A mandatory update returns before the offered version is looked at, so it is reported on each
// check and never recorded.
int readUpdateCode(const ServerPackage& answer) {
    const int result = answer.response.getInt("result", ServerInfo::UPDATE_NONE);
    if (result == ServerInfo::UPDATE_MANDATORY) {
        return result;
    }
    const std::string offered = answer.getResponseItemStringValue("offered");
    // Without an offered version there is nothing to remember, so even an optional result counts
    // as no update.
    if (offered.empty()) {
        return ServerInfo::UPDATE_NONE;
    }
    // If the server answers 2 with "1.5" twice, the first check stores "1.5" and returns 2, and
    // the second finds it stored and returns 1.
    if (offered == ZVApp::keepThisVersion) {
        return ServerInfo::UPDATE_ALREADY_OFFERED;
    }
    ZVApp::keepThisVersion = offered;
    return result;
}

ServerPackage timestampsRequest() {
    return ServerPackage("ServerInfo.getAssetTimestamps", {{"appVersion", ZVApp::appVersion()}});
}

std::vector<ServerInfo::AssetInfo> readTimestamps(const ServerPackage& answer) {
    std::vector<ServerInfo::AssetInfo> rows;
    for (const engine::JsonDictionary& row : answer.getResponseRows("assetList")) {
        rows.push_back({row.getString("name"), row.getString("timestamp")});
    }
    return rows;
}

} // namespace

bool ServerInfo::assetBundle::isEmpty() const {
    // A bundle with just one field filled, such as its size, is not empty.
    return bundleName.empty() && version.empty() && md5.empty() && url.empty() && size.empty();
}

bool ServerInfo::healthCheck() {
    return call(ServerPackage(HEALTH_CHECK), WITHOUT_TOKEN).response.getBool("result");
}

bool ServerInfo::healthCheckWithAuth() {
    return call(ServerPackage(HEALTH_CHECK), WITH_TOKEN).response.getBool("result");
}

int ServerInfo::needUpdate(const std::string& version) {
    return readUpdateCode(call(updateRequest(version), WITHOUT_TOKEN));
}

void ServerInfo::needUpdateAsync(const std::string& version, std::function<void(int)> callback) {
    callAsync(updateRequest(version), WITHOUT_TOKEN, handOn(std::move(callback), readUpdateCode));
}

std::vector<ServerInfo::AssetInfo> ServerInfo::getAssetTimestamps() {
    return readTimestamps(call(timestampsRequest(), WITHOUT_TOKEN));
}

void ServerInfo::getAssetTimestampsAsync(std::function<void(std::vector<AssetInfo>)> callback) {
    callAsync(timestampsRequest(), WITHOUT_TOKEN, handOn(std::move(callback), readTimestamps));
}

std::vector<ServerInfo::assetBundle> ServerInfo::getAssetList() {
    const ServerPackage answer =
        call(ServerPackage("ServerInfo.getAssetList", {{"appVersion", ZVApp::appVersion()}}), WITHOUT_TOKEN);
    std::vector<assetBundle> bundles;
    for (const engine::JsonDictionary& row : answer.getResponseRows("bundleList")) {
        bundles.push_back({row.getString("bundleName"), row.getString("version"), row.getString("md5"),
                           row.getString("url"), row.getString("size")});
    }
    return bundles;
}

} // namespace ServerAPI
