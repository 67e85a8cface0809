/*
 * Carries Facebook calls over to the Android activity and brings the answers back. A request
 * stores its callback in a slot of this file, registers a native function under the name the Java
 * side calls, and then calls the activity by method name. The native functions belong to no
 * object, so they reach the callbacks through the slots and the user state through _fbInstance.
 * There is one slot for each kind of request, so a new request of the same kind replaces the
 * callback of one still waiting.
 */
#include "social/Facebook.h"

#include "shell/AndroidUtil.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "social/ZVSocial.h"
#include "system/Clock.h"

#include <utility>

namespace {

// Login, user data and friend requests wait this long after calling the activity, and so does
// their caller.
constexpr std::chrono::seconds PAUSE_AFTER_USER_CALL{1};

// Set by the constructor and cleared by the destructor. The native functions use it to update the
// login state.
Facebook* _fbInstance = nullptr;
// Keeps the last user, so that updateFriendsDataNative can hand it over again.
FBBasicUserData _fbuser;
IFacebook::Callback callbackFuncLogin;
IFacebook::Callback callbackFuncUCollect;
IFacebook::Callback callbackFuncOpenSession;
IFacebook::FriendsCallback callbackFuncgetAppFriendsData;
IFacebook::UserCallback callbackLookupIdData;
IFacebook::Callback requestPermissionCallback;
IFacebook::Callback hasGrantedPermissionAfterRefreshCallback;
std::function<void(IFacebook::Error, const std::string&)> example0Callback;

// Takes the slot by value, because the callback may store a new one in it.
template <class Slot, class... Arguments>
void answer(Slot slot, const Arguments&... arguments) {
    // An empty slot is passed over, so callers may leave out a callback.
    if (slot)
        slot(arguments...);
}

// Gives false when the function could not be registered. The native name has to match the one used
// on the Java side letter for letter.
bool listen(std::string_view native, java::Function function) {
    return AndroidUtil::mapJavaMethodToCppFunction(AndroidUtil::getAppMainActivityName(), native, std::move(function));
}

// Keeps the file's copy, the login flag and the object's user in step. Called with false and an
// empty user, it signs the player out here.
void storeUser(bool loggedIn, FBBasicUserData user) {
    _fbuser = std::move(user);
    _fbInstance->setIsloggedIn(loggedIn);
    _fbInstance->setFBUserData(_fbuser);
}

// Serves both login and collectUserData; isLogin picks the slot that is answered. The two lists at
// the end are not used.
void facebookUCollectNative(bool isLogin, bool success, const std::string& id, const std::string& name,
                            const std::string& detail, const java::Strings&, const java::Strings&) {
    // A failure stores an empty user, so that the data of an earlier one does not linger.
    storeUser(success, success ? FBBasicUserData{id, name, detail} : FBBasicUserData{});
    if (!success) {
        ZVApp::layerManager()->resynchronizeCallable(_fbInstance);
        ZVApp::layerManager()->showErrorPopup(_fbInstance, {}, "FACEBOOK LOGIN ERROR", "Could not login to facebook.");
    }
    // Runs after a failure as well, so the caller hears false in addition to the popup.
    answer(isLogin ? callbackFuncLogin : callbackFuncUCollect, success);
}

void clearUserDataNative() {
    storeUser(false, {});
}

// The player closed the sign-in without choosing anyone: the login ends without a user, and nothing failed.
void loginCancelledNative() {
    storeUser(false, {});
    // Answers the login slot directly instead of going through facebookUCollectNative, which would
    // show the error popup.
    answer(callbackFuncLogin, false);
}

void openSessionNative(bool opened) {
    _fbInstance->setIsloggedIn(opened);
    answer(callbackFuncOpenSession, opened);
}

void updateFriendsDataNative(const java::Strings&, const java::Strings&) {
    _fbInstance->setFBUserData(_fbuser);
}

void getAppFriendsDataCPP(const java::Strings& ids, const java::Strings& names, const java::Strings& pictures) {
    std::vector<FBBasicUserData> friends;
    // The three lists are read side by side, so the shortest sets the count: three ids, three
    // names and two pictures give two friends.
    for (std::size_t i = 0; i < std::min({ids.size(), names.size(), pictures.size()}); ++i)
        friends.push_back({.id = ids[i], .name = names[i], .pictureUrl = pictures[i]});
    answer(callbackFuncgetAppFriendsData, friends, IFacebook::Error::None);
}

void reqestPermissionNative(bool granted, bool reload) {
    // Without a waiting callback nothing happens, and the friends are not reloaded either.
    if (!requestPermissionCallback)
        return;
    // With a reload the answer waits until the friends are loaded. The lambda holds its own copy
    // of the callback, so a new request in the meantime cannot change who is answered, and it
    // passes on the permission's result, not the loading's.
    if (reload)
        ZVSocial::getInstance()->loadFriendsWithCallback(
            [callback = requestPermissionCallback, granted](bool) { callback(granted); });
    else
        answer(requestPermissionCallback, granted);
}

void getSingleIdDataNative(const std::string& id, const std::string& name, const std::string& picture) {
    answer(callbackLookupIdData, FBBasicUserData{.id = id, .name = name, .pictureUrl = picture});
}

void hasGrantedPermissionAfterRefreshCPP(bool granted) {
    // Empties the slot before the call, so one request is answered at most once, and a request
    // made from inside the callback keeps its newly stored one.
    answer(std::exchange(hasGrantedPermissionAfterRefreshCallback, nullptr), granted);
}

void example0CPP(const std::string& text) {
    answer(example0Callback, IFacebook::Error::None, text);
}

void askForUser(std::string_view method) {
    // Both functions are registered before the activity is called, so that an answer that comes at
    // once finds them.
    listen("fbCallback", facebookUCollectNative);
    listen("clearUserData", clearUserDataNative);
    AndroidUtil::callActivity(method);
    sys::Clock::sleep(PAUSE_AFTER_USER_CALL);
}

} // namespace

