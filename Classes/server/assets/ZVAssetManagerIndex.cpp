// The persistent index of the bundles that were installed from archives.

#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "server/assets/ZVAssetHandler.h"
#include "server/assets/ZVAssetLoader.h"
#include "server/assets/ZVAssetManager.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <cctype>
#include <mutex>

using namespace engine;

namespace {

constexpr const char* INDEX_LIST_KEY = "am_index";
constexpr std::string_view INDEX_PREFIX = "am_";

std::mutex fileOperationMutex;

KeyValueStore& store() {
    return *KeyValueStore::getInstance();
}

std::string indexKey(const std::string& key) {
    return std::string(INDEX_PREFIX) + key;
}

std::string bundleKey(const std::string& listed) {
    const std::size_t prefix = listed.find(INDEX_PREFIX);
    return prefix == std::string::npos ? listed : listed.substr(prefix + INDEX_PREFIX.size());
}

std::string readWithoutWhiteSpace(const std::string& key) {
    std::string text = store().getString(key);
    std::erase_if(text, [](unsigned char character) { return std::isspace(character) != 0; });
    return text;
}

bool folderExists(const std::string& folder) {
    const FileUtils* files = FileUtils::getInstance();
    return files->isFileExist(files->getWritablePath() + folder);
}

bool isDownloadDone(const std::string& key) {
    return store().getString(ZVAssetLoader::getDownloadStatusKey(key)) == ZVAssetLoader::STATUS_VALUE_DONE;
}

bool matches(const ZVBundleData& bundle, const ServerAPI::ServerInfo::assetBundle& row) {
    return row.bundleName == bundle.key && isDownloadDone(bundle.key) && folderExists(bundle.folder) &&
           ZVAssetHandler().validateVersion(bundle.folder, row.version) && row.md5 == bundle.checksum;
}

} // namespace

void ZVAssetManager::initialize() {
    m_downloadKeys.clear();
    m_downloadUIKey.clear();
    m_index.clear();
    m_requiredDownload = false;
    for (const std::string& listed : Utils::stripComponents(readWithoutWhiteSpace(INDEX_LIST_KEY), ',')) {
        restoreBundle(bundleKey(listed));
    }
    updateSearchPaths();
}

void ZVAssetManager::restoreBundle(const std::string& key) {
    const std::string stored = readWithoutWhiteSpace(indexKey(key));
    if (stored.empty() || m_index.contains(indexKey(key))) {
        return;
    }
    ZVBundleData bundle{.key = key};
    Utils::stripComponents(stored, '|', {&bundle.folder, &bundle.checksum});
    if (folderExists(bundle.folder)) {
        m_index.emplace(indexKey(key), bundle);
    } else {
        setPathForKey(key, ZVBundleData::EMPTY);
    }
}

void ZVAssetManager::updateSearchPaths() {
    std::string list;
    for (const auto& [storeKey, bundle] : m_index) {
        const std::string base = FileUtils::getInstance()->getWritablePath() + bundle.folder;
        for (const char* folder :
             {"/Contents/Resources/", "/Contents/Resources/maps/world/", "/Contents/Resources/maps/zones/",
              "/Contents/Resources/textures/", "/Contents/Resources/cutscenes/"}) {
            Utils::addSearchPath(base + folder);
        }
        list += storeKey + ",";
        store().set(storeKey, bundle.saveValue());
    }
    store().set(INDEX_LIST_KEY, list);
    store().flush();
}

void ZVAssetManager::setPathForKey(const std::string& key, const ZVBundleData& bundle) {
    if (key.empty()) {
        return;
    }
    if (bundle.isEmpty()) {
        m_index.erase(indexKey(key));
        store().set(indexKey(key), "");
        removeBundleAndZip(key);
    } else {
        ZVBundleData& entry = m_index[indexKey(key)];
        entry.set(bundle.key, bundle.folder, bundle.version, "");
        store().set(indexKey(key), entry.saveValue());
    }
    store().flush();
}

void ZVAssetManager::removeBundleAndZip(const std::string& key) {
    if (!key.empty()) {
        store().set(ZVAssetLoader::getDownloadStatusKey(key), "");
        store().flush();
    }
}

bool ZVAssetManager::hasBundleForKey(const std::string& key) {
    const std::string folder = ZVBundleData::folderForKey(key);
    const bool indexed = m_index.contains(indexKey(key));
    const bool onDisk = folderExists(folder);
    if (key.empty() || (!indexed && !onDisk)) {
        return false;
    }
    if (!onDisk || !isDownloadDone(key)) {
        setPathForKey(key, ZVBundleData::EMPTY);
        return false;
    }
    if (!indexed) {
        setPathForKey(key, {.key = key, .folder = folder});
        updateSearchPaths();
    }
    return true;
}

std::string ZVAssetManager::getPathForKey(const std::string& key) {
    return hasBundleForKey(key) ? m_index.at(indexKey(key)).folder : "";
}

void ZVAssetManager::checkForUpdates() {
    const std::vector<ServerAPI::ServerInfo::assetBundle> rows = ZVAssetHandler().getRemoteBundleInfo();
    if (!rows.empty()) {
        const std::map<std::string, ZVBundleData> indexed = m_index;
        for (const auto& entry : indexed) {
            if (std::ranges::none_of(rows, [&](const auto& row) { return matches(entry.second, row); })) {
                const std::lock_guard lock(fileOperationMutex);
                removeBundleAndZip(entry.second.key);
                store().set(entry.first, "");
                m_index.erase(entry.first);
            }
        }
    }
    store().flush();
}
