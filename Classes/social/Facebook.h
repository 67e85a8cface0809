/*
 * Puts the concrete network class behind the IFacebook interface and lets popups call back into it
 * through PopupCallable. Callers use the virtual methods, while the public setters write the login
 * flag and the user record. Both are protected members of the interface, whose non-virtual getters
 * hand them out, so the setters and those getters work on the same state.
 */
#pragma once

#include "shell/popups/PopupCallable.h"
#include "social/IFacebook.h"

/// The bridge to the host's social network. ZVSocial owns the only one.
class Facebook : public IFacebook, public PopupCallable {
public:
    Facebook();
    ~Facebook() override;

    void inviteFriends(const std::string& text, const std::function<void(Error)>& callback) override;
    void requestPermission(Permission permission, Callback callback) override;
    bool hasGrantedPermission(Permission permission) override;
    void hasGrantedPermissionAfterRefresh(Permission permission, Callback callback) override;
    std::string getAccessToken() override;
    std::string getImageUrl(const std::string& id, int width, int height) override;
    void sendRequest(const std::vector<std::string>& ids, RequestType type, const std::string& text) override;
    void createSession() override;
    void openSession(Callback callback) override;
    void login(Callback callback) override;
    void logout() override;
    void collectUserData(Callback callback) override;
    void getFriendsData(bool appFriendsOnly, FriendsCallback callback) override;
    void getBasicData(const std::string& id, int width, int height, UserCallback callback) override;
    void processUrl(const std::string& url) override;
    bool didLinkFromNotification() override;
    void getRequestLinkType(const std::function<void(RequestType)>& callback) override;

    void collectFriends();
    void closeAndClearSession();
    void getAppFriendsData(FriendsCallback callback);
    // Replaces the whole record and leaves the login flag alone. getUserData() returns a copy, so
    // callers that fetched the user earlier keep the old values.
    void setFBUserData(const FBBasicUserData& user) { m_user = user; }
    // Stores the flag only: after false, getUserData() still returns the last user until
    // setFBUserData() replaces it.
    void setIsloggedIn(bool loggedIn) { m_isLoggedIn = loggedIn; }
    static std::string getPermissionString(Permission permission);
    void example0(std::function<void(Error, const std::string&)> callback);

    /// The network offers neither on this platform; the callback is never called.
    void sendInvite(const std::string&) {}
    void getInvitableFriends(const std::function<void(const std::vector<InvitableFriend>&)>&) {}

private:
    std::string m_notificationLink;
};
