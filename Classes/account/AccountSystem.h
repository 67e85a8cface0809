#pragma once

#include "account/AccountData.h"
#include "account/AccountSummary.h"

#include <functional>
#include <map>

/// The index file: which accounts this device knows, and in which role. Empty ids mean none.
struct AccountSystemData {
    std::string activeAccountId;
    /// Survives a logout.
    std::string lastActiveAccountId;
    std::string guestAccountId;
    std::map<std::string, int> lastSetActiveTimes;
};

/// Owns the accounts' folders and their index, and creates and signs in to accounts on the server. Its state is
/// static; getInstance() loads it. Ids are AccountData::accountId. Engine thread only.
class AccountSystem {
public:
    enum class ErrorCode {
        Success = -1,
        ServerFailure = -2,
        StorageFailure = -3,
        NameTaken = -4,
        InvalidToken = -5,
        NoToken = -6,
    };
    enum class SignInResult {
        LocalFailure = 0,
        SignedIn = 1,
        /// The player must agree to take the account over on this device; then ask again with overwriteConfirm.
        NeedsConfirmation = 2,
        Failed = 3,
    };
    using CreateCallback = std::function<void(bool ok, const AccountData& account, ErrorCode code)>;
    using ValidateCallback = std::function<void(bool valid, ErrorCode code)>;
    using SignInCallback = std::function<void(SignInResult result, const std::string& accountId)>;

    static AccountSystem* getInstance();
    static void destroyInstance();

    static bool loadFromFile();
    static bool saveToFile();
    /// Moves the files that an older install kept directly in the writable path into an account folder.
    static bool migrateFromLegacy();
    /// Makes the index anew from the account folders on the device, the one used last active. False when none is there.
    static bool rebuildFromFolders();

    static std::string getFilePath();
    static std::string getBaseDirectoryPath();
    static std::string getDirectoryPathForAccount(const std::string& id);
    /// The active account's folder.
    static std::string getWritablePath();

    static std::string getActiveAccountId();
    static std::string getLastActiveAccountId();
    static std::string getGuestAccountId();
    static bool isActiveAccountSet();
    static bool doesLastActiveAccountExist();
    static bool doesGuestAccountExist();
    static bool isAccountGuest(const std::string& id);
    static bool isLastActiveAccountGuest();
    /// Seconds since the epoch, or -1 for an account that was never active.
    static int getLastActiveTimeForAccount(const std::string& id);

    static bool setActive(const std::string& id, bool asGuest);
    static bool unsetActive();
    static bool setActiveAccountNotGuest();

    static bool doesAccountDirectoryExist(const std::string& id);
    static bool ensureAccountDirectoryExists(const std::string& id);
    static bool removeAccountDirectory(const std::string& id);
    static AccountData getAccountData(const std::string& id);
    /// Blocks on the server for an account that is paired with a game-service player.
    static AccountSummary getAccountSummary(const std::string& id);

    /// These answer later. A created account is stored but not made active.
    static void createGuest(CreateCallback callback);
    static void createAccount(const std::string& name, const std::string& password, CreateCallback callback);
    static void validateAccountAsync(const std::string& id, ValidateCallback callback);

    /// These block, and call back before they return.
    static void getAccountFromServer(const std::string& name, const std::string& password,
                                     const std::string& deviceToken, bool overwriteConfirm,
                                     const SignInCallback& callback);
    static void getAccountFromServerWithPasswordHash(const std::string& name, const std::string& passwordHash,
                                                     const std::string& deviceToken, bool overwriteConfirm,
                                                     const SignInCallback& callback);
    static void getAccountFromServerWithFacebook(const std::string& deviceToken, bool overwriteConfirm,
                                                 const SignInCallback& callback);

private:
    static AccountSystemData s_data;
};
