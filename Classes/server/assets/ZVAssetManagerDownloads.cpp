// Installing a bundle from its archive.

#include "engine/io/FileUtils.h"
#include "engine/io/ZipArchive.h"
#include "server/assets/ZVAssetHandler.h"
#include "server/assets/ZVAssetLoader.h"
#include "server/assets/ZVAssetManager.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

using namespace engine;
using ZVAsset::notify;

namespace {

constexpr std::size_t MAX_ENTRY_NAME_LENGTH = 512;
constexpr std::size_t BLOCK_SIZE = 8192;

bool copyCurrentEntry(unzFile archive, const std::string& path) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) {
        return false;
    }
    std::ofstream output(path, std::ios::binary | std::ios::trunc);
    std::array<char, BLOCK_SIZE> block;
    int count = 0;
    while (output && (count = unzReadCurrentFile(archive, block.data(), block.size())) > 0) {
        output.write(block.data(), count);
    }
    output.close();
    const bool checksumHolds = unzCloseCurrentFile(archive) == UNZ_OK;
    return output && count == 0 && checksumHolds;
}

bool unpackCurrentEntry(unzFile archive, const std::string& destination) {
    unz_file_info info{};
    std::array<char, MAX_ENTRY_NAME_LENGTH> buffer{};
    if (unzGetCurrentFileInfo(archive, &info, buffer.data(), buffer.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > buffer.size()) {
        return false;
    }
    const std::string name(buffer.data(), info.size_filename);
    if (!ZipArchive::isSafeEntryName(name)) {
        return false;
    }
    if (name.ends_with('/')) {
        return true;
    }
    const std::filesystem::path path = destination + name;
    return FileUtils::getInstance()->createDirectory(path.parent_path()) && copyCurrentEntry(archive, path);
}

} // namespace

void ZVAssetManager::AssetLoaderInfo::onError(ZVAsset::ErrorCode code) {
    notify(errorCallback, code);
    notify(completion, this, false);
}

void ZVAssetManager::AssetLoaderInfo::onSuccess() {
    notify(successCallback);
    notify(completion, this, true);
}

std::shared_ptr<ZVAssetLoader> ZVAssetManager::downloadBundle(const std::string& key,
                                                              ZVAsset::LoadErrorCallback onError,
                                                              ZVAsset::LoadProgressCallback onProgress,
                                                              ZVAsset::LoadCallback onUnzip,
                                                              ZVAsset::LoadCallback onSuccess) {
    const ServerAPI::ServerInfo::assetBundle row = ZVAssetHandler().getRemoteBundleInfo(key);
    if (row.isEmpty()) {
        notify(onError, ZVAsset::ErrorCode::Unavailable);
        return nullptr;
    }
    const std::string storage = FileUtils::getInstance()->getWritablePath();
    const std::string folder = ZVBundleData::folderForKey(key);
    if (FileUtils::getInstance()->isFileExist(storage + folder)) {
        notify(onSuccess);
        return nullptr;
    }

    // The entry joins the active ones only once its loader has started, because the loader counts them.
    std::list<AssetLoaderInfo> pending(1);
    AssetLoaderInfo& entry = pending.front();
    entry.bundle.set(key, folder, row.version, row.md5);
    entry.errorCallback = std::move(onError);
    entry.successCallback = onSuccess;
    entry.completion = [this](AssetLoaderInfo* finished, bool success) { loadCompleted(finished, success); };
    entry.loader = ZVAssetLoader::create(
        row.url, key, row.version, row.md5, storage, [&entry](ZVAsset::ErrorCode code) { entry.onError(code); },
        std::move(onProgress), std::move(onUnzip), [&entry] { entry.onSuccess(); });
    if (!entry.loader->start()) {
        notify(onSuccess);
        return nullptr;
    }
    m_activeLoads.splice(m_activeLoads.end(), pending);
    return entry.loader;
}

void ZVAssetManager::loadCompleted(AssetLoaderInfo* entry, bool success) {
    const auto found =
        std::ranges::find_if(m_activeLoads, [entry](const AssetLoaderInfo& load) { return &load == entry; });
    if (found == m_activeLoads.end()) {
        return;
    }
    if (success) {
        setPathForKey(entry->bundle.key, entry->bundle);
        updateSearchPaths();
    }
    // The caller may keep the loader, whose callbacks point at the entry.
    entry->loader->getDelegate().invalidateCallbacks();
    m_activeLoads.erase(found);
}

bool ZVAssetManager::decompress(const std::string& archivePath, const std::string& destinationFolder) {
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(archivePath.c_str()), unzClose);
    unz_global_info info{};
    if (!archive || unzGetGlobalInfo(archive.get(), &info) != UNZ_OK) {
        return false;
    }
    for (uLong index = 0; index < info.number_entry; ++index) {
        if (index > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) {
            return false;
        }
        if (!unpackCurrentEntry(archive.get(), destinationFolder)) {
            return false;
        }
    }
    return true;
}
