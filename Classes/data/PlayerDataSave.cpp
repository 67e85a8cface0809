/*
 * Writes the profile to an encrypted local file and queues the same data as a backup for the
 * server. Both start from m_saveMap, which prepareSaveData has to fill first, and each converts
 * and encrypts it separately, so one can fail without stopping the other. Flags remember whether
 * the file on disk is a good save of this profile, whether an unreadable one is in the way, and
 * whether the player has been told of a failure. The file also sends the current zone to the
 * server and reads another folder's save to sum up its account.
 */
#include "data/PlayerData.h"

#include "account/AccountManager.h"
#include "account/AccountSummary.h"
#include "account/AccountSystem.h"
#include "data/PlayerInventory.h"
#include "data/ProgressData.h"
#include "data/SaveNotice.h"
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
#include "system/Files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>

// The save file and its backup on the server. What the file holds is in PlayerDataFormat.cpp.

using namespace engine;
using EncryptionType = ICrypto::EncryptionType;

namespace {

constexpr const char* SAVE_FILE_NAME = "player_data.sav";
constexpr double REMOTE_SAVE_COUNT_LIMIT = std::numeric_limits<double>::max() / 2;

constexpr int PUSH_TYPE = 2;

JsonDictionary describeCurrentZone(int zone) {
    const std::string token = VersionUtil::getPushDeviceToken();
    JsonDictionary description;
    description.set("currentZone", std::to_string(zone));
    // A missing token is sent as "na" and not as an empty string.
    description.set("pushToken", token.empty() ? "na" : token);
    description.set("pushType", PUSH_TYPE);
    return description;
}

// The amount is saved as encrypted text, and PlayerCurrency is what turns it back into a number.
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
    // Before the profile is loaded there is nothing worth keeping, and writing would replace a
    // good save with an empty profile.
    if (!m_dataLoaded) {
        return false;
    }
    if (!local && !remote) {
        return true;
    }
    if (remote) {
        // The count and time are updated before prepareSaveData, so the map is built when they
        // already describe this save.
        m_remoteSaveCount = m_remoteSaveCount + 1 == REMOTE_SAVE_COUNT_LIMIT ? 0 : m_remoteSaveCount + 1;
        m_lastRemoteSaveTime = now();
    }
    prepareSaveData();

    // Without a local save this counts as a success. The result speaks for the local file only; a
    // failed backup is recorded but does not change it.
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
    ZVCrypto crypto;
    EncryptionType outcome{};
    // The whole text is made before the disk is touched, so a failed conversion or encryption
    // leaves the existing files as they are.
    const std::string plain = crypto.valueMapToString(m_saveMap, outcome);
    const std::string text = ICrypto::isFailure(outcome) ? std::string() : crypto.encrypt(plain, outcome);
    if (ICrypto::isFailure(outcome) || text.empty()) {
        tellSaveFailure(0);
        return false;
    }
    // A save that could not be read is moved away, not overwritten. If the move fails nothing is
    // written, and the flag stays set so that the next save tries the move again.
    if (m_unreadableSaveInPlace && !moveUnreadableSaveAside(path)) {
        tellSaveFailure(errno);
        return false;
    }
    m_unreadableSaveInPlace = false;
    // Only a whole save of this profile is worth keeping; anything else at the path is no generation of it.
    const bool written =
        m_newestOnDisk ? sys::Files::write(path, text, getPreviousSaveFilePath()) : sys::Files::write(path, text);
    if (!written) {
        tellSaveFailure(sys::Files::lastError());
        return false;
    }
    m_newestOnDisk = true;
    // A success ends the run of failures, so a later failure is told again.
    m_saveFailureTold = false;
    return true;
}

// Told once for each run of failures; the profile in memory is whole, and every later save tries again.
void PlayerData::tellSaveFailure(int error) {
    if (m_saveFailureTold) {
        return;
    }
    m_saveFailureTold = true;
    SaveNotice::post(ZVApp::stringForKey("save_failed_title"),
                     Utils::stringWithFormat(ZVApp::stringForKey("save_failed_fmt").c_str(),
                                             SaveNotice::describeFailure(error).c_str()));
}

void PlayerData::queueRemoteBackup() {
    ZVCrypto crypto;
    EncryptionType outcome{};
    const std::string plain = crypto.valueMapToString(m_saveMap, outcome);
    // Backup failures go to analytics only; the player sees no notice, and the backup queued
    // earlier is not replaced.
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
    // Must follow the encryption, as it changes the finished text to characters that can travel in
    // a web request.
    Utils::convertToWebSafe(text);
    ZVBackupManager::getInstance()->queueBackup(std::move(text), getMaxZone());
}

void PlayerData::saveCurrentZoneToDatabaseAsync() const {
    ServerAPI::User().savePlayerDataAsync(describeCurrentZone(getCurrentZone()));
}

bool PlayerData::saveCurrentZoneToDatabase() const {
    return ServerAPI::User().savePlayerData(describeCurrentZone(getCurrentZone()));
}

void* PlayerData::saveCurrentZoneToDatabaseThread(void* threadData) {
    // Takes ownership of the thread data and frees it on return, so the caller must not use or
    // delete it after the thread has started.
    const std::unique_ptr<ZVThreadData> data(static_cast<ZVThreadData*>(threadData));
    ZVThread::setCurrentThreadName(data->name);
    // The blocking call is fine here because it holds up only this thread.
    ZVApp::playerData()->saveCurrentZoneToDatabase();
    return nullptr;
}

void PlayerData::updateAccountSummaryFromDirectory(const std::string& folder, AccountSummary& summary) {
    // Works with or without a final slash: "saves/42" and "saves/42/" both lead to
    // "saves/42/player_data.sav", from which the account id "42" is taken below.
    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + SAVE_FILE_NAME;
    summary.lastPlayed = static_cast<int>(PlatformUtils::getLastModifiedTimeForFile(path));
    // The account's folder is named by its id. A newest save that cannot be read, or that is another account's, is
    // not what the account will load: it loads the one before, and so the summary tells of that one.
    const std::string account = std::filesystem::path(path).parent_path().filename().string();
    const auto readable = [&account](const std::string& file) {
        ValueMap map = ZVCrypto().loadEncryptedValueMapFromFile(file);
        const std::string owner = map.getString(ACCOUNT_KEY);
        // A save that names no owner is accepted; one that names a different owner is treated like
        // an unreadable file and gives an empty map.
        return owner.empty() || owner == account ? map : ValueMap();
    };
    ValueMap map = readable(path);
    if (map.empty()) {
        const std::string previous = path + PREVIOUS_SAVE_SUFFIX;
        map = readable(previous);
        // The time of the newest file is kept even if its content was rejected; the previous
        // file's time is used only when the newest has none.
        if (summary.lastPlayed <= 0) {
            summary.lastPlayed = static_cast<int>(PlatformUtils::getLastModifiedTimeForFile(previous));
        }
    }
    if (map.empty()) {
        // With neither file readable, only lastPlayed has been set and the other fields keep what
        // the caller put there.
        return;
    }

    // Progress and inventory are read into temporary objects, so the profile being played is not
    // touched.
    ProgressData progress;
    progress.importData(map.get(progress.getSaveKey()));
    summary.highestZone = ZoneData::getDisplayableZone(progress.maxZone);
    summary.lastZone = ZoneData::getDisplayableZone(progress.lastPlayedZone);

    // Made without a wearer, so importing fills in the equipped ids but loads no weapon, shield or
    // bag.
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
