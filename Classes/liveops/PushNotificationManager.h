#pragma once

#include <functional>
#include <string>

class IPushNotificationManager {
public:
    /// Told whether a registration id was issued.
    using Callback = std::function<void(bool)>;

    virtual ~IPushNotificationManager() = default;
    virtual void registerForServerPushNotifications() = 0;
    virtual void registerForServerPushNotificationsWithCallback(Callback callback) = 0;
    virtual void enableServerPushNotifications() = 0;
    virtual void updatePushNotificationSettings() = 0;
    virtual bool isServerPushNotificationEnabled() = 0;
};

/// Gets a push token from the host and sends it to the server with the player's switches. Its state is process-wide,
/// so make one wherever it is needed.
class PushNotificationManager : public IPushNotificationManager {
public:
    void registerForServerPushNotifications() override;
    void registerForServerPushNotificationsWithCallback(Callback callback) override;
    void enableServerPushNotifications() override;
    void updatePushNotificationSettings() override;
    bool isServerPushNotificationEnabled() override;

    static void notifyToServer();
    static void doRegisterForServerPushNotificationsCallback(bool registered);

    static std::string pushToken;
    /// Kept for the popup that asks the player to enable pushes.
    static bool didGetResultAfterRegistering;

private:
    static Callback m_registerForServerPushNotificationsCallback;
};
