/*
 * Finds a save that the active account can use and turns it into the live profile. The public
 * loaders set m_loadedFromServer and call loadData(bool), which reads a copy into m_saveMap,
 * applies it with updateStatsWithSaveData and saves at once. loadPlayerFiles goes to the server
 * first: getDataBackupfromDatabase checks the backup and writes it to the normal save path, and
 * the usual loading then reads it from there.
 */
#include "data/PlayerData.h"

#include "account/AccountManager.h"
#include "account/AccountSystem.h"
#include "data/SaveNotice.h"
#include "engine/io/FileUtils.h"
#include "server/User.h"
#include "shell/ZVApp.h"
#include "shell/util/PlatformUtils.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVCrypto.h"
#include "system/Files.h"

#include <array>
#include <cstdio>

// Loading the profile. Each save keeps the one before it, and the server keeps a backup: when the newest file cannot
// be read, the one before it is taken, then the server's, and only with none of them does a new profile begin.

using namespace engine;
using EncryptionType = ICrypto::EncryptionType;

namespace {

constexpr const char* BASE_CHARACTER_PATH = "plist/characters/player_default.plist";

/// Sends the error report that a loaded save calls for, if any. True when it is usable.
bool checkLoadedSave(const ValueMap& map, EncryptionType outcome, bool fromServer) {
    const std::string origin = fromServer ? "a server-generated backup." : "a locally saved backup.";
    // The outcome is tested before emptiness, so a failed decryption is not reported as an empty
    // save.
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

/// A save names its account; one that names another cannot be this account's profile. Older saves name none.
bool belongsToActiveAccount(const ValueMap& map) {
    const std::string owner = map.getString(PlayerData::ACCOUNT_KEY);
    if (owner.empty() || owner == AccountSystem::getActiveAccountId()) {
        return true;
    }
    PlayerData::recordPlayerDataError("LoadDataOtherAccount", "The save file belongs to another account.");
    return false;
}

/// The save at `path`, when there is one that this account can load.
std::optional<ValueMap> readSave(const std::string& path, bool fromServer) {
    // A missing file is normal for a new profile, so no error is reported for it.
    if (!FileUtils::getInstance()->isFileExist(path)) {
        return std::nullopt;
    }
    EncryptionType outcome{};
    ValueMap map = ZVCrypto().loadEncryptedValueMapFromFile(path, outcome);
    if (!checkLoadedSave(map, outcome, fromServer) || !belongsToActiveAccount(map)) {
        return std::nullopt;
    }
    return map;
}

// Applies the tests of readSave without sending error reports, for a file that is about to be
// replaced rather than loaded.
bool readsAsSave(const std::string& path) {
    EncryptionType outcome{};
    const ValueMap map = ZVCrypto().loadEncryptedValueMapFromFile(path, outcome);
    const std::string owner = map.getString(PlayerData::ACCOUNT_KEY);
    return !ICrypto::isFailure(outcome) && !map.empty() &&
           (owner.empty() || owner == AccountSystem::getActiveAccountId());
}

// `format` is the key of a text, not the text itself; that text must take exactly one string
// argument, the described time.
void tellRestored(const char* format, long savedAt) {
    SaveNotice::post(
        ZVApp::stringForKey("save_restored_title"),
        Utils::stringWithFormat(ZVApp::stringForKey(format).c_str(), SaveNotice::describeTime(savedAt).c_str()),
        SaveNotice::Tone::News);
}

} // namespace

std::string PlayerData::getPreviousSaveFilePath() {
    return getSaveFilePath() + PREVIOUS_SAVE_SUFFIX;
}

// Picks the first free name, "x.unreadable", then "x.unreadable2" and so on, so earlier files set
// aside are kept. Also true when there is nothing to move.
bool PlayerData::moveUnreadableSaveAside(const std::string& path) {
    const FileUtils* files = FileUtils::getInstance();
    std::string aside = path + ".unreadable";
    for (int number = 2; files->isFileExist(aside); ++number) {
        aside = path + ".unreadable" + std::to_string(number);
    }
    return !files->isFileExist(path) || std::rename(path.c_str(), aside.c_str()) == 0;
}

bool PlayerData::loadData() {
    m_loadedFromServer = false;
    return loadData(false);
}

// The flag names the server in error reports and keeps readEachCopy from fetching the same backup
// again.
bool PlayerData::loadDataFromGeneratedBackup() {
    m_loadedFromServer = true;
    return loadData(false);
}

// Fails only when the base configuration cannot be loaded, before any profile data is touched. A
// lost or absent save still ends in a usable profile and returns true.
bool PlayerData::loadData(bool force) {
    if (!loadConfiguration(BASE_CHARACTER_PATH, force)) {
        return false;
    }
    const std::string path = getSaveFilePath();
    // A different path means that another profile was loaded before. Its values must go first, or
    // those missing from the new save would stay.
    if (m_dataLoaded && path != m_loadedSavePath) {
        forgetAccount();
    }
    m_loadedSavePath = path;

    bool damaged = false;
    const SaveCopy copy = readNewestSave(path, damaged);
    if (copy != SaveCopy::None || damaged) {
        if (!updateStatsWithSaveData()) {
            setDefaultItems();
        }
    } else {
        // Nothing was found and nothing was damaged: a new profile. The defaults come first, and
        // anything already in the map is applied over them.
        setDefaultItems();
        updateStatsWithSaveData();
    }
    // A new profile gets no such notice; it is for a player whose save existed but could not be
    // read from any copy.
    if (copy == SaveCopy::None && damaged) {
        SaveNotice::post(ZVApp::stringForKey("save_lost_title"), ZVApp::stringForKey("save_lost_body"));
    }
    m_loadedFromServer = false;
    m_dataLoaded = true;
    saveDataLocal();
    return true;
}

PlayerData::SaveCopy PlayerData::readNewestSave(const std::string& path, bool& damaged) {
    // Indexed by the value of SaveCopy, so the order must match the enum; at() throws if a value
    // has no text.
    static constexpr std::array DESCRIPTIONS = {"none: a new profile", "the newest save", "the save before the newest",
                                                "the server's backup"};
    const SaveCopy copy = readEachCopy(path, damaged);
    std::printf("PROFILE: loaded %s\n", DESCRIPTIONS.at(static_cast<std::size_t>(copy)));
    // The server's backup counts too, because it was written to the path of the newest save.
    m_newestOnDisk = copy == SaveCopy::Newest || copy == SaveCopy::Server;
    return copy;
}

PlayerData::SaveCopy PlayerData::readEachCopy(const std::string& path, bool& damaged) {
    if (std::optional<ValueMap> newest = readSave(path, m_loadedFromServer)) {
        m_saveMap = std::move(*newest);
        return SaveCopy::Newest;
    }
    // An existing file that readSave refused counts as damaged; an absent one does not.
    damaged = FileUtils::getInstance()->isFileExist(path);
    if (damaged) {
        // The file is moved so that later saves do not overwrite it. If the move fails, the flag
        // also stops the server fetch below, which would write to the same path.
        m_unreadableSaveInPlace = !moveUnreadableSaveAside(path);
        m_saveMap.clear();
    }

    const std::string previous = getPreviousSaveFilePath();
    if (std::optional<ValueMap> older = readSave(previous, false)) {
        m_saveMap = std::move(*older);
        tellRestored("save_restored_previous_fmt", PlatformUtils::getLastModifiedTimeForFile(previous));
        return SaveCopy::Previous;
    }
    // Also set when just the older save exists and cannot be read, so that the loss is still
    // announced.
    damaged = damaged || FileUtils::getInstance()->isFileExist(previous);

    // A profile that came from the server a moment ago is not fetched again. An account with no token has no backup.
    if (m_loadedFromServer || m_unreadableSaveInPlace || AccountManager::getAccountToken().empty() ||
        getDataBackupfromDatabase() != RestoreDone) {
        return SaveCopy::None;
    }
    // Set after the fetch, because the condition above needs the earlier value; loadData clears it
    // at the end.
    m_loadedFromServer = true;
    if (std::optional<ValueMap> backup = readSave(path, true)) {
        m_saveMap = std::move(*backup);
        // The time comes from the save itself, since the file on disk was written only a moment
        // ago.
        tellRestored("save_restored_server_fmt", m_saveMap.getInt("r_sav_last"));
        return SaveCopy::Server;
    }
    return SaveCopy::None;
}

int PlayerData::getDataBackupfromDatabase() {
    ServerAPI::User server;
    std::string text = server.getDataBackup();
    if (server.getErrorCode() != ServerAPI::Error::None) {
        // A failed request is kept apart from an error reported by the server, so callers can tell
        // the two from each other.
        return server.getErrorCode() == ServerAPI::Error::Transport ? RestoreRequestFailed : RestoreError;
    }
    if (text.empty()) {
        return RestoreNothing;
    }
    // Needed before both steps below: the decryption and the file take the converted text.
    Utils::convertFromWebSafe(text);
    EncryptionType outcome{};
    const ValueMap backup = ZVCrypto().loadValueMapFromEncryptedString(text, outcome);
    // A bad backup counts as none: an error would refuse every sign-in to the account.
    if (!checkLoadedSave(backup, outcome, true)) {
        return RestoreNothing;
    }
    // A good local save that the backup replaces stays as the save before it.
    const std::string path = getSaveFilePath();
    // The backup is written still encrypted, and only after it has passed the checks. If the local
    // file is unreadable, a plain write leaves the older save alone instead of replacing it with a
    // bad one.
    const bool written = readsAsSave(path) ? sys::Files::write(path, text, getPreviousSaveFilePath())
                                           : Utils::writeToFile(text.data(), text.size(), path);
    return written ? RestoreDone : RestoreError;
}

int PlayerData::loadPlayerFiles() {
    const int restored = getDataBackupfromDatabase();
    // Stops before loading, so an unanswered question about the backup does not start a profile.
    // With no backup, loading goes on from the local files.
    if (restored == RestoreRequestFailed || restored == RestoreError) {
        return restored;
    }
    PlayerData* player = ZVApp::playerData();
    const bool loaded = restored == RestoreDone ? player->loadDataFromGeneratedBackup() : player->loadData();
    // RestoreDone here means that a profile was loaded, even without a backup; RestoreNothing
    // means that loading itself failed.
    return loaded ? RestoreDone : RestoreNothing;
}
