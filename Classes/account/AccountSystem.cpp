#include "account/AccountSystem.h"

#include "account/AccountManager.h"
#include "account/DirectoryManager.h"
#include "data/PlayerData.h"
#include "engine/io/FileUtils.h"
#include "server/ServerAPI.h"
#include "shell/util/ZVCrypto.h"
#include "social/Request.h"
#include "system/Clock.h"

#include <cstdio>
#include <memory>

using namespace engine;

AccountSystemData AccountSystem::s_data;

namespace {

constexpr std::array LEGACY_FILES = {"account_data.plist",
                                     "player_data.sav",
                                     "player_data.txt",
                                     "triggered_popup_config.plist",
                                     "triggered_popup_data.plist",
                                     Request::RECEIVED_ITEMS_CACHE,
                                     Request::GATE_KEY_CACHE,
                                     Request::ENERGY_ASK_CACHE,
                                     Request::GATE_KEY_ASK_CACHE,
                                     Request::BONUS_CARD_ASK_CACHE,
                                     Request::BONUS_CARD_SENT_CACHE};

std::unique_ptr<AccountSystem> g_instance;

FileUtils& files() {
    return *FileUtils::getInstance();
}

// Ids come from the server and from old files, and must not lead out of the writable path.
bool isFolderName(const std::string& id) {
    return !id.empty() && id != "." && id != ".." && id.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

bool copyFile(const std::string& from, const std::string& to) {
    const auto bytes = files().readFile(from);
    return bytes && files().writeStringToFile(*bytes, to);
}

} // namespace

AccountSystem* AccountSystem::getInstance() {
    if (!g_instance) {
        g_instance = std::make_unique<AccountSystem>();
        // A migration that failed is tried again at the next start, and so must leave no index behind.
        if (!loadFromFile() && migrateFromLegacy() && !isActiveAccountSet())
            rebuildFromFolders();
    }
    return g_instance.get();
}

void AccountSystem::destroyInstance() {
    g_instance.reset();
    s_data = {};
}

bool AccountSystem::loadFromFile() {
    const ValueMap index =
        files().isFileExist(getFilePath()) ? ZVCrypto().loadEncryptedValueMapFromFile(getFilePath()) : ValueMap();
    if (!index.empty()) {
        s_data = {index.getString("activeAccountId"), index.getString("lastActiveAccountId"),
                  index.getString("guestAccountId")};
        for (const auto& [id, time] : index.getMap("lastSetActiveTimes"))
            s_data.lastSetActiveTimes[id] = time.asInt();
    }
    std::printf("LAST ACTIVE:%d\n", std::max(0, getLastActiveTimeForAccount(s_data.activeAccountId)));
    return !index.empty();
}

bool AccountSystem::saveToFile() {
    ValueMap times;
    for (const auto& [id, time] : s_data.lastSetActiveTimes)
        times[id] = std::to_string(time);
    return ZVCrypto().writeEncryptedValueMapToFile({{"activeAccountId", s_data.activeAccountId},
                                                    {"lastActiveAccountId", s_data.lastActiveAccountId},
                                                    {"guestAccountId", s_data.guestAccountId},
                                                    {"lastSetActiveTimes", times}},
                                                   getFilePath());
}

bool AccountSystem::migrateFromLegacy() {
    const std::string base = getBaseDirectoryPath();
    const AccountData account = AccountManager::getAccountDataFromDirectory(base);
    if (!ensureAccountDirectoryExists(account.accountId))
        return true;

    std::vector<std::string> copied;
    for (const char* name : LEGACY_FILES) {
        if (!files().isFileExist(base + name))
            continue;
        if (!copyFile(base + name, getDirectoryPathForAccount(account.accountId) + name))
            return false;
        copied.push_back(base + name);
    }

    const bool isGuest =
        account.facebookId.empty() && account.passwordHash.empty() && ServerAPI::User().getIsGuest(account.zvkId);
    if (!setActive(account.accountId, isGuest))
        return false;
    for (const std::string& path : copied)
        files().removeFile(path);
    return true;
}

std::string AccountSystem::getFilePath() {
    return getBaseDirectoryPath() + "account.zvk";
}

std::string AccountSystem::getBaseDirectoryPath() {
    return files().getWritablePath();
}

std::string AccountSystem::getDirectoryPathForAccount(const std::string& id) {
    return getBaseDirectoryPath() + id + "/";
}

std::string AccountSystem::getWritablePath() {
    return getDirectoryPathForAccount(s_data.activeAccountId);
}

std::string AccountSystem::getActiveAccountId() {
    return s_data.activeAccountId;
}

std::string AccountSystem::getLastActiveAccountId() {
    return s_data.lastActiveAccountId;
}

std::string AccountSystem::getGuestAccountId() {
    return s_data.guestAccountId;
}

bool AccountSystem::isActiveAccountSet() {
    return !s_data.activeAccountId.empty();
}

bool AccountSystem::doesLastActiveAccountExist() {
    return !s_data.lastActiveAccountId.empty();
}

bool AccountSystem::doesGuestAccountExist() {
    return !s_data.guestAccountId.empty();
}

bool AccountSystem::isAccountGuest(const std::string& id) {
    return id == s_data.guestAccountId;
}

bool AccountSystem::isLastActiveAccountGuest() {
    return doesLastActiveAccountExist() && isAccountGuest(s_data.lastActiveAccountId);
}

int AccountSystem::getLastActiveTimeForAccount(const std::string& id) {
    const auto entry = s_data.lastSetActiveTimes.find(id);
    return entry == s_data.lastSetActiveTimes.end() ? -1 : entry->second;
}

bool AccountSystem::setActive(const std::string& id, bool asGuest) {
    if (!ensureAccountDirectoryExists(id))
        return false;
    s_data.activeAccountId = id;
    s_data.lastActiveAccountId = id;
    s_data.lastSetActiveTimes[id] = static_cast<int>(sys::Clock::unixSeconds());
    if (asGuest && !isAccountGuest(id)) {
        if (doesGuestAccountExist())
            removeAccountDirectory(s_data.guestAccountId);
        s_data.guestAccountId = id;
    }
    AccountManager::activeAccountChanged();
    return saveToFile();
}

bool AccountSystem::unsetActive() {
    AccountManager::destroyInstance();
    s_data.activeAccountId.clear();
    return saveToFile();
}

bool AccountSystem::setActiveAccountNotGuest() {
    if (!doesGuestAccountExist() || !isAccountGuest(s_data.activeAccountId))
        return true;
    s_data.guestAccountId.clear();
    return saveToFile();
}

bool AccountSystem::doesAccountDirectoryExist(const std::string& id) {
    return isFolderName(id) && files().isDirectoryExist(getDirectoryPathForAccount(id));
}

bool AccountSystem::ensureAccountDirectoryExists(const std::string& id) {
    if (isFolderName(id) && !doesAccountDirectoryExist(id))
        DirectoryManager().createAtPath(id, getBaseDirectoryPath());
    return doesAccountDirectoryExist(id);
}

bool AccountSystem::removeAccountDirectory(const std::string& id) {
    if (doesAccountDirectoryExist(id))
        DirectoryManager().removeAtPath(id, getBaseDirectoryPath());
    return !doesAccountDirectoryExist(id);
}

AccountData AccountSystem::getAccountData(const std::string& id) {
    return AccountManager::getAccountDataFromDirectory(getDirectoryPathForAccount(id));
}

AccountSummary AccountSystem::getAccountSummary(const std::string& id) {
    const AccountData account = getAccountData(id);
    AccountSummary summary;
    summary.displayName = account.displayName;
    summary.hasGameServiceLink = !account.gameCenterId.empty();
    if (summary.hasGameServiceLink)
        summary.gameServiceName = ServerAPI::Account().getGameCenterInfo(account.zvkId).name;
    PlayerData::updateAccountSummaryFromDirectory(getDirectoryPathForAccount(id), summary);
    return summary;
}
