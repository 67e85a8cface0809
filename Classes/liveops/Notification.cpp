/*
 * Passes requests for local notifications to a Java class and keeps no state of its own.
 */
#include "liveops/Notification.h"

#include "data/ISettingValues.h"
#include "java/Bridge.h"
#include "shell/ZVApp.h"

namespace {
constexpr const char* NOTIFIER = "jp/dravik/zvkrealm/LocalNotifier";
}

void Notification::scheduleNotificationForDelay(const std::string& text, int seconds, int id) {
    // The switch is read only when scheduling. Cancelling works whatever its value, so a
    // notification scheduled earlier can still be removed after the player turns them off.
    if (ZVApp::getSettingValues()->getNotificationVal())
        java::call(NOTIFIER, "pushWait", id, seconds, text);
}

void Notification::cancelNotification(int id) {
    java::call(NOTIFIER, "pushRemove", id);
}

bool Notification::isScheduled(int id) {
    return java::call<bool>(NOTIFIER, "isScheduled", id).value_or(false);
}

void Notification::cancelAllNotifications() {
    java::call(NOTIFIER, "pushRemoveAll");
}
