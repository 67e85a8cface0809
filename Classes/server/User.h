#pragma once

#include "account/AccountData.h"
#include "server/API.h"

namespace engine {
class JsonDictionary;
}

namespace ServerAPI {

/// Signing in, the account's details, push tokens and the save backup. After a call that blocks, getErrorCode() tells
/// whether it failed.
class User : public API {
public:
    /// The server's errors for a sign-in and for updateAccountInfo.
    static constexpr int ERROR_CONFIRM_OVERWRITE = 5;
    static constexpr int ERROR_NAME_TAKEN = 0;
    static constexpr int ERROR_STALE_TOKEN = 204;

    AccountData getAccount(const std::string& displayName, const std::string& password, const std::string& deviceToken,
                           bool overwriteConfirm);
    /// As getAccount, for a password that was hashed before.
    AccountData getAccountWithPasswordHash(const std::string& displayName, const std::string& passwordHash,
                                           const std::string& deviceToken, bool overwriteConfirm);
    AccountData getAccountWithFacebook(const std::string& facebookId, const std::string& facebookAccessToken,
                                       const std::string& deviceToken, bool overwriteConfirm);
    /// An empty name or password is left as it is.
    bool updateAccountInfo(const std::string& displayName, const std::string& password);
    /// True also when the server cannot say.
    bool getIsGuest(const std::string& zvkId);

    /// None of these four blocks.
    void sendPushDeviceToken(const std::string& token, bool enabled, bool giftEnabled, bool eventEnabled);
    void sendPushDeviceTokenAsync(const std::string& token, bool enabled, bool giftEnabled, bool eventEnabled);
    void syncPushDeviceToken(const std::string& token);
    void syncPushDeviceTokenAsync(const std::string& token);
    void sendSessionStarted(const std::string& token);
    void sendSessionStartedAsync(const std::string& token);

    /// Does not block. Unlike other callbacks this one always runs, once; this object must last until then.
    void saveDataBackup(const std::string& encodedData, int maxZone, std::function<void()> callback);
    /// For the account whose token is given, whichever is active by now. Only the active one is ever logged out.
    void saveDataBackup(const std::string& encodedData, int maxZone, const std::string& accountToken,
                        std::function<void()> callback);
    void saveDataBackup(const std::string& encodedData);
    void saveDataBackupAsync(const std::string& encodedData);
    std::string getDataBackup();

    bool savePlayerData(const engine::JsonDictionary& object);
    void savePlayerDataAsync(const engine::JsonDictionary& object);
    engine::JsonDictionary loadPlayerData();
    bool saveAppVersion(const std::string& appVersion);

    /// Threads' entry points; each takes over a ZVThreadData.
    static void* userSaveDataBackupThread(void* block);
    static void* sendSessionStartedThread(void* block);
    static void* sendPushDeviceTokenThread(void* block);
    static void* syncPushDeviceTokenThread(void* block);

private:
    AccountData signIn(ServerPackage envelope, const std::string& deviceToken, bool overwriteConfirm);
};

} // namespace ServerAPI
