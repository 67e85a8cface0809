/*
 * Shows one stored notification setting as an on/off switch and stores the change when it is
 * pressed. setupSwitch reads the setting for its type and toggle draws it. A press flips the look,
 * plays the sound, stores the value and then runs changeCallback, so the callback already finds
 * the new value in the settings. The switch for all notifications overwrites the single settings
 * too, and other switches show that only once they are refreshed.
 */
#include "menus/SettingSwitch.h"

#include "data/SettingValues.h"
#include "liveops/Notification.h"
#include "liveops/PushNotificationManager.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"

namespace {

constexpr int THUMB_OFFSET = 45;

void switchAll(bool on) {
    ISettingValues* settings = ZVApp::getSettingValues();
    settings->setAllNotificationsVal(on);
    settings->setGiftsNotificationVal(on);
    settings->setFullEnergyNotificationVal(on);
    settings->setDailyBonusNotificationVal(on);
    // Special events have no switch type of their own, so among the switches only this one changes
    // them.
    settings->setSpecialEventsNotificationVal(on);

    PushNotificationManager push;
    if (!on) {
        push.updatePushNotificationSettings();
        Notification::cancelAllNotifications();
    } else if (push.isServerPushNotificationEnabled()) {
        push.enableServerPushNotifications();
    }
}

} // namespace

void SettingSwitch::setupSwitch(const Type& type) {
    m_type = type;
    const ISettingValues* settings = ZVApp::getSettingValues();
    switch (type) {
    case Type::AllNotifications:
        toggle(settings->getAllNotificationsVal());
        break;
    case Type::Gifts:
        toggle(settings->getGiftsNotificationVal());
        break;
    case Type::FullEnergy:
        toggle(settings->getFullEnergyNotificationVal());
        break;
    case Type::DailyBonus:
        toggle(settings->getDailyBonusNotificationVal());
        break;
    // A switch without a type has no setting to read and keeps its present look.
    case Type::None:
        break;
    }
}

void SettingSwitch::toggle(bool on) {
    m_on = on;
    m_thumb->setPositionX(getSwitchPos(on));
    m_onBackground->setVisible(on);
}

int SettingSwitch::getSwitchPos(bool on) {
    return on ? THUMB_OFFSET : -THUMB_OFFSET;
}

void SettingSwitch::buttonPressed(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    toggle(!m_on);
    RUReredManager::getInstance()->play("se_menu_tab_change");
    store();
    if (changeCallback) {
        changeCallback();
    }
}

void SettingSwitch::store() const {
    ISettingValues* settings = ZVApp::getSettingValues();
    switch (m_type) {
    case Type::AllNotifications:
        switchAll(m_on);
        break;
    case Type::Gifts:
        settings->setGiftsNotificationVal(m_on);
        // Told of the change whether the switch went on or off, since gifts have no local
        // notification to cancel here.
        PushNotificationManager().updatePushNotificationSettings();
        break;
    case Type::FullEnergy:
        settings->setFullEnergyNotificationVal(m_on);
        // Turning the setting off also withdraws a notification that is already waiting. Turning
        // it on schedules nothing here.
        if (!m_on) {
            Notification::cancelNotification(Notification::EnergyFull);
        }
        break;
    case Type::DailyBonus:
        settings->setDailyBonusNotificationVal(m_on);
        if (!m_on) {
            Notification::cancelNotification(Notification::DailyBonus);
        }
        break;
    case Type::None:
        break;
    }
}
