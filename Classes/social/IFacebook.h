#pragma once

#include "social/RequestData.h"

#include <functional>

/// One user of the social network.
struct FBBasicUserData {
    std::string id;
    std::string name;
    /// A further text that comes with the signed-in user only.
    std::string detail;
    /// Empty for the signed-in user: ask getImageUrl().
    std::string pictureUrl;
};

/// The social network. Answers come later, on the engine thread. Each kind of request holds one callback, so a new
/// request takes over the answer of one still pending; a callback bound to a popup must outlast it safely.
class IFacebook {
public:
    enum class Permission { PublicProfile = 0, Email = 1, FriendList = 2 };
    enum class Error { None = 0 };
    struct InvitableFriend {};
    using Callback = std::function<void(bool)>;
    using FriendsCallback = std::function<void(const std::vector<FBBasicUserData>&, Error)>;
    using UserCallback = std::function<void(const FBBasicUserData&)>;

    virtual ~IFacebook() = default;

    virtual void inviteFriends(const std::string& text, const std::function<void(Error)>& callback) = 0;
    virtual void requestPermission(Permission permission, Callback callback) = 0;
    virtual bool hasGrantedPermission(Permission permission) = 0;
    virtual void hasGrantedPermissionAfterRefresh(Permission permission, Callback callback) = 0;
    bool getIsloggedIn() const { return m_isLoggedIn; }
    FBBasicUserData getUserData() const { return m_user; }
    virtual std::string getAccessToken() = 0;
    virtual std::string getImageUrl(const std::string& id, int width, int height) = 0;
    virtual void sendRequest(const std::vector<std::string>& ids, RequestType type, const std::string& text) = 0;
    virtual void createSession() = 0;
    /// Reopens a saved login, if there is one.
    virtual void openSession(Callback callback) = 0;
    virtual void login(Callback callback) = 0;
    virtual void logout() = 0;
    virtual void collectUserData(Callback callback) = 0;
    virtual void getFriendsData(bool appFriendsOnly, FriendsCallback callback) = 0;
    virtual void getBasicData(const std::string& id, int width, int height, UserCallback callback) = 0;
    virtual void processUrl(const std::string& url) = 0;
    virtual bool didLinkFromNotification() = 0;
    virtual void getRequestLinkType(const std::function<void(RequestType)>& callback) = 0;

protected:
    bool m_isLoggedIn = false;
    FBBasicUserData m_user;
};
