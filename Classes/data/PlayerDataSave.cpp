#include "data/PlayerData.h"

#include "account/AccountManager.h"
#include "account/AccountSummary.h"
#include "account/AccountSystem.h"
#include "data/PlayerInventory.h"
#include "data/ProgressData.h"
#include "data/ZVBackupManager.h"
#include "data/content/ZoneData.h"
#include "engine/io/FileUtils.h"
#include "engine/io/JsonDictionary.h"
#include "liveops/AnalyticsEvent.h"
#include "server/User.h"
#include "shell/VersionUtil.h"
#include "shell/ZVApp.h"
#include "shell/ZVThread.h"
#include "shell/util/PlatformUtils.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVCrypto.h"
#include "shop/CurrencyTransactionData.h"

#include <cstdio>
#include <limits>

// The save file and its backup on the server. What the file holds is in PlayerDataFormat.cpp.

using namespace engine;
using EncryptionType = ICrypto::EncryptionType;

namespace {

constexpr const char* SAVE_FILE_NAME = "player_data.sav";
constexpr const char* BASE_CHARACTER_PATH = "plist/characters/player_default.plist";
constexpr double REMOTE_SAVE_COUNT_LIMIT = std::numeric_limits<double>::max() / 2;

constexpr int PUSH_TYPE = 2;

/// Sends the error report that a loaded save calls for, if any. True when it is usable.
bool checkLoadedSave(const ValueMap& map, EncryptionType outcome, bool fromServer) {
    const std::string origin = fromServer ? "a server-generated backup." : "a locally saved backup.";
    if (ICrypto::isFailure(outcome)) {
        PlayerData::recordPlayerDataError(fromServer ? "LoadDataFromServerDecryptFail" : "LoadDataDecryptFail",
                                          "Decrypt failure from " + origin + " " + toString(outcome));
        return false;
    }
    if (map.empty()) {
        PlayerData::recordPlayerDataError(fromServer ? "LoadDataFromServerEmptyMap" : "LoadDataEmptyMap",
                                          "Decrypt success but parsed an empty data map from " + origin);
        return false;
    }
    return true;
}

/// Keeps a file that could not be read under a name that nothing else has, in case it can be rescued.
bool moveAside(const std::string& path) {
    const FileUtils* files = FileUtils::getInstance();
    std::string aside = path + ".unreadable";
    for (int number = 2; files->isFileExist(aside); ++number) {
        aside = path + ".unreadable" + std::to_string(number);
    }
    return !files->isFileExist(path) || std::rename(path.c_str(), aside.c_str()) == 0;
}

JsonDictionary describeCurrentZone(int zone) {
    const std::string token = VersionUtil::getPushDeviceToken();
    JsonDictionary description;
    description.set("currentZone", std::to_string(zone));
    description.set("pushToken", token.empty() ? "na" : token);
    description.set("pushType", PUSH_TYPE);
    return description;
}

int decodedAmount(const std::string& encrypted) {
    PlayerCurrency currency;
    currency.set(encrypted);
    return static_cast<int>(currency.displayed());
}

} // namespace

std::string PlayerData::getSaveFilePath() {
    return AccountSystem::getWritablePath() + SAVE_FILE_NAME;
}

std::string PlayerData::getFilePath() {
    return AccountSystem::getWritablePath() + "player_data.plist";
}

bool PlayerData::saveDataWithOptions(bool local, bool remote) {
    if (!m_dataLoaded) {
        return false;
    }
    if (!local && !remote) {
        return true;
    }
    if (remote) {
        m_remoteSaveCount = m_remoteSaveCount + 1 == REMOTE_SAVE_COUNT_LIMIT ? 0 : m_remoteSaveCount + 1;
        m_lastRemoteSaveTime = now();
    }
    prepareSaveData();

    const bool succeeded = !local || writeSaveFile();
    if (!succeeded) {
        recordPlayerDataError(
            "SaveDataFail",
            "Failure to save locally when converting, encrypting, and then writing to the local filesystem.");
    }
    if (remote) {
        queueRemoteBackup();
        ZVApp::currencyTransactionData()->sendBatchedTransactionsToServer();
    }
    return succeeded;
}

bool PlayerData::writeSaveFile() {
    const std::string path = getSaveFilePath();
    if (m_unreadableSaveInPlace && !moveAside(path)) {
        return false;
    }
    m_unreadableSaveInPlace = false;
    return ZVCrypto().writeEncryptedValueMapToFile(m_saveMap, path);
}

void PlayerData::queueRemoteBackup() {
    ZVCrypto crypto;
    EncryptionType outcome{};
    const std::string plain = crypto.valueMapToString(m_saveMap, outcome);
    if (ICrypto::isFailure(outcome)) {
        recordPlayerDataError("SaveDataConvertMapToStringFail",
                              "Failure to prepare save for remote backup when converting from a data map to a string.");
        return;
    }
    std::string text = crypto.encrypt(plain, outcome);
    // An empty text would wipe the backup that the server has.
    if (ICrypto::isFailure(outcome) || text.empty()) {
        recordPlayerDataError("SaveDataEncryptStringFail",
                              "Failure to prepare save for remote backup when encrypting the converted data string.");
        return;
    }
    Utils::convertToWebSafe(text);
    ZVBackupManager::getInstance()->queueBackup(std::move(text), getMaxZone());
}

