#pragma once

#include "engine/io/Value.h"
#include "server/ServerInfo.h"

#include <span>

/// What a platform can do with installed bundles.
class IZVAssetHandler {
public:
    virtual ~IZVAssetHandler() = default;

    virtual std::string md5(const std::string& path) = 0;
    virtual bool verify(const std::string& path, const std::string& checksum) = 0;
    virtual engine::ValueMap getLocalBundleInfo(const std::string& bundle) = 0;
    virtual bool removeBundle(const std::string& path) = 0;
    virtual bool createDirectory(const std::string& path) = 0;
    virtual bool hasEnoughDiskSpace(long long bytes) = 0;
};

/// What every platform shares: the server's bundle list and version comparison. It refuses all the rest.
class ZVAssetHandlerGeneric : public IZVAssetHandler {
public:
    std::string md5(const std::string&) override { return ""; }
    bool verify(const std::string&, const std::string&) override { return false; }
    engine::ValueMap getLocalBundleInfo(const std::string&) override { return {}; }
    bool removeBundle(const std::string&) override { return false; }
    bool createDirectory(const std::string&) override { return false; }
    bool hasEnoughDiskSpace(long long) override { return false; }

    /// Both block. The second gives an empty row for a key that the server lacks.
    std::vector<ServerAPI::ServerInfo::assetBundle> getRemoteBundleInfo();
    ServerAPI::ServerInfo::assetBundle getRemoteBundleInfo(const std::string& key);

    bool validateDownload(const std::string& path, const engine::ValueMap& info);
    /// True when the installed bundle is at least that version. A number that cannot be read counts as 0.
    bool validateVersion(const std::string& bundle, const std::string& version);

    static bool readVersion(const std::string& text, int* major, int* minor, int* patch);
    static int readWithFormat(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));
    /// 1, -1 or 0, judged over the length that the two have in common.
    static int compareVersion(std::span<const int> a, std::span<const int> b);
};

/// This platform needs no preparation or checks around a download.
class ZVAssetHandler : public ZVAssetHandlerGeneric {
public:
    bool verify(const std::string&, const std::string&) override { return true; }
    bool removeBundle(const std::string&) override { return true; }
    bool createDirectory(const std::string&) override { return true; }
    bool hasEnoughDiskSpace(long long) override { return true; }
};
