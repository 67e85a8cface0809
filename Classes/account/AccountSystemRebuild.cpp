#include "account/AccountSystem.h"

#include "shell/util/PlatformUtils.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

// An index that is lost or unreadable must not orphan the accounts whose folders are still on the device.

namespace {

struct FoundAccount {
    std::string id;
    long lastUsed = 0;
    bool guest = false;
};

long lastUsed(const std::string& folder) {
    const long played = PlatformUtils::getLastModifiedTimeForFile(folder + "player_data.sav");
    return played > 0 ? played : PlatformUtils::getLastModifiedTimeForFile(folder + "account_data.plist");
}

std::vector<FoundAccount> findAccounts() {
    std::vector<FoundAccount> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(AccountSystem::getBaseDirectoryPath(), error)) {
        const std::string id = entry.path().filename().string();
        if (!entry.is_directory(error) || !AccountSystem::doesAccountDirectoryExist(id))
            continue;
        const AccountData account = AccountSystem::getAccountData(id);
        if (account.accountId != id)
            continue;
        // Named accounts keep their password's hash, and Facebook ones their id; only a guest has neither.
        const bool guest = account.passwordHash.empty() && account.facebookId.empty();
        found.push_back({id, lastUsed(AccountSystem::getDirectoryPathForAccount(id)), guest});
    }
    std::ranges::sort(found, {}, &FoundAccount::lastUsed);
    return found;
}

} // namespace

bool AccountSystem::rebuildFromFolders() {
    const std::vector<FoundAccount> found = findAccounts();
    if (found.empty())
        return false;
    s_data = {};
    for (const FoundAccount& account : found) {
        s_data.lastSetActiveTimes[account.id] = static_cast<int>(account.lastUsed);
        if (account.guest)
            s_data.guestAccountId = account.id;
    }
    s_data.activeAccountId = s_data.lastActiveAccountId = found.back().id;
    std::printf("ACCOUNTS: rebuilt the index from %zu account folders\n", found.size());
    return saveToFile();
}
