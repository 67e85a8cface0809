/*
 * Signs players in and keeps their account details, push tokens and saved data on the server.
 * Calls that wait for the answer go through call or performServerCall, and the others through
 * callAsync, callForAccountAsync or a thread of their own. A thread receives its arguments in a
 * heap block that startThread fills and adoptBlock takes over. Backup answers share one check,
 * which reports a failure to AccountManager on the engine thread.
 */
#include "server/User.h"

#include "account/AccountManager.h"
#include "data/PlayerData.h"
#include "engine/core/Scheduler.h"
#include "server/ServerPackage.h"
#include "shell/ZVApp.h"
#include "shell/ZVThread.h"
#include "shell/util/Encryption.h"

#include <memory>

using namespace engine;

namespace ServerAPI {

namespace {

constexpr const char* SAVE_BACKUP = "User.saveDataBackup_0_2";
constexpr const char* SAVE_PLAYER_DATA = "User.savePlayerData_0_2";
constexpr int NO_POOL = -1;
constexpr int PUSH_TYPE = 2;
constexpr int ERROR_BACKUP_NOT_STORED = 0;

// Without a zvkId the answer is no account, and the caller gets a default AccountData instead of a
// partly filled one.
AccountData readAccount(const JsonDictionary& response) {
    if (!response.contains("zvkId")) {
        return {};
    }
    return {.zvkId = response.getString("zvkId"),
            .accountId = response.getString("accountId"),
            .accessToken = response.getString("accessToken"),
            .deviceToken = response.getString("deviceToken"),
            .displayName = response.getString("displayName"),
            .pool = response.getInt("pool", NO_POOL),
            .email = response.getString("email"),
            .facebookId = response.getString("facebookId"),
            .gameCenterId = response.getString("gameCenterId")};
}

ServerPackage pushRequest(const char* api, const std::string& token, ValueMap arguments = {}) {
    // An empty token is still sent, as "na", so the server gets the argument in every case.
    arguments["pushDeviceToken"] = token.empty() ? "na" : token;
    arguments["push_type"] = PUSH_TYPE;
    return ServerPackage(api, std::move(arguments));
}

ServerPackage backupRequest(const std::string& encodedData, int maxZone) {
    return ServerPackage(SAVE_BACKUP, {{"encodedData", encodedData}, {"maxZone", maxZone}});
}

// Error 0 is a real error here, because an answer without an error gives -1. Other errors, such as
// 204, are passed over and leave the player signed in.
void logOutIfBackupWasNotStored(const ServerPackage& answer) {
    if (answer.getErrorCode() != ERROR_BACKUP_NOT_STORED) {
        return;
    }
    // The account work runs on the engine thread, whichever thread read the answer.
    postToEngineThread([] {
        AccountManager* accounts = AccountManager::getInstance();
        accounts->recordAccountError(ACCOUNT_ERROR_TYPE::SaveDataFailure, SAVE_BACKUP);
        accounts->handleFailureToSaveUserData();
    });
}

// Ownership of the block passes to the new thread only if it starts. After that the thread may
// already have deleted the block, so nothing here may read it; if the start fails, the unique_ptr
// frees it.
void startThread(void* (*function)(void*), const char* name, const std::string& payload) {
    auto block = std::make_unique<ZVThreadData>();
    block->name = name;
    block->payload = payload;
    if (ZVThread::execute(function, block.get())) {
        static_cast<void>(block.release());
    }
}

// Must be called once for each block, on the new thread, since it also names the current thread.
// The block lives as long as the returned pointer; in a call such as
// saveDataBackup(adoptBlock(block)->payload) that is until the call returns.
std::unique_ptr<ZVThreadData> adoptBlock(void* block) {
    std::unique_ptr<ZVThreadData> data(static_cast<ZVThreadData*>(block));
    ZVThread::setCurrentThreadName(data->name);
    return data;
}

} // namespace

AccountData User::getAccount(const std::string& displayName, const std::string& password,
                             const std::string& deviceToken, bool overwriteConfirm) {
    // Hashing happens here alone, so getAccountWithPasswordHash must be given the hash and not the
    // password, or the sign-in would send the wrong value.
    return getAccountWithPasswordHash(displayName, Encryption::hashPassword(password), deviceToken, overwriteConfirm);
}

AccountData User::getAccountWithPasswordHash(const std::string& displayName, const std::string& passwordHash,
                                             const std::string& deviceToken, bool overwriteConfirm) {
    return signIn(ServerPackage("User.getAccount_0_2", {{"displayName", displayName}, {"pass", passwordHash}}),
                  deviceToken, overwriteConfirm);
}

AccountData User::getAccountWithFacebook(const std::string& facebookId, const std::string& facebookAccessToken,
                                         const std::string& deviceToken, bool overwriteConfirm) {
    return signIn(ServerPackage("User.getAccountWithFacebook_0_2",
                                {{"facebookId", facebookId}, {"facebookAccessToken", facebookAccessToken}}),
                  deviceToken, overwriteConfirm);
}

// Adds the arguments that both kinds of sign-in share. The call goes out without a token, because
// its answer is what brings the account's tokens.
AccountData User::signIn(ServerPackage envelope, const std::string& deviceToken, bool overwriteConfirm) {
    envelope.args.set("deviceToken", deviceToken);
    envelope.args.set("overwriteConfirm", overwriteConfirm);
    envelope.args.set("deviceOS", getDeviceOSKey());
    envelope.args.set("app", getAppSecret());
    return readAccount(call(std::move(envelope), WITHOUT_TOKEN).response);
}

bool User::updateAccountInfo(const std::string& displayName, const std::string& password) {
    ServerPackage envelope("User.updateAccountInfo");
    if (!displayName.empty()) {
        envelope.args.set("displayName", displayName);
    }
    if (!password.empty()) {
        envelope.args.set("pass", Encryption::hashPassword(password));
    }
    // With nothing to change, no call is made and the error code is not updated, so false can then
    // stand beside an older code.
    if (envelope.args.empty()) {
        return false;
    }
    performServerCall(&envelope, WITH_TOKEN);
    return getErrorCode() == Error::None;
}

bool User::getIsGuest(const std::string& zvkId) {
    const ServerPackage envelope("User.getIsGuest", {{"app", getAppSecret()}, {"zvkId", zvkId}});
    return call(envelope, WITHOUT_TOKEN).response.getBool("isGuest", true);
}

void User::sendPushDeviceToken(const std::string& token, bool enabled, bool giftEnabled, bool eventEnabled) {
    callAsync(pushRequest("PushNotification.setPushDeviceToken", token,
                          {{"enabled", enabled}, {"giftEnabled", giftEnabled}, {"eventEnabled", eventEnabled}}),
              WITH_TOKEN);
}

void User::sendPushDeviceTokenAsync(const std::string& token, bool enabled, bool giftEnabled, bool eventEnabled) {
    // The temporary User is gone when this returns, so the request must not depend on the object
    // that started it.
    User().sendPushDeviceToken(token, enabled, giftEnabled, eventEnabled);
}

void User::syncPushDeviceToken(const std::string& token) {
    callAsync(pushRequest("User.syncPushDeviceToken", token), WITH_TOKEN);
}

void User::syncPushDeviceTokenAsync(const std::string& token) {
    User().syncPushDeviceToken(token);
}

// Blocks until the call ends, unlike the push token calls above, which is why its asynchronous
// twin needs a thread.
void User::sendSessionStarted(const std::string& token) {
    call(pushRequest("PushNotification.sessionStarted", token), WITHOUT_TOKEN);
}

void User::sendSessionStartedAsync(const std::string& token) {
    startThread(sendSessionStartedThread, "ServerAPI::User::sendSessionStarted", token);
}

void User::saveDataBackup(const std::string& encodedData, int maxZone, std::function<void()> callback) {
    // The token is read now, so the backup stays tied to the account that is active at the time of
    // the call.
    saveDataBackup(encodedData, maxZone, AccountManager::getAccountToken(), std::move(callback));
}

void User::saveDataBackup(const std::string& encodedData, int maxZone, const std::string& accountToken,
                          std::function<void()> callback) {
    // Captures this to store the error code, which is written only on an error; a success leaves
    // the earlier value.
    const auto completion = [this, accountToken, callback](ServerPackage& answer, const ErrorCode2&) {
        if (answer.hasError()) {
            m_errorCode = answer.getErrorCode();
        }
        // The player may have switched accounts meanwhile. If a backup for account A fails with 0
        // while B is active, the code is stored and the callback runs, but B stays signed in.
        if (isActiveToken(accountToken)) {
            logOutIfBackupWasNotStored(answer);
        }
        if (callback) {
            callback();
        }
    };
    // The callback is handed over both inside completion and by itself. To keep the promise of a
    // single run, callForAccountAsync must use just one of them for a request.
    callForAccountAsync(backupRequest(encodedData, maxZone), accountToken, completion, callback);
}

void User::saveDataBackup(const std::string& encodedData) {
    // The completion captures nothing, so this overload can be called on a temporary, as
    // userSaveDataBackupThread does.
    callAsync(backupRequest(encodedData, ZVApp::playerData()->getMaxZone()), WITH_TOKEN,
              [](ServerPackage& answer, const ErrorCode2&) { logOutIfBackupWasNotStored(answer); });
}

void User::saveDataBackupAsync(const std::string& encodedData) {
    startThread(userSaveDataBackupThread, "ServerAPI::User::userSaveDataBackup", encodedData);
}

std::string User::getDataBackup() {
    return call(ServerPackage("User.getDataBackup"), WITH_TOKEN).getResponseItemStringValue("encodedData");
}

bool User::savePlayerData(const JsonDictionary& object) {
    // The object's entries become the call's arguments as they are, so its keys must be the ones
    // the server expects.
    return call(ServerPackage(SAVE_PLAYER_DATA, object.getEntries()), WITH_TOKEN).response.getBool("result");
}

void User::savePlayerDataAsync(const JsonDictionary& object) {
    callAsync(ServerPackage(SAVE_PLAYER_DATA, object.getEntries()), WITH_TOKEN);
}

// Returns the whole response, so an "error" entry from the server is among the player's data;
// check getErrorCode() before using it.
JsonDictionary User::loadPlayerData() {
    return call(ServerPackage("User.loadPlayerData"), WITH_TOKEN).response;
}

bool User::saveAppVersion(const std::string& appVersion) {
    const ServerPackage envelope("User.saveAppVersion", {{"appVersion", appVersion}});
    return call(envelope, WITH_TOKEN).response.getBool("result");
}

void* User::userSaveDataBackupThread(void* block) {
    User().saveDataBackup(adoptBlock(block)->payload);
    return nullptr;
}

void* User::sendSessionStartedThread(void* block) {
    User().sendSessionStarted(adoptBlock(block)->payload);
    return nullptr;
}

void* User::sendPushDeviceTokenThread(void* block) {
    const std::unique_ptr<ZVThreadData> data = adoptBlock(block);
    // Whoever fills the block must set the flags in this order: enabled, giftEnabled,
    // eventEnabled.
    User().sendPushDeviceToken(data->payload, data->firstFlag, data->secondFlag, data->thirdFlag);
    return nullptr;
}

void* User::syncPushDeviceTokenThread(void* block) {
    User().syncPushDeviceToken(adoptBlock(block)->payload);
    return nullptr;
}

} // namespace ServerAPI
