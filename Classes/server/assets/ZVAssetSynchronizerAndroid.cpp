#include "server/assets/ZVAssetSynchronizerAndroid.h"

#include "BuildSettings.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "shell/AndroidUtil.h"
#include "shell/ZVThread.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVCrypto.h"

#include <algorithm>

using namespace engine;

namespace {

void registerNative(const char* name, java::Function function) {
    java::registerNative(AndroidUtil::getAppMainActivityName(), name, std::move(function));
}

void registerOutcomeNatives() {
    registerNative("onSyncStateChanged", [](int state) {
        ZVAssetSynchronizer::getInstance()->onStateChanged(static_cast<ZVAsset::State>(state));
    });
    registerNative("onSyncError", [](int code, std::int64_t bytes) {
        ZVAssetSynchronizer::getInstance()->onError(static_cast<ZVAsset::ErrorCode>(code), bytes);
    });
    registerNative("onSyncEnd", [] { ZVAssetSynchronizer::getInstance()->end(); });
}

void registerProgressNatives() {
    registerNative("onSyncInitialization", [](std::int64_t totalBytes, int count, int total) {
        ZVAssetSynchronizer::getInstance()->onInitialization(totalBytes, count, total);
    });
    registerNative("onSyncProgress", [](std::int64_t doneBytes, std::int64_t totalBytes, int doneFiles, int fileCount) {
        ZVAssetSynchronizer::getInstance()->onProgress(doneBytes, totalBytes, doneFiles, fileCount);
    });
}

void callService(const std::string& prefixes) {
    registerOutcomeNatives();
    registerProgressNatives();
    AndroidUtil::callActivity("startSync", prefixes, std::string(settings::STORAGE_KEY_ID),
                              std::string(settings::STORAGE_SECRET_KEY));
}

} // namespace

bool ZVAssetSynchronizerAndroid::init() {
    m_contentFolder = FileUtils::getInstance()->getWritablePath() + "dlc";
    // A run that was killed leaves its guards behind.
    setGuard(SYNC_GUARD, false);
    setGuard(VERIFY_GUARD, false);
    return true;
}

// The service starts in a later frame, so a caller can install its callbacks after start().
void ZVAssetSynchronizerAndroid::doStart(const std::vector<std::string>& keys) {
    const auto prepare = [keys] {
        std::string prefixes;
        for (const std::string& key : keys) {
            prefixes += key + ",";
        }
        postToEngineThread([prefixes] { callService(prefixes); });
    };
    if (!ZVThread::execute("content sync", prepare)) {
        prepare();
    }
}

void ZVAssetSynchronizerAndroid::doEnd() {
    AndroidUtil::callActivity("cleanupSync");
}

void ZVAssetSynchronizerAndroid::cancel() {
    registerOutcomeNatives();
    AndroidUtil::callActivity("cancelSync");
}

bool ZVAssetSynchronizerAndroid::doRemoveTimestamp(const std::string& key) {
    return FileUtils::getInstance()->removeFile(contentPath(manifestName(key)));
}

void ZVAssetSynchronizerAndroid::doVerify() {
    const std::string names = AndroidUtil::callActivity<std::string>("getDownloadManifestFiles").value_or("");
    if (names.empty()) {
        return;
    }
    if (isGuardSet(SYNC_GUARD)) {
        setGuard(VERIFY_GUARD, false);
    } else if (!isGuardSet(VERIFY_GUARD)) {
        setGuard(VERIFY_GUARD, true);
        verifyAsync(names);
    }
}

void ZVAssetSynchronizerAndroid::verifyAsync(const std::string& manifestNames) {
    for (const std::string& name : Utils::stripComponents(manifestNames, ',')) {
        if (!name.empty() && !isComplete(contentPath(name))) {
            FileUtils::getInstance()->removeFile(contentPath(name));
        }
    }
    setGuard(VERIFY_GUARD, false);
}

bool ZVAssetSynchronizerAndroid::isComplete(const std::string& manifestPath) const {
    const ValueMap manifest = ZVCrypto().loadEncryptedValueMapFromFile(manifestPath);
    const ValueMap& files = manifest.getMap("files");
    return !files.empty() && std::ranges::all_of(files, [this](const auto& entry) {
        return FileUtils::getInstance()->isFileExist(contentPath(entry.second.asString()));
    });
}

std::string ZVAssetSynchronizerAndroid::contentPath(const std::string& name) const {
    return m_contentFolder + "/" + name;
}
