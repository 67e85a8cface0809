#pragma once

#include <string>

/// Local notifications, which the host keeps and shows when they are due.
class Notification {
public:
    enum Id { EnergyFull = 0, ComeBack = 1, DailyBonus = 2 };

    /// Does nothing while the player has notifications switched off.
    static void scheduleNotificationForDelay(const std::string& text, int seconds, int id);
    static void cancelNotification(int id);
    static bool isScheduled(int id);
    static void cancelAllNotifications();
};
