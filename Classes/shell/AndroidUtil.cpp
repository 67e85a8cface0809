#include "shell/AndroidUtil.h"

#include "engine/io/FileUtils.h"

std::string AndroidUtil::getAppPackageName() {
    return "jp.dravik.zvkrealm";
}

std::string AndroidUtil::getAppMainActivityName() {
    return "jp/dravik/zvkrealm/ZVKActivity";
}

bool AndroidUtil::mapJavaMethodToCppFunction(std::string_view className, std::string_view name,
                                             java::Function function) {
    const std::string signature = function.signature();
    java::registerNative(className, name, std::move(function));
    return java::exists(java::Side::Native, className, name, signature);
}

std::string AndroidUtil::getAppWritablePath() {
    return engine::FileUtils::getInstance()->getWritablePath();
}

std::string AndroidUtil::getAppVersion() {
    return callActivity<std::string>("getAppVersionName").value_or("");
}

std::string AndroidUtil::getObbMountPath() {
    return callActivity<std::string>("getObbMountPath").value_or("");
}

int AndroidUtil::getNavigationBarHeight() {
    return callActivity<int>("getNavigationBarHeight").value_or(0);
}

void AndroidUtil::login() {
    isLoggingIntoGpgs = true;
    callActivity("GPGS_login");
}

void AndroidUtil::logout() {
    callActivity("GPGS_logout");
}

bool AndroidUtil::isLoggedIn() {
    return callActivity<bool>("GPGS_isLoggedIn").value_or(false);
}

std::string AndroidUtil::sayMyName() {
    return callActivity<std::string>("GPGS_getName").value_or("myName");
}

std::string AndroidUtil::getID() {
    return callActivity<std::string>("GPGS_getID").value_or("myID");
}

void AndroidUtil::getNameForId(const std::string& id, const std::function<void(std::string)>& callback) {
    callback(callActivity<std::string>("GPGS_getNameForId", id).value_or(""));
}

void AndroidUtil::showAchievements() {
    callActivity("GPGS_showAchievements");
}

void AndroidUtil::postAchievement(const std::string& id, int value) {
    callActivity("GPGS_postAchievement", id, value);
}

void AndroidUtil::clearAllAchievements() {
    callActivity("GPGS_clearAllAchievements");
}

void AndroidUtil::showNativeLoading() {
    callActivity("showLoadingDialog");
}

void AndroidUtil::hideNativeLoading() {
    callActivity("dismissLoadingDialog");
}

void AndroidUtil::showVungle() {
    callActivity("showVungle");
}

bool AndroidUtil::checkAdAvailable() {
    return callActivity<bool>("checkAdAvailable").value_or(false);
}

void extractObb(int version) {
    AndroidUtil::callActivity("extractObb", version);
}
