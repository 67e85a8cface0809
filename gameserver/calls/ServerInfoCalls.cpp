// Facts about the server, the game's version and the downloadable content.

#include "gameserver/Accounts.h"
#include "gameserver/Bundles.h"
#include "gameserver/Catalog.h"
#include "gameserver/Secrets.h"

#include <array>
#include <cstdio>

namespace gameserver {

namespace {

enum class Update { None = 1, Optional = 2, Mandatory = 3 };

// Each part is limited to nine digits so that it fits an int, and parts that do not parse stay 0.
// "1.4" gives {1, 4, 0}, and text without a leading number gives {0, 0, 0}.
std::array<int, 3> versionNumbers(const std::string& text) {
    std::array<int, 3> numbers{};
    std::sscanf(text.c_str(), "%9d.%9d.%9d", &numbers[0], &numbers[1], &numbers[2]);
    return numbers;
}

// The token is optional. When one is sent, an error from its check becomes the refusal, so a
// caller can test a stored token here.
Json::Value healthCheck(Call& call) {
    if (call.args.has("accountToken")) {
        if (const std::optional<Error> error = checkAccountToken(call.db, call.args.text("accountToken")).error) {
            throw Refusal{*error};
        }
    }
    return acknowledgement();
}

Json::Value needUpdate(Call& call) {
    const Catalog::Versions& versions = call.catalog.versions;
    const std::array<int, 3> running = versionNumbers(call.args.text("version"));
    // Arrays compare number by number from the left, so 1.10.0 counts as later than 1.9.5, which a
    // comparison of the texts would reverse.
    if (running >= versionNumbers(versions.latest)) {
        return object({{"result", static_cast<int>(Update::None)}});
    }
    // With 1.4.0 as latest and 1.2.0 as oldestAllowed, 1.3.9 and 1.2.0 itself get Optional, while
    // 1.1.9 gets Mandatory.
    const Update update = running < versionNumbers(versions.oldestAllowed) ? Update::Mandatory : Update::Optional;
    return object({{"result", static_cast<int>(update)}, {"offered", versions.latest}});
}

Json::Value getAssetTimestamps(Call& call) {
    Json::Value rows(Json::arrayValue);
    for (const std::string& key : call.bundles.keys()) {
        rows.append(object({{"name", key}, {"timestamp", std::to_string(call.bundles.timestamp(key))}}));
    }
    // Clients take an empty list for a failure and ask again before every screen.
    if (rows.empty()) {
        rows.append(object({{"name", "none"}, {"timestamp", "0"}}));
    }
    return object({{"assetList", rows}});
}

Json::Value describeArchives(const Call& call) {
    Json::Value rows(Json::arrayValue);
    for (const std::string& key : call.bundles.keys()) {
        // The whole archive is read once, so the md5 and the size describe the same bytes. The
        // dereference needs archive(key) to hold a path for every key that keys() lists.
        const std::string archive = readFile(*call.bundles.archive(key));
        rows.append(object({{"bundleName", key},
                            {"version", "1.0." + std::to_string(call.bundles.timestamp(key))},
                            {"url", call.origin + "/archives/" + key + ".zip"},
                            {"md5", md5Hex(archive)},
                            {"size", std::to_string(archive.size())}}));
    }
    return rows;
}

Json::Value getAssetList(Call& call) {
    // Reading and hashing every archive can take long. describeArchives uses only the bundles and
    // the origin, never call.db, and must stay that way to run inside withoutDatabase.
    return object({{"bundleList", call.withoutDatabase([&] { return describeArchives(call); })}});
}

} // namespace

Handlers serverInfoCalls() {
    return {{"ServerInfo.healthCheck", Access::Anyone, healthCheck},
            {"ServerInfo.needUpdate", Access::Anyone, needUpdate},
            {"ServerInfo.getAssetTimestamps", Access::Anyone, getAssetTimestamps},
            {"ServerInfo.getAssetList", Access::Anyone, getAssetList}};
}

} // namespace gameserver