bool PlayerData::loadData() {
    m_loadedFromServer = false;
    return loadData(false);
}

bool PlayerData::loadDataFromGeneratedBackup() {
    m_loadedFromServer = true;
    return loadData(false);
}

bool PlayerData::loadData(bool force) {
    if (!loadConfiguration(BASE_CHARACTER_PATH, force)) {
        return false;
    }
    const std::string path = getSaveFilePath();
    if (m_dataLoaded && path != m_loadedSavePath) {
        forgetAccount();
    }
    m_loadedSavePath = path;

    if (FileUtils::getInstance()->isFileExist(path)) {
        readSaveFile(path);
        if (!updateStatsWithSaveData()) {
            setDefaultItems();
        }
    } else {
        setDefaultItems();
        updateStatsWithSaveData();
    }
    m_loadedFromServer = false;
    m_dataLoaded = true;
    saveDataLocal();
    return true;
}

void PlayerData::readSaveFile(const std::string& path) {
    EncryptionType outcome{};
    m_saveMap = ZVCrypto().loadEncryptedValueMapFromFile(path, outcome);
    m_unreadableSaveInPlace = !checkLoadedSave(m_saveMap, outcome, m_loadedFromServer);
}

int PlayerData::getDataBackupfromDatabase() {
    ServerAPI::User server;
    std::string text = server.getDataBackup();
    if (server.getErrorCode() != ServerAPI::Error::None) {
        return server.getErrorCode() == ServerAPI::Error::Transport ? RestoreRequestFailed : RestoreError;
    }
    if (text.empty()) {
        return RestoreNothing;
    }
    Utils::convertFromWebSafe(text);
    EncryptionType outcome{};
    const ValueMap backup = ZVCrypto().loadValueMapFromEncryptedString(text, outcome);
    // A bad backup counts as none: an error would refuse every sign-in to the account.
    if (!checkLoadedSave(backup, outcome, true)) {
        return RestoreNothing;
    }
    return Utils::writeToFile(text.data(), text.size(), getSaveFilePath()) ? RestoreDone : RestoreError;
}

int PlayerData::loadPlayerFiles() {
    const int restored = getDataBackupfromDatabase();
    if (restored == RestoreRequestFailed || restored == RestoreError) {
        return restored;
    }
    PlayerData* player = ZVApp::playerData();
    const bool loaded = restored == RestoreDone ? player->loadDataFromGeneratedBackup() : player->loadData();
    return loaded ? RestoreDone : RestoreNothing;
}

void PlayerData::saveCurrentZoneToDatabaseAsync() const {
    ServerAPI::User().savePlayerDataAsync(describeCurrentZone(getCurrentZone()));
}

bool PlayerData::saveCurrentZoneToDatabase() const {
    return ServerAPI::User().savePlayerData(describeCurrentZone(getCurrentZone()));
}

void* PlayerData::saveCurrentZoneToDatabaseThread(void* threadData) {
    const std::unique_ptr<ZVThreadData> data(static_cast<ZVThreadData*>(threadData));
    ZVThread::setCurrentThreadName(data->name);
    ZVApp::playerData()->saveCurrentZoneToDatabase();
    return nullptr;
}

void PlayerData::updateAccountSummaryFromDirectory(const std::string& folder, AccountSummary& summary) {
    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + SAVE_FILE_NAME;
    summary.lastPlayed = static_cast<int>(PlatformUtils::getLastModifiedTimeForFile(path));
    const ValueMap map = ZVCrypto().loadEncryptedValueMapFromFile(path);
    if (map.empty()) {
        return;
    }

    ProgressData progress;
    progress.importData(map.get(progress.getSaveKey()));
    summary.highestZone = ZoneData::getDisplayableZone(progress.maxZone);
    summary.lastZone = ZoneData::getDisplayableZone(progress.lastPlayedZone);

    PlayerInventory inventory;
    inventory.importData(map.get(inventory.getSaveKey()));
    summary.weapon = inventory.getItemInventory()->getEquippedWeapon();
    summary.shield = inventory.getItemInventory()->getEquippedShield();
    summary.bag = inventory.getItemInventory()->getEquippedBag();

    summary.health = map.getInt(HEALTH_KEY);
    summary.gems = decodedAmount(map.getString(GEMS_KEY));
    summary.coins = decodedAmount(map.getString(COINS_KEY));
}

void PlayerData::recordPlayerDataError(const std::string& name, const std::string& message) {
    AnalyticsEvent(name)
        .subtypes("PlayerData", "Error")
        .with("ZvkId", AccountManager::getInstance()->getZvkId())
        .with("Error", message)
        .send();
}
