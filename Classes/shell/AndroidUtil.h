#pragma once

#include "java/Bridge.h"

#include <functional>
#include <string>

/// The shell's calls to the platform's activity. A method that the activity lacks is skipped in
/// silence and gives the function's default.
class AndroidUtil {
public:
    /// The least travel of a touch before a move counts.
    static constexpr float TOUCH_SENSITIVITY_DISTANCE = 10.0f;

    /// True from the start of a game-service sign-in until the activity reports its end.
    static inline bool isLoggingIntoGpgs = false;

    static std::string getAppPackageName();
    /// The class on which every bridge looks up its static methods.
    static std::string getAppMainActivityName();
    /// Calls a static method of the activity; see java::call().
    template <typename Result = void, typename... Arguments>
    static auto callActivity(std::string_view method, Arguments&&... arguments) {
        return java::call<Result>(getAppMainActivityName(), method, std::forward<Arguments>(arguments)...);
    }
    /// Registers a native on the class. Its signature follows from the function's types.
    static bool mapJavaMethodToCppFunction(std::string_view className, std::string_view name, java::Function function);

    static std::string getAppWritablePath();
    static std::string getAppVersion();
    static std::string getObbMountPath();
    static int getNavigationBarHeight();

    static void login();
    static void logout();
    static bool isLoggedIn();
    static std::string sayMyName();
    static std::string getID();
    /// Calls back before it returns.
    static void getNameForId(const std::string& id, const std::function<void(std::string)>& callback);
    static void showAchievements();
    static void postAchievement(const std::string& id, int value);
    static void clearAllAchievements();

    static void showNativeLoading();
    static void hideNativeLoading();

    static void showVungle();
    static bool checkAdAvailable();
    /// Whether video ads are switched on for the placement and one is ready.
    static bool isAdAvailable(int placement);
};

extern "C" void extractObb(int version);
