#pragma once

#include "account/AccountData.h"
#include "server/ServerAPI.h"
#include "shell/popups/PopupCallable.h"

#include <functional>

enum class ACCOUNT_ERROR_TYPE { InvalidDeviceToken = 0, AuthenticationFailure = 1, SaveDataFailure = 2 };

/// The active account: its credentials file, its token, and what happens when the server rejects it. It is destroyed
/// by a logout, so never keep the pointer. Engine thread only, except for getAccountToken().
class AccountManager : public PopupCallable {
public:
    enum class ErrorCode { Success = -1, Failure = -2 };
    enum class UpdateResult { Updated = 0, Failed = 1, NameTaken = 2 };
    using LinkCallback = std::function<void(const ServerAPI::Account::LinkResult& result, ErrorCode code)>;

    static AccountManager* getInstance();
    static void destroyInstance();
    /// Makes the manager, if there is one, that of the account which has just become active.
    static void activeAccountChanged();

    /// An empty record when the folder has no readable credentials file.
    static AccountData getAccountDataFromDirectory(const std::string& folder);
    static bool writeToDirectory(const AccountData& data, const std::string& folder);
    void loadDataFromLocalFile();
    bool writeToLocalFile();
    std::string getLocalFilePath() const;
    bool doLocalCredentialsExist() const { return m_credentialsStored && !m_data.zvkId.empty(); }

    AccountData getData() const { return m_data; }
    std::string getZvkId() const { return m_data.zvkId; }
    std::string getAccountId() const { return m_data.accountId; }
    std::string getAccessToken() const { return m_data.accessToken; }
    std::string getDeviceToken() const { return m_data.deviceToken; }
    std::string getDisplayName() const { return m_data.displayName; }
    std::string getEmail() const { return m_data.email; }
    std::string getFacebookId() const { return m_data.facebookId; }

    void setDisplayName(const std::string& name) { m_data.displayName = name; }
    void setEmail(const std::string& email) { m_data.email = email; }
    /// Never replaces an existing pairing.
    void setFacebookId(const std::string& id);
    void setGameCenterId(const std::string& id);
    void setGooglePlayGamesId(const std::string& id);

    /// Empty when the record lacks one of the token's three parts.
    static std::string getAccountToken(const AccountData& data);
    static void setAccountTokenFromData(const AccountData& data);
    /// The active account's token. Safe from any thread.
    static std::string getAccountToken();
    AccountCredentials getAccountCredentials();

    static bool checkEmailFormat(const std::string& email);
    static bool checkPasswordFormat(const std::string& password);
    /// False for a name that the restricted-word lists rule out.
    static bool checkDisplayName(const std::string& name);

    /// Blocks. An empty name or password is left as it is.
    UpdateResult updateAccountDataOnServer(const std::string& name, const std::string& password);
    void tryToLinkFacebookIdAsync(LinkCallback callback);
    void tryToLinkGameCenterIdAsync(const std::string& id, const std::string& name, LinkCallback callback);
    void tryToLinkGooglePlayGamesIdAsync(const std::string& id, const std::string& name, LinkCallback callback);

    /// These four destroy the manager.
    bool logout();
    void handleInvalidDeviceToken();
    void handleFailureToAuthenticateUser();
    void handleFailureToSaveUserData();

    void recordAccountError(ACCOUNT_ERROR_TYPE type, const std::string& apiName) const;
    void handleSuccessfulLogin();

private:
    AccountManager() = default;

    void loadActiveAccount();
    static void clearTokenCache();
    static void clearCaches();
    void forgetToken(std::string AccountData::*token);
    static ServerAPI::Account::Callback<ServerAPI::Account::LinkResult>
    onLinkAnswer(std::function<void(AccountManager&)> recordLink, LinkCallback callback);

    bool m_credentialsStored = false;
    AccountData m_data;
};

bool isCharacter(char c);
bool isNumber(char c);
