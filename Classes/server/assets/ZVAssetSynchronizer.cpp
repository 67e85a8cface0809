#include "server/assets/ZVAssetSynchronizer.h"

#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "server/assets/ZVAssetSynchronizerAndroid.h"
#include "shell/util/ZVCrypto.h"

#include <fstream>
#include <memory>

using namespace engine;
using ZVAsset::notify;

namespace {

std::unique_ptr<ZVAssetSynchronizer> instance;

} // namespace

ZVAssetSynchronizer* ZVAssetSynchronizer::getInstance() {
    if (!instance) {
        instance = std::make_unique<ZVAssetSynchronizerAndroid>();
        if (!instance->init()) {
            destroyInstance();
        }
    }
    return instance.get();
}

void ZVAssetSynchronizer::destroyInstance() {
    instance.reset();
}

bool ZVAssetSynchronizer::start(std::vector<std::string> keys) {
    if (m_synchronizing) {
        return false;
    }
    m_keys = std::move(keys);
    m_allBundles = m_keys.empty();
    if (isGuardSet(SYNC_GUARD)) {
        return false;
    }
    m_synchronizing = true;
    setGuard(SYNC_GUARD, true);
    doStart(m_keys);
    return true;
}

void ZVAssetSynchronizer::end() {
    if (!m_synchronizing) {
        return;
    }
    m_synchronizing = false;
    m_keys.clear();
    m_allBundles = false;
    setGuard(SYNC_GUARD, false);
    m_initialization = nullptr;
    m_progress = nullptr;
    m_error = nullptr;
    m_stateChanged = nullptr;
    doEnd();
}

int ZVAssetSynchronizer::getTimestampForKey(const std::string& key) {
    const FileUtils* files = FileUtils::getInstance();
    const std::string path = files->getWritablePath() + "dlc/" + manifestName(key);
    if (!files->isFileExist(path)) {
        return LOCAL_SNAPSHOT_NOT_FOUND;
    }
    auto type = ICrypto::EncryptionType::Plaintext;
    const ValueMap manifest = ZVCrypto().loadEncryptedValueMapFromFile(path, type);
    return ICrypto::wasEnciphered(type) ? manifest.getInt("timestamp", LOCAL_SNAPSHOT_NOT_FOUND)
                                        : LOCAL_SNAPSHOT_NOT_FOUND;
}

void ZVAssetSynchronizer::onInitialization(long long totalBytes, int count, int total) {
    notify(m_initialization, totalBytes, count, total);
}

void ZVAssetSynchronizer::onProgress(long long doneBytes, long long totalBytes, int doneFiles, int fileCount) {
    notify(m_progress, doneBytes, totalBytes, doneFiles, fileCount);
}

void ZVAssetSynchronizer::onError(ZVAsset::ErrorCode code, unsigned long long bytes) {
    setGuard(SYNC_GUARD, false);
    notify(m_error, code, bytes);
}

void ZVAssetSynchronizer::onStateChanged(ZVAsset::State state) {
    notify(m_stateChanged, state);
}

bool ZVAssetSynchronizer::isGuardSet(const char* guard) {
    return KeyValueStore::getInstance()->getInt(guard) > 0;
}

void ZVAssetSynchronizer::setGuard(const char* guard, bool running) {
    KeyValueStore::getInstance()->set(guard, running ? 1 : 0);
    KeyValueStore::getInstance()->flush();
}

std::string ZVAssetSynchronizer::manifestName(const std::string& key) {
    return key + ".manifest";
}

bool fileExists(const std::string& path) {
    return std::ifstream(path).is_open();
}
