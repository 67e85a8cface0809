/*
 * Asks the host for a push registration id and passes it on to the server along with the player's
 * notification switches. The request returns at once, and the answer comes later through the
 * exported function at the end, which stores the token, informs the server and then tells the
 * waiting callback. Token and callback are static, so the answer needs no instance and there is
 * one registration callback at a time.
 */
#include "liveops/PushNotificationManager.h"

#include "account/AccountSystem.h"
#include "data/ISettingValues.h"
#include "data/PlayerData.h"
#include "java/Bridge.h"
#include "server/ServerAPI.h"
#include "shell/AndroidUtil.h"
#include "shell/Exports.h"
#include "shell/ZVApp.h"

std::string PushNotificationManager::pushToken;
bool PushNotificationManager::didGetResultAfterRegistering = false;
PushNotificationManager::Callback PushNotificationManager::m_registerForServerPushNotificationsCallback;

void PushNotificationManager::registerForServerPushNotifications() {
    registerForServerPushNotificationsWithCallback({});
}

void PushNotificationManager::registerForServerPushNotificationsWithCallback(Callback callback) {
    // Stored before the request, so that even an immediate answer finds it. It replaces the
    // callback of an earlier registration, and registering without one clears it.
    m_registerForServerPushNotificationsCallback = std::move(callback);
    java::call(AndroidUtil::getAppMainActivityName(), "requestRegistrationId");
}

void PushNotificationManager::enableServerPushNotifications() {
    registerForServerPushNotifications();
}

void PushNotificationManager::updatePushNotificationSettings() {
    notifyToServer();
}

bool PushNotificationManager::isServerPushNotificationEnabled() {
    return !pushToken.empty();
}

void PushNotificationManager::notifyToServer() {
    // Without an account or a token nothing is sent or remembered, so a token that arrives before
    // the account is active needs a later call, for example through
    // updatePushNotificationSettings.
    if (!AccountSystem::isActiveAccountSet() || pushToken.empty())
        return;
    ServerAPI::User().sendPushDeviceTokenAsync(pushToken, ZVApp::getSettingValues()->getAllNotificationsVal(),
                                               ZVApp::getSettingValues()->getGiftsNotificationVal(),
                                               ZVApp::getSettingValues()->getSpecialEventsNotificationVal());
}

// The callback stays stored after the call, so it runs again if the host reports another id.
void PushNotificationManager::doRegisterForServerPushNotificationsCallback(bool registered) {
    // A copy, because the callback may register again.
    if (const Callback callback = m_registerForServerPushNotificationsCallback)
        callback(registered);
}

void Java_jp_dravik_zvkrealm_ZVKActivity_notifyDeviceIdToCPP(java::Env*, java::Object*,
                                                             const std::string& registrationId) {
    // The token has to be stored first, since notifyToServer reads it. An empty id sends nothing
    // to the server and gives the callback false.
    PushNotificationManager::pushToken = registrationId;
    ZVApp::playerData()->setDidRegisterForServerPushNotifications(true);
    PushNotificationManager::notifyToServer();
    PushNotificationManager::doRegisterForServerPushNotificationsCallback(!registrationId.empty());
}