Facebook::Facebook() {
    _fbInstance = this;
}

Facebook::~Facebook() {
    // Cleared before the activity is told to shut down.
    _fbInstance = nullptr;
    AndroidUtil::callActivity("FB_destroy");
}

void Facebook::createSession() {
    AndroidUtil::callActivity("FB_createSession");
}

void Facebook::openSession(Callback callback) {
    callbackFuncOpenSession = std::move(callback);
    listen("openSessionJava", openSessionNative);
    AndroidUtil::callActivity("FB_openSessionCalllback");
}

void Facebook::closeAndClearSession() {
    AndroidUtil::callActivity("FB_destroy");
    // The flag is cleared here at once and does not wait for word from the Java side.
    m_isLoggedIn = false;
}

void Facebook::login(Callback callback) {
    callbackFuncLogin = std::move(callback);
    // Registered for login alone, as it answers the login slot and collectUserData has no use for
    // it.
    listen("fbLoginCancelled", loginCancelledNative);
    askForUser("FB_login");
}

void Facebook::logout() {
    // The old session has to be closed first; the other way round, the new one would be destroyed.
    closeAndClearSession();
    createSession();
}

void Facebook::collectUserData(Callback callback) {
    callbackFuncUCollect = std::move(callback);
    askForUser("FB_collectUserData");
}

void Facebook::collectFriends() {
    listen("updateFriendsData", updateFriendsDataNative);
    AndroidUtil::callActivity("FB_collectFriends");
    sys::Clock::sleep(PAUSE_AFTER_USER_CALL);
}

std::string Facebook::getAccessToken() {
    // If the call yields no value, the caller gets an empty string, the same as for no token.
    return AndroidUtil::callActivity<std::string>("FB_getAccessToken").value_or("");
}

std::string Facebook::getImageUrl(const std::string& id, int width, int height) {
    return AndroidUtil::callActivity<std::string>("getFBImageUrl", id, width, height).value_or("");
}

