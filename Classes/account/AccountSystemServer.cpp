#include "account/AccountSystem.h"

#include "account/AccountManager.h"
#include "liveops/PushNotificationManager.h"
#include "server/ServerAPI.h"
#include "shell/VersionUtil.h"
#include "shell/util/Encryption.h"
#include "social/ZVSocial.h"

namespace {

using ServerCode = ServerAPI::Account::ErrorCode;
using ErrorCode = AccountSystem::ErrorCode;
using SignInResult = AccountSystem::SignInResult;

bool store(const AccountData& account) {
    return AccountSystem::ensureAccountDirectoryExists(account.accountId) &&
           AccountManager::writeToDirectory(account, AccountSystem::getDirectoryPathForAccount(account.accountId));
}

void finishCreation(const AccountData& account, const AccountSystem::CreateCallback& callback) {
    const bool stored = store(account);
    if (!stored)
        AccountSystem::removeAccountDirectory(account.accountId);
    callback(stored, account, stored ? ErrorCode::Success : ErrorCode::StorageFailure);
}

void finishSignIn(const ServerAPI::User& call, const AccountData& account,
                  const AccountSystem::SignInCallback& callback) {
    const int error = call.getErrorCode();
    if (error == ServerAPI::User::ERROR_CONFIRM_OVERWRITE)
        return callback(SignInResult::NeedsConfirmation, {});
    if (error != ServerAPI::Error::None || account.zvkId.empty() || account.accountId.empty())
        return callback(SignInResult::Failed, {});
    if (!store(account))
        return callback(SignInResult::LocalFailure, {});

    // Signing in again gives the active account new tokens.
    if (account.accountId == AccountSystem::getActiveAccountId())
        AccountManager::activeAccountChanged();
    PushNotificationManager::notifyToServer();
    VersionUtil::setDeviceToken(account.deviceToken);
    callback(SignInResult::SignedIn, account.accountId);
}

} // namespace

void AccountSystem::createGuest(CreateCallback callback) {
    ServerAPI::Account().createGuestAsync([callback](const AccountData& account, ServerCode code) {
        if (code == ServerCode::Success)
            finishCreation(account, callback);
        else
            callback(false, account, ErrorCode::ServerFailure);
    });
}

void AccountSystem::createAccount(const std::string& name, const std::string& password, CreateCallback callback) {
    const std::string hash = Encryption::hashPassword(password);
    ServerAPI::Account().createAsync(name, password, [name, hash, callback](AccountData account, ServerCode code) {
        if (code != ServerCode::Success)
            return callback(false, account,
                            code == ServerCode::NameTaken ? ErrorCode::NameTaken : ErrorCode::ServerFailure);
        account.displayName = name;
        account.passwordHash = hash;
        finishCreation(account, callback);
    });
}

void AccountSystem::validateAccountAsync(const std::string& id, ValidateCallback callback) {
    const std::string token = AccountManager::getAccountToken(getAccountData(id));
    if (token.empty())
        return callback(false, ErrorCode::NoToken);
    ServerAPI::Account().validateAccountTokenAsync(token, [callback](bool valid, ServerCode code) {
        if (code == ServerCode::Success)
            callback(valid, ErrorCode::Success);
        else
            callback(valid, code == ServerCode::TokenNotValid ? ErrorCode::InvalidToken : ErrorCode::ServerFailure);
    });
}

void AccountSystem::getAccountFromServer(const std::string& name, const std::string& password,
                                         const std::string& deviceToken, bool overwriteConfirm,
                                         const SignInCallback& callback) {
    getAccountFromServerWithPasswordHash(name, Encryption::hashPassword(password), deviceToken, overwriteConfirm,
                                         callback);
}

void AccountSystem::getAccountFromServerWithPasswordHash(const std::string& name, const std::string& passwordHash,
                                                         const std::string& deviceToken, bool overwriteConfirm,
                                                         const SignInCallback& callback) {
    ZVSocial::getInstance()->logout();
    ServerAPI::User call;
    AccountData account = call.getAccountWithPasswordHash(name, passwordHash, deviceToken, overwriteConfirm);
    account.passwordHash = passwordHash;
    finishSignIn(call, account, callback);
}

void AccountSystem::getAccountFromServerWithFacebook(const std::string& deviceToken, bool overwriteConfirm,
                                                     const SignInCallback& callback) {
    const ZVSocial* social = ZVSocial::getInstance();
    if (!social->isLoggedIn())
        return callback(SignInResult::LocalFailure, {});
    ServerAPI::User call;
    AccountData account =
        call.getAccountWithFacebook(social->getUserData().id, social->getAccessToken(), deviceToken, overwriteConfirm);
    if (doesAccountDirectoryExist(account.accountId))
        account.passwordHash = getAccountData(account.accountId).passwordHash;
    finishSignIn(call, account, callback);
}
