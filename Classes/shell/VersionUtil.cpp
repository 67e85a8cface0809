/*
 * Asks the player to update, keeps the device token and login alert choice in the key-value store,
 * and reports the app version to the server. updateAlert() raises a blocker and opens an Android
 * dialog, whose answer comes back through one of the two Java_ functions. updateAlertShown links
 * the question to its answer.
 */
#include "shell/VersionUtil.h"

#include "BuildSettings.h"
#include "account/AccountManager.h"
#include "account/AccountSystem.h"
#include "engine/io/Device.h"
#include "engine/io/KeyValueStore.h"
#include "server/User.h"
#include "shell/AndroidUtil.h"
#include "shell/Exports.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/ZVCrypto.h"

#include <utility>

using namespace engine;

namespace {

constexpr const char* DEVICE_TOKEN_KEY = "deviceToken";
// Returned when no token is stored, so callers of getDeviceToken() get a non-empty string in that
// case.
constexpr const char* NO_DEVICE_TOKEN = ".";
constexpr const char* NO_LOGIN_ALERT_KEY = "noLoginAlert";
constexpr const char* UPDATE_TITLE = "UPDATE AVAILABLE!";
constexpr int POSITIVE_BUTTON = -1;

bool updateAlertShown = false;

// The account is part of the key, so each account on a device has its own record: id 42 uses
// "ServerSavedAppVersion_42".
std::string getServerSavedAppVersionUserKey(const std::string& accountId) {
    return "ServerSavedAppVersion_" + accountId;
}

std::string getLocalSavedAppVersion(const std::string& accountId) {
    return KeyValueStore::getInstance()->getString(getServerSavedAppVersionUserKey(accountId));
}

void updateVersionOnServer(const std::string& accountId, const std::string& version) {
    // The local copy is written only when the server call reports success. After a failure the
    // versions still differ, so the next tryToUpdateSavedAppVersion() sends it again.
    if (ServerAPI::User().saveAppVersion(version)) {
        KeyValueStore::getInstance()->set(getServerSavedAppVersionUserKey(accountId), version);
    }
}

} // namespace

void VersionUtil::updateAlert(bool mandatory) {
    // Set before the dialog is requested, because the handler for the optional dialog ignores an
    // answer that comes while this is false.
    updateAlertShown = true;
    ZVApp::layerManager()->showBlocker();
    if (mandatory) {
        AndroidUtil::callActivity("showMandatoryUpdateDialog", UPDATE_TITLE,
                                  "Tap OK to get the latest version of the game.", "OK");
    } else if (!AndroidUtil::callActivity("showOptionalUpdateDialog", UPDATE_TITLE,
                                          "Tap UPDATE to get the latest version of the game.", "UPDATE", "KEEP")) {
        // With no dialog there will be no answer to take the blocker down.
        updateAlertShown = false;
        ZVApp::layerManager()->hideBlocker();
    }
}

void Java_jp_dravik_zvkrealm_ZVKActivity_versionUtilOptionalUpgradeResponse(java::Env*, java::Object*,
                                                                            std::int32_t button) {
    // Reads and clears the flag in one step, so a repeated answer neither hides the blocker again
    // nor opens the store twice.
    if (!std::exchange(updateAlertShown, false)) {
        return;
    }
    ZVApp::layerManager()->hideBlocker();
    if (button == POSITIVE_BUTTON) {
        VersionUtil::jumptoappstore();
    }
}

// Unlike the optional answer, this one leaves the blocker up, so the game stays covered whichever
// button was reported.
void Java_jp_dravik_zvkrealm_ZVKActivity_versionUtilMandatoryUpgradeResponse(java::Env*, java::Object*,
                                                                             std::int32_t button) {
    if (button == POSITIVE_BUTTON) {
        VersionUtil::jumptoappstore();
    }
    updateAlertShown = false;
}

void VersionUtil::jumptoappstore() {
    Device::openURL(std::string("https://") + settings::STORE_HOST +
                    "/store/apps/details?id=" + AndroidUtil::getAppPackageName());
}

void VersionUtil::setDeviceToken(const std::string& token) {
    KeyValueStore::getInstance()->set(DEVICE_TOKEN_KEY, ZVCrypto().encryptWithTags(token));
}

std::string VersionUtil::getDeviceToken() {
    const std::string stored = KeyValueStore::getInstance()->getString(DEVICE_TOKEN_KEY);
    if (stored.empty()) {
        return NO_DEVICE_TOKEN;
    }
    // Older versions stored the token in the clear.
    ZVCrypto crypto;
    // The start tag tells the two forms apart. A value that decrypts to text beginning with it was
    // written by setDeviceToken(); anything else is returned as stored.
    return crypto.decrypt(stored).starts_with(ZVCrypto::DEFAULT_START_TAG) ? crypto.decryptWithTags(stored) : stored;
}

void VersionUtil::setNoLoginAlert(bool noAlert) {
    KeyValueStore::getInstance()->set(NO_LOGIN_ALERT_KEY, noAlert);
}

bool VersionUtil::getNoLoginAlert() {
    return KeyValueStore::getInstance()->getBool(NO_LOGIN_ALERT_KEY);
}

std::string VersionUtil::getPushDeviceToken() {
    return {};
}

void VersionUtil::tryToUpdateSavedAppVersion() {
    // Without an active account the id is empty and nothing is sent. Otherwise the server is
    // called only when the version differs from the one last recorded for this account.
    const std::string accountId = AccountSystem::isActiveAccountSet() ? AccountManager::getInstance()->getZvkId() : "";
    if (!accountId.empty() && getLocalSavedAppVersion(accountId) != ZVApp::appVersion()) {
        updateVersionOnServer(accountId, ZVApp::appVersion());
    }
}