void Facebook::getFriendsData(bool, FriendsCallback callback) {
    // The flag makes no difference: the request goes to getAppFriendsData and shares its slot.
    getAppFriendsData(std::move(callback));
}

void Facebook::getAppFriendsData(FriendsCallback callback) {
    callbackFuncgetAppFriendsData = std::move(callback);
    listen("getAppFriendsDataJava", getAppFriendsDataCPP);
    AndroidUtil::callActivity("getAppFriendsData");
}

void Facebook::getBasicData(const std::string& id, int width, int height, UserCallback callback) {
    callbackLookupIdData = std::move(callback);
    listen("getSingleIdDataJava", getSingleIdDataNative);
    AndroidUtil::callActivity("getBasicDataForId", id, width, height);
}

std::string Facebook::getPermissionString(Permission permission) {
    switch (permission) {
    case Permission::PublicProfile:
        // These are Facebook's own permission names, so they have to stay exactly as they are.
        return "public_profile";
    case Permission::Email:
        return "email";
    case Permission::FriendList:
        return "user_friends";
    }
    // Reached for a value outside the enum. hasGrantedPermission takes the empty name as not
    // granted.
    return {};
}

void Facebook::requestPermission(Permission permission, Callback callback) {
    requestPermissionCallback = std::move(callback);
    listen("reqestPermissionJava", reqestPermissionNative);
    AndroidUtil::callActivity("requestPermission", getPermissionString(permission));
}

bool Facebook::hasGrantedPermission(Permission permission) {
    const std::string name = getPermissionString(permission);
    // An empty name is refused without asking the activity, and a call that yields no value counts
    // as not granted.
    return !name.empty() && AndroidUtil::callActivity<bool>("hasGrantedPermission", name).value_or(false);
}

void Facebook::hasGrantedPermissionAfterRefresh(Permission permission, Callback callback) {
    hasGrantedPermissionAfterRefreshCallback = std::move(callback);
    // If the function cannot be registered, the activity is not called at all. In that case, or
    // when the call itself fails, no answer would come from Java, so the handler is run here with
    // false and the caller is not left waiting.
    if (!listen("hasGrantedPermissionAfterRefreshCPP", hasGrantedPermissionAfterRefreshCPP) ||
        !AndroidUtil::callActivity("hasGrantedPermissionAfterRefresh", getPermissionString(permission)))
        hasGrantedPermissionAfterRefreshCPP(false);
}

void Facebook::sendRequest(const std::vector<std::string>& ids, RequestType type, const std::string& text) {
    std::string joined;
    // The first id is told by its address and not by its text, so repeated ids still get their
    // comma: 7 and 7 become "7,7". An empty list gives an empty string, as front() is reached just
    // inside the loop.
    for (const std::string& id : ids)
        joined += (&id == &ids.front() ? "" : ",") + id;
    listen("reqestPermissionJava", reqestPermissionNative);
    AndroidUtil::callActivity("FB_sendRequest", joined, static_cast<int>(type), text);
}

void Facebook::inviteFriends(const std::string& text, const std::function<void(Error)>& callback) {
    listen("reqestPermissionJava", reqestPermissionNative);
    AndroidUtil::callActivity("FB_InviteFriends", text);
    // Answered as soon as the activity has been called, so None tells nothing about whether an
    // invitation was sent.
    answer(callback, Error::None);
}

void Facebook::processUrl(const std::string& url) {
    // A url without this word leaves an earlier link in place, so didLinkFromNotification goes on
    // answering true.
    if (url.find("notif") != std::string::npos)
        m_notificationLink = url;
}

bool Facebook::didLinkFromNotification() {
    return !m_notificationLink.empty();
}

void Facebook::getRequestLinkType(const std::function<void(RequestType)>& callback) {
    answer(callback, RequestType::None);
}

// Follows the same path as the other requests: the callback is stored, the function registered,
// the activity called. The text comes back together with Error::None.
void Facebook::example0(std::function<void(Error, const std::string&)> callback) {
    example0Callback = std::move(callback);
    listen("example0CPP", example0CPP);
    AndroidUtil::callActivity("example0");
}
