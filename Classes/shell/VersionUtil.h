#pragma once

#include <string>

/// Update dialogs, the device token, and telling the server which version an account runs.
class VersionUtil {
public:
    /// Blocks input and shows the dialog. After the mandatory one input stays blocked.
    static void updateAlert(bool mandatory);
    static void jumptoappstore();

    static void setDeviceToken(const std::string& token);
    /// "." when there is none.
    static std::string getDeviceToken();
    static void setNoLoginAlert(bool noAlert);
    static bool getNoLoginAlert();
    /// Always empty on this platform.
    static std::string getPushDeviceToken();

    /// Blocks for a server call when the active account last ran another version.
    static void tryToUpdateSavedAppVersion();
};
