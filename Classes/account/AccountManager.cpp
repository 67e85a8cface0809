#include "account/AccountManager.h"

#include "account/AccountSystem.h"
#include "engine/io/FileUtils.h"
#include "shell/util/Encryption.h"
#include "shell/util/ZVCrypto.h"

#include <memory>
#include <mutex>

using namespace engine;

namespace {

constexpr const char* FILE_NAME = "account_data.plist";

constexpr std::pair<const char*, std::string AccountData::*> TEXT_FIELDS[] = {
    {"zvkId", &AccountData::zvkId},
    {"accountId", &AccountData::accountId},
    {"accessToken", &AccountData::accessToken},
    {"deviceToken", &AccountData::deviceToken},
    {"displayName", &AccountData::displayName},
    {"email", &AccountData::email},
    {"passwordHash", &AccountData::passwordHash},
    {"facebookId", &AccountData::facebookId},
    {"gameCenterId", &AccountData::gameCenterId}};

// Guards what getAccountToken() reads from other threads: the instance, its record's tokens and the cache.
std::recursive_mutex g_tokenMutex;
std::unique_ptr<AccountManager> g_instance;
std::string g_cachedToken;
AccountCredentials g_cachedCredentials;

} // namespace

AccountManager* AccountManager::getInstance() {
    const std::lock_guard lock(g_tokenMutex);
    if (!g_instance) {
        g_instance.reset(new AccountManager);
        AccountSystem::getInstance();
        g_instance->loadActiveAccount();
    }
    return g_instance.get();
}

void AccountManager::destroyInstance() {
    const std::lock_guard lock(g_tokenMutex);
    g_instance.reset();
    clearCaches();
}

void AccountManager::activeAccountChanged() {
    const std::lock_guard lock(g_tokenMutex);
    clearCaches();
    if (g_instance)
        g_instance->loadActiveAccount();
}

void AccountManager::loadActiveAccount() {
    if (!AccountSystem::isActiveAccountSet())
        return;
    loadDataFromLocalFile();
    m_credentialsStored = !m_data.zvkId.empty();
}

AccountData AccountManager::getAccountDataFromDirectory(const std::string& folder) {
    AccountData data;
    if (!FileUtils::getInstance()->isFileExist(folder + FILE_NAME))
        return data;
    const ValueMap file = ZVCrypto().loadEncryptedValueMapFromFile(folder + FILE_NAME);
    for (const auto& [key, field] : TEXT_FIELDS)
        data.*field = file.getString(key);
    data.pool = file.getInt("pool");
    // Earlier versions stored the password as typed.
    if (const std::string password = file.getString("password"); data.passwordHash.empty() && !password.empty())
        data.passwordHash = Encryption::hashPassword(password);
    return data;
}

bool AccountManager::writeToDirectory(const AccountData& data, const std::string& folder) {
    ValueMap file{{"pool", std::to_string(data.pool)}};
    for (const auto& [key, field] : TEXT_FIELDS)
        file[key] = data.*field;
    return ZVCrypto().writeEncryptedValueMapToFile(file, folder + FILE_NAME);
}

void AccountManager::loadDataFromLocalFile() {
    const std::lock_guard lock(g_tokenMutex);
    m_data = getAccountDataFromDirectory(AccountSystem::getWritablePath());
}

bool AccountManager::writeToLocalFile() {
    // With nobody signed in the file would land in the base folder, and pass for an older install's.
    m_credentialsStored =
        AccountSystem::isActiveAccountSet() && writeToDirectory(m_data, AccountSystem::getWritablePath());
    return m_credentialsStored;
}

std::string AccountManager::getLocalFilePath() const {
    return AccountSystem::getWritablePath() + FILE_NAME;
}

void AccountManager::setFacebookId(const std::string& id) {
    if (id.empty() || !m_data.facebookId.empty())
        return;
    m_data.facebookId = id;
    writeToLocalFile();
}

void AccountManager::setGameCenterId(const std::string& id) {
    m_data.gameCenterId = id;
    writeToLocalFile();
}

void AccountManager::setGooglePlayGamesId(const std::string& id) {
    m_data.googlePlayGamesId = id;
    writeToLocalFile();
}

std::string AccountManager::getAccountToken(const AccountData& data) {
    if (data.zvkId.empty() || data.accessToken.empty() || data.deviceToken.empty())
        return {};
    return data.zvkId + "." + data.accessToken + "." + data.deviceToken;
}

void AccountManager::setAccountTokenFromData(const AccountData& data) {
    const std::lock_guard lock(g_tokenMutex);
    g_cachedToken = getAccountToken(data);
}

std::string AccountManager::getAccountToken() {
    const std::lock_guard lock(g_tokenMutex);
    if (g_cachedToken.empty())
        g_cachedToken = getAccountToken(getInstance()->m_data);
    return g_cachedToken;
}

AccountCredentials AccountManager::getAccountCredentials() {
    if (g_cachedCredentials.zvkId.empty())
        g_cachedCredentials.zvkId = m_data.zvkId;
    if (g_cachedCredentials.accessToken.empty())
        g_cachedCredentials.accessToken = m_data.accessToken;
    return g_cachedCredentials;
}

void AccountManager::clearTokenCache() {
    const std::lock_guard lock(g_tokenMutex);
    g_cachedToken.clear();
}

void AccountManager::clearCaches() {
    clearTokenCache();
    g_cachedCredentials = {};
}

void AccountManager::forgetToken(std::string AccountData::*token) {
    const std::lock_guard lock(g_tokenMutex);
    if ((m_data.*token).empty())
        return;
    (m_data.*token).clear();
    writeToLocalFile();
}
