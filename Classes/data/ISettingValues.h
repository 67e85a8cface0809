/*
 * Declares a pure interface of getter and setter pairs for sound levels, tips, reminders and
 * notifications, so that callers need not know how the values are kept.
 */
#pragma once

/// The player's options. They belong to the device, not to an account.
class ISettingValues {
public:
    // Belongs to the class, so it can be read without an implementation at hand.
    static constexpr int SLIDER_MAX = 300;

    // Virtual, so that an implementation can be deleted through a pointer to this interface.
    virtual ~ISettingValues() = default;

    virtual int getBGMval() const = 0;
    virtual void setBGMval(int value) = 0;
    virtual int getSFXval() const = 0;
    virtual void setSFXval(int value) = 0;
    virtual bool getNotificationVal() const = 0;
    virtual void setNotificationVal(bool on) = 0;
    virtual bool getTipsVal() const = 0;
    virtual void setTipsVal(bool on) = 0;
    virtual bool getRemindersVal() const = 0;
    virtual void setRemindersVal(bool on) = 0;
    virtual bool getAllNotificationsVal() const = 0;
    virtual void setAllNotificationsVal(bool on) = 0;
    virtual bool getGiftsNotificationVal() const = 0;
    virtual void setGiftsNotificationVal(bool on) = 0;
    virtual bool getFullEnergyNotificationVal() const = 0;
    virtual void setFullEnergyNotificationVal(bool on) = 0;
    virtual bool getDailyBonusNotificationVal() const = 0;
    virtual void setDailyBonusNotificationVal(bool on) = 0;
    virtual bool getSpecialEventsNotificationVal() const = 0;
    virtual void setSpecialEventsNotificationVal(bool on) = 0;
};
