#include "server/assets/ZVAssetManager.h"

#include "engine/io/KeyValueStore.h"
#include "server/assets/ZVAssetLoader.h"
#include "server/assets/ZVAssetSynchronizer.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVCrypto.h"
#include "system/Clock.h"

using namespace engine;

namespace {

/// Lets something happen once in an interval, across runs of the game.
struct Gate {
    const char* key;
    long long seconds;

    /// Passing, even by force, starts the next interval.
    bool pass(bool force) const {
        const long long now = sys::Clock::unixSeconds();
        if (!force && now < opensAt()) {
            return false;
        }
        KeyValueStore::getInstance()->set(key, ZVCrypto().encryptWithTags(std::to_string(now + seconds)));
        KeyValueStore::getInstance()->flush();
        return true;
    }

    long long opensAt() const {
        auto type = ICrypto::EncryptionType::Plaintext;
        const std::string text = ZVCrypto().decryptWithTags(
            KeyValueStore::getInstance()->getString(key), ZVCrypto::DEFAULT_START_TAG, ZVCrypto::DEFAULT_END_TAG, type);
        return ICrypto::wasEnciphered(type) ? Utils::stoll(text) : 0;
    }
};

constexpr Gate TIMESTAMP_GATE{"dlcNext", 7200};
constexpr Gate VERIFY_GATE{"dlcNextVerify", 43200};

ZVAssetSynchronizer& synchronizer() {
    return *ZVAssetSynchronizer::getInstance();
}

} // namespace

ZVAssetManager::ZVAssetManager() {
    ZVAssetSynchronizer::getInstance();
    initialize();
}

ZVAssetManager::~ZVAssetManager() {
    for (const AssetLoaderInfo& load : m_activeLoads) {
        load.loader->stop(true);
    }
    ZVAssetSynchronizer::destroyInstance();
}

bool ZVAssetManager::requiresUpdateForKey(const std::string& key) {
    const int local = synchronizer().getTimestampForKey(key);
    if (!m_timestampsFetched) {
        checkTimestamps(true);
    }
    const auto remote = m_remoteTimestamps.find(key);
    return local <
           (remote != m_remoteTimestamps.end() ? remote->second : ZVAssetSynchronizer::REMOTE_SNAPSHOT_NOT_FOUND);
}

void ZVAssetManager::checkTimestamps(bool force) {
    if (TIMESTAMP_GATE.pass(force)) {
        storeTimestamps(ServerAPI::ServerInfo().getAssetTimestamps());
    }
}

void ZVAssetManager::checkTimestampsAsync(bool force, std::function<void()> callback) {
    checkAssetTimestampsAsync(force, std::move(callback));
}

void ZVAssetManager::checkAssetTimestampsAsync(bool force, std::function<void()> callback) {
    if (!TIMESTAMP_GATE.pass(force)) {
        return;
    }
    ServerAPI::ServerInfo().getAssetTimestampsAsync([this, callback = std::move(callback)](const auto& rows) {
        storeTimestamps(rows);
        if (callback) {
            callback();
        }
    });
}

void ZVAssetManager::storeTimestamps(const std::vector<ServerAPI::ServerInfo::AssetInfo>& rows) {
    for (const ServerAPI::ServerInfo::AssetInfo& row : rows) {
        m_remoteTimestamps[row.name] = Utils::stoll(row.timestamp);
        m_timestampsFetched = true;
    }
}

void ZVAssetManager::verifyAllAssets(bool force) {
    if (VERIFY_GATE.pass(force)) {
        synchronizer().verify();
    }
}

void ZVAssetManager::setDownloadInfo(std::vector<std::string> keys, std::string downloadUIKey, std::string altHeader,
                                     bool requiredDownload) {
    m_downloadKeys = std::move(keys);
    m_downloadUIKey = std::move(downloadUIKey);
    m_altHeader = std::move(altHeader);
    m_requiredDownload = requiredDownload;
}

void ZVAssetManager::clearDownloadInfo() {
    setDownloadInfo({}, "", "", false);
}

bool ZVAssetManager::synchronizeAssets(const std::vector<std::string>& keys) {
    return synchronizer().start(keys);
}

bool ZVAssetManager::synchronizeAllAssets() {
    return synchronizer().start();
}

bool ZVAssetManager::isSynchronizingAssets() const {
    return synchronizer().isSynchronizing();
}

bool ZVAssetManager::isDownloadingAllPrefixes() const {
    return synchronizer().isDownloadingAllPrefixes();
}

std::vector<std::string> ZVAssetManager::downloadingPrefixes() const {
    return synchronizer().downloadingPrefixes();
}

void ZVAssetManager::setSyncInitializationCallback(ZVAsset::InitializationCallback callback) {
    synchronizer().setInitializationCallback(std::move(callback));
}

void ZVAssetManager::setSyncProgressCallback(ZVAsset::ProgressCallback callback) {
    synchronizer().setProgressCallback(std::move(callback));
}

void ZVAssetManager::setSyncErrorCallback(ZVAsset::ErrorCallback callback) {
    synchronizer().setErrorCallback(std::move(callback));
}

void ZVAssetManager::setSyncStateChangedCallback(ZVAsset::StateCallback callback) {
    synchronizer().setStateChangedCallback(std::move(callback));
}

void ZVAssetManager::cancelSync() {
    // Copied first: the service's answer makes the popup clear the list.
    const std::vector<std::string> keys = m_downloadKeys;
    synchronizer().cancel();
    for (const std::string& key : keys) {
        synchronizer().removeTimestamp(key);
    }
}
