/*
 * Looks up bundles in the server's list and compares version numbers. A version text is split into
 * three integers, and the first pair that differs decides, so 1.10.0 ranks above 1.9.3, which a
 * comparison of texts would get wrong. The checks of files and the data of installed bundles come
 * from virtual methods that a platform overrides.
 */
#include "server/assets/ZVAssetHandler.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

using ServerAPI::ServerInfo;

namespace {

// The array starts at zero and unread parts stay so: "1.4" gives 1, 4, 0, and an empty text gives
// 0, 0, 0.
std::array<int, 3> versionNumbers(const std::string& text) {
    std::array<int, 3> numbers{};
    ZVAssetHandlerGeneric::readVersion(text, &numbers[0], &numbers[1], &numbers[2]);
    return numbers;
}

} // namespace

std::vector<ServerInfo::assetBundle> ZVAssetHandlerGeneric::getRemoteBundleInfo() {
    return ServerInfo().getAssetList();
}

ServerInfo::assetBundle ZVAssetHandlerGeneric::getRemoteBundleInfo(const std::string& key) {
    const std::vector<ServerInfo::assetBundle> rows = getRemoteBundleInfo();
    const auto found = std::ranges::find(rows, key, &ServerInfo::assetBundle::bundleName);
    return found != rows.end() ? *found : ServerInfo::assetBundle();
}

bool ZVAssetHandlerGeneric::validateDownload(const std::string& path, const engine::ValueMap& info) {
    return verify(path, info.getString("md5"));
}

bool ZVAssetHandlerGeneric::validateVersion(const std::string& bundle, const std::string& version) {
    // An empty required version is refused here; parsed as 0.0.0 it would be met by any installed
    // one.
    if (version.empty()) {
        return false;
    }
    const std::string local = getLocalBundleInfo(bundle).getString("CFBundleVersion");
    return compareVersion(versionNumbers(local), versionNumbers(version)) >= 0;
}

bool ZVAssetHandlerGeneric::readVersion(const std::string& text, int* major, int* minor, int* patch) {
    if (text.empty()) {
        return false;
    }
    readWithFormat(text.c_str(), "%d.%d.%d", major, minor, patch);
    return true;
}

// Returns the number of fields filled. Targets beyond the first mismatch are not written, so
// callers must initialize them.
int ZVAssetHandlerGeneric::readWithFormat(const char* text, const char* format, ...) {
    std::va_list targets;
    va_start(targets, format);
    const int count = std::vsscanf(text, format, targets);
    va_end(targets);
    return count;
}

int ZVAssetHandlerGeneric::compareVersion(std::span<const int> a, std::span<const int> b) {
    const auto [left, right] = std::ranges::mismatch(a, b);
    // No difference within the common length counts as equal.
    if (left == a.end() || right == b.end()) {
        return 0;
    }
    return *left > *right ? 1 : -1;
}
