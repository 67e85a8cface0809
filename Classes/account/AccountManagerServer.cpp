#include "account/AccountManager.h"

#include "account/AccountSystem.h"
#include "engine/io/JsonDictionary.h"
#include "liveops/AnalyticsEvent.h"
#include "shell/LayerManager.h"
#include "shell/VersionUtil.h"
#include "shell/ZVApp.h"
#include "shell/util/Encryption.h"
#include "social/ZVSocial.h"

namespace {

constexpr const char* ISSUE_TITLE = "Account Issue";
constexpr const char* SESSION_ENDED = "This account's session is no longer active. Please sign in again.";

} // namespace

AccountManager::UpdateResult AccountManager::updateAccountDataOnServer(const std::string& name,
                                                                       const std::string& password) {
    ServerAPI::User call;
    if (call.updateAccountInfo(name, password)) {
        if (!name.empty())
            m_data.displayName = name;
        if (!password.empty())
            m_data.passwordHash = Encryption::hashPassword(password);
        AccountSystem::setActiveAccountNotGuest();
        return writeToLocalFile() ? UpdateResult::Updated : UpdateResult::Failed;
    }
    if (call.getErrorCode() == ServerAPI::User::ERROR_NAME_TAKEN) {
        ZVApp::layerManager()->showErrorPopup(this, {}, "NAME ALREADY IN USE",
                                              "Sorry, that name is already in use. Please try another user name.");
        return UpdateResult::NameTaken;
    }
    if (call.getErrorCode() == ServerAPI::User::ERROR_STALE_TOKEN)
        clearTokenCache();
    return UpdateResult::Failed;
}

// The answer may find another account active, or none; the pairing is then not this device's to record.
ServerAPI::Account::Callback<ServerAPI::Account::LinkResult>
AccountManager::onLinkAnswer(std::function<void(AccountManager&)> recordLink, LinkCallback callback) {
    return [account = AccountSystem::getActiveAccountId(), recordLink,
            callback](const ServerAPI::Account::LinkResult& link, ServerAPI::Account::ErrorCode code) {
        if (account == AccountSystem::getActiveAccountId()) {
            if (link.isLinked())
                recordLink(*getInstance());
            getInstance()->writeToLocalFile();
        }
        if (callback)
            callback(link, code == ServerAPI::Account::ErrorCode::Success ? ErrorCode::Success : ErrorCode::Failure);
    };
}

void AccountManager::tryToLinkFacebookIdAsync(LinkCallback callback) {
    const ZVSocial* social = ZVSocial::getInstance();
    const std::string id = social->getUserData().id;
    const auto record = [id](AccountManager& manager) {
        manager.setFacebookId(id);
        AccountSystem::setActiveAccountNotGuest();
    };
    ServerAPI::Account().tryToLinkFacebookIdAsync(id, social->getAccessToken(),
                                                  onLinkAnswer(record, std::move(callback)));
}

void AccountManager::tryToLinkGameCenterIdAsync(const std::string& id, const std::string& name, LinkCallback callback) {
    const auto record = [id](AccountManager& manager) { manager.m_data.gameCenterId = id; };
    ServerAPI::Account().tryToLinkGameCenterIdAsync(id, name, onLinkAnswer(record, std::move(callback)));
}

void AccountManager::tryToLinkGooglePlayGamesIdAsync(const std::string& id, const std::string& name,
                                                     LinkCallback callback) {
    const auto record = [id](AccountManager& manager) { manager.m_data.gameCenterId = id; };
    ServerAPI::Account().tryToLinkGooglePlayGamesIdAsync(id, name, onLinkAnswer(record, std::move(callback)));
}

bool AccountManager::logout() {
    ZVSocial::getInstance()->logout();
    clearCaches();
    ZVApp::clearPlayerData();
    return AccountSystem::unsetActive();
}

void AccountManager::handleInvalidDeviceToken() {
    forgetToken(&AccountData::accessToken);
    logout();
    ZVApp::layerManager()->switchToAccountLogin(SESSION_ENDED, ISSUE_TITLE);
}

void AccountManager::handleFailureToAuthenticateUser() {
    forgetToken(&AccountData::deviceToken);
    logout();
    ZVApp::layerManager()->switchToAccountLogin(SESSION_ENDED, ISSUE_TITLE);
}

void AccountManager::handleFailureToSaveUserData() {
    logout();
    ZVApp::layerManager()->switchToAccountLogin("Failed to save data. Please Login Again.", ISSUE_TITLE);
}

void AccountManager::recordAccountError(ACCOUNT_ERROR_TYPE type, const std::string& apiName) const {
    static constexpr std::array EVENTS = {"InvalidDeviceToken", "AuthenticationFailure", "SaveDataFailure"};
    const auto index = static_cast<std::size_t>(type);
    if (index >= EVENTS.size())
        return;
    engine::JsonDictionary data;
    data.set("args", engine::ValueMap{{"ZvkId", m_data.zvkId}, {"ServerAPI", apiName}});
    AnalyticsEvent(EVENTS[index]).subtypes("Account", "Error").data(data.toString()).send();
}

void AccountManager::handleSuccessfulLogin() {
    VersionUtil::tryToUpdateSavedAppVersion();
}
