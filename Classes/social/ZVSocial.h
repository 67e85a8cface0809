#pragma once

#include "server/ServerAPI.h"
#include "social/Facebook.h"

#include <memory>

class FriendBar;
class WorldMapLayer;

/// The game's way to social networks: logging in, linking the user to the account, and the friends who also play.
/// Engine thread only. A callback may be called after its popup has closed, so it must hold the popup weakly.
class ZVSocial : public PopupCallable {
public:
    enum class Network { Facebook = 0 };
    enum class LoginOptions {
        LoginOnly = 0,
        LoadFriends = 1,
        /// Honoured on the world map only; elsewhere it just loads the friends.
        LoadFriendsAndProgress = 2,
    };
    using Callback = std::function<void(bool)>;
    using FriendZones = std::vector<ServerAPI::Zone::PlayerZoneId>;

    static ZVSocial* getInstance();
    static void destroyInstance();

    void login(Network network, Callback callback, LoginOptions options);
    void loginToFacebook(Callback callback, LoginOptions options);
    void logout(Network network = Network::Facebook);
    void logoutFromFacebook();
    bool isLoggedIn(Network network = Network::Facebook) const;
    /// Forgets all that was loaded for the signed-in user. Waiting callbacks are dropped.
    void unloadData();

    /// The callback gets true when the load ends. While nobody is logged in it is never called.
    void loadFriendsWithCallback(Callback callback);
    /// Also fetches how far the friends have come, and places them on the world map.
    void loadFriendsWithProgress(Callback callback);
    std::vector<FBBasicUserData> getAppFriends() const { return m_appFriends; }
    std::vector<std::string> getAppFriendFacebookIds() const;
    /// In the order of the ids; those of strangers are skipped.
    std::vector<FBBasicUserData> getAppFriendsWithIds(const std::vector<std::string>& ids) const;
    void ignoreNonAppFriendCallback() { m_nonAppFriendCallback = nullptr; }

    Facebook* getFacebook() const { return m_facebook.get(); }
    FBBasicUserData getUserData(Network network = Network::Facebook) const;
    std::string getAccessToken(Network network = Network::Facebook) const;
    /// The signed-in user's own picture.
    std::string getImageUrl(Network network, int width, int height) const;
    void sendRequest(Network network, const std::vector<std::string>& ids, RequestType type, const std::string& text);
    void sendInvite(Network network, const std::string& text);
    void processUrl(Network network, const std::string& url);
    bool didLinkFromNotification(Network network = Network::Facebook) const;
    void getRequestLinkType(Network network, const std::function<void(RequestType)>& callback);

    static FriendBar* getFriendBar();
    static WorldMapLayer* getWorldMapLayer();

    static void asyncCallLoadFriendProgress(const std::vector<std::string>& ids);
    /// The blocking form, for a worker thread.
    static void asyncLoadFriendProgress(const std::vector<std::string>& ids);

private:
    ZVSocial();

    bool dropLoginOfAnotherUser();
    void facebookLoginResponse(bool success, LoginOptions options, const Callback& callback);
    void linkAnswered(const ServerAPI::Account::LinkResult& link, LoginOptions options, const Callback& callback);
    void finishLogin(LoginOptions options, const Callback& callback);
    void addCallback(Callback callback);
    void executeCallbacks();
    void onFacebookUserDataCollected(bool);
    void facebookFriendsLoaded(std::vector<FBBasicUserData> friends, bool success);
    void loadFriendProgress();
    static void postFriendProgress(const FriendZones& zones);
    void friendProgressLoaded(const FriendZones& zones);

    static ZVSocial* s_instance;

    bool m_loading = false;
    bool m_friendsLoaded = false;
    bool m_progressLoaded = false;
    bool m_progressRequested = false;
    Callback m_nonAppFriendCallback;
    std::vector<Callback> m_waitingCallbacks;
    std::vector<FBBasicUserData> m_appFriends;
    FriendZones m_friendZones;
    std::unique_ptr<Facebook> m_facebook;
};
