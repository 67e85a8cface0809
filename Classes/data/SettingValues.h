/*
 * Implements the options interface by pairing each option with a fixed store key and one of two
 * shared codings, slider or switch. The object holds no state of its own, so a getter returns
 * whatever the store has at that moment. Both codings end in getValue and setValue, the two
 * functions that touch the store.
 */
#pragma once

#include "data/ISettingValues.h"

/// Keeps the options in the key-value store, coded so that a missing entry means "full volume" or "on".
class SettingValues : public ISettingValues {
public:
    // Volumes use the inverted slider coding: a setting equal to SLIDER_MAX is stored as 0, and a
    // setting of 0 is stored as SLIDER_MAX. The range is not checked here, so a value above
    // SLIDER_MAX is stored as a negative number and reads back unchanged.
    int getBGMval() const override { return getSliderVal(BGM_KEY); }
    void setBGMval(int value) override { setSliderVal(value, BGM_KEY); }
    int getSFXval() const override { return getSliderVal(SFX_KEY); }
    void setSFXval(int value) override { setSliderVal(value, SFX_KEY); }
    bool getNotificationVal() const override { return getSwitchVal(NOTIFICATION_KEY); }
    void setNotificationVal(bool on) override { setSwitchVal(on, NOTIFICATION_KEY); }
    bool getTipsVal() const override { return getSwitchVal(TIPS_KEY); }
    void setTipsVal(bool on) override { setSwitchVal(on, TIPS_KEY); }
    bool getRemindersVal() const override { return getSwitchVal(REMINDERS_KEY); }
    void setRemindersVal(bool on) override { setSwitchVal(on, REMINDERS_KEY); }
    bool getAllNotificationsVal() const override { return getSwitchVal(ALL_NOTIFICATIONS_KEY); }
    void setAllNotificationsVal(bool on) override { setSwitchVal(on, ALL_NOTIFICATIONS_KEY); }
    bool getGiftsNotificationVal() const override { return getSwitchVal(GIFTS_NOTIFICATION_KEY); }
    void setGiftsNotificationVal(bool on) override { setSwitchVal(on, GIFTS_NOTIFICATION_KEY); }
    bool getFullEnergyNotificationVal() const override { return getSwitchVal(FULL_ENERGY_NOTIFICATION_KEY); }
    void setFullEnergyNotificationVal(bool on) override { setSwitchVal(on, FULL_ENERGY_NOTIFICATION_KEY); }
    bool getDailyBonusNotificationVal() const override { return getSwitchVal(DAILY_BONUS_NOTIFICATION_KEY); }
    void setDailyBonusNotificationVal(bool on) override { setSwitchVal(on, DAILY_BONUS_NOTIFICATION_KEY); }
    bool getSpecialEventsNotificationVal() const override { return getSwitchVal(SPECIAL_EVENTS_NOTIFICATION_KEY); }
    void setSpecialEventsNotificationVal(bool on) override { setSwitchVal(on, SPECIAL_EVENTS_NOTIFICATION_KEY); }

    // Raw access to the stored number. On a slider's key it gives the inverted volume, on a
    // switch's key the on/off code.
    static int getValue(const char* key);
    static void setValue(int value, const char* key);
    static int getSliderVal(const char* key);
    static void setSliderVal(int value, const char* key);
    static bool getSwitchVal(const char* key);
    static void setSwitchVal(bool on, const char* key);

private:
    // Saved options are found by these strings, so renaming one makes its entry count as missing,
    // and the option falls back to full volume or on.
    static constexpr const char* BGM_KEY = "bgm_value";
    static constexpr const char* SFX_KEY = "sfx_value";
    static constexpr const char* NOTIFICATION_KEY = "flg_notification";
    static constexpr const char* TIPS_KEY = "flg_tips";
    static constexpr const char* REMINDERS_KEY = "flg_reminders";
    static constexpr const char* ALL_NOTIFICATIONS_KEY = "flg_AllNotifications";
    static constexpr const char* GIFTS_NOTIFICATION_KEY = "flg_GiftsNotification";
    static constexpr const char* FULL_ENERGY_NOTIFICATION_KEY = "flg_FullEnergyNotification";
    static constexpr const char* DAILY_BONUS_NOTIFICATION_KEY = "flg_DailyBonusNotification";
    static constexpr const char* SPECIAL_EVENTS_NOTIFICATION_KEY = "flg_SpecialEventsNotification";
};
