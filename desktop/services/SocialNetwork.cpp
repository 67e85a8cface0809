#include "BuildSettings.h"
#include "desktop/Cipher.h"
#include "desktop/Host.h"
#include "desktop/Records.h"
#include "desktop/http/HttpClient.h"
#include "desktop/http/JobQueue.h"
#include "desktop/social/LocalProfiles.h"
#include "java/Bridge.h"
#include "shell/Exports.h"
#include "shell/LayerManager.h"
#include "shell/LoadingLayer.h"
#include "shell/ZVApp.h"

#include <map>

namespace desktop {
namespace {

constexpr const char* TITLE = "FRIENDS";
constexpr const char* ENDPOINT = "/index_registry.php";
constexpr std::chrono::seconds CALL_TIMEOUT(5);

std::string textOf(const Json::Value& object, const char* key) {
    return object.isObject() && object[key].isString() ? object[key].asString() : std::string();
}

/// Stands in for Facebook with the game server's own small network. The profiles made on this device are kept in
/// social.json, their tokens enciphered. Signing in grants every permission.
class SocialNetwork : public Service {
public:
    explicit SocialNetwork(Host& host)
        : m_host(host), m_client(host.serverUrl(), host.serverCertificate()),
          m_profiles(host.dataFolder() + "social.json", host.embeddedServer() ? "local" : host.serverUrl()) {
        defineSession();
        definePeople();
        definePermissions();
        defineRequests();
    }

private:
    using Answer = std::function<void(const Json::Value&)>;

    void defineSession() {
        java::defineMethod(ACTIVITY, "FB_createSession", [] {});
        java::defineMethod(ACTIVITY, "FB_destroy", [this] { m_profiles.signOut(); });
        java::defineMethod(ACTIVITY, "FB_openSessionCalllback", [this] {
            m_host.post([this] { java::callNative(ACTIVITY, "openSessionJava", isSignedIn()); });
        });
        java::defineMethod(ACTIVITY, "FB_login", [this] { offerProfiles(); });
        java::defineMethod(ACTIVITY, "FB_collectUserData", [this] { m_host.post([this] { reportUser(false); }); });
        java::defineMethod(ACTIVITY, "FB_getAccessToken", [this] { return tokenOf(m_profiles.current()); });
    }

    void definePeople() {
        java::defineMethod(ACTIVITY, "getAppFriendsData", [this] {
            fetchFriends([](const java::Strings& ids, const java::Strings& names, const java::Strings& pictures) {
                java::callNative(ACTIVITY, "getAppFriendsDataJava", ids, names, pictures);
            });
        });
        java::defineMethod(ACTIVITY, "FB_collectFriends", [this] {
            fetchFriends([](const java::Strings& ids, const java::Strings& names, const java::Strings&) {
                java::callNative(ACTIVITY, "updateFriendsData", ids, names);
            });
        });
        java::defineMethod(ACTIVITY, "getFBImageUrl",
                           [this](const std::string& id, int, int) { return pictureOf(id); });
        // Answered at once: the game has one slot for the answer, and may ask about several people in a row.
        java::defineMethod(ACTIVITY, "getBasicDataForId", [this](const std::string& id, int, int) {
            const std::string name = nameOf(id);
            java::callNative(ACTIVITY, "getSingleIdDataJava", id, name, name.empty() ? std::string() : pictureOf(id));
        });
    }

    void definePermissions() {
        java::defineMethod(ACTIVITY, "hasGrantedPermission", [this](const std::string&) { return isSignedIn(); });
        java::defineMethod(ACTIVITY, "requestPermission", [this](const std::string&) {
            m_host.post([this] { java::callNative(ACTIVITY, "reqestPermissionJava", isSignedIn(), false); });
        });
        java::defineMethod(ACTIVITY, "hasGrantedPermissionAfterRefresh", [this](const std::string&) {
            m_host.post([this] { java::callNative(ACTIVITY, "hasGrantedPermissionAfterRefreshCPP", isSignedIn()); });
        });
    }

    void defineRequests() {
        // The game server already delivers the request itself; the network would only add a notice of it.
        java::defineMethod(ACTIVITY, "FB_sendRequest", [](const std::string&, int, const std::string&) {});
        java::defineMethod(ACTIVITY, "FB_InviteFriends", [this](const std::string&) {
            m_host.showDialog(
                {.title = TITLE,
                 .body = "No invitation leaves this computer. Everyone who logs in on your game server becomes your "
                         "friend, so ask them to join it!",
                 .picture = "textures/host_friends.png",
                 .buttons = {{"OK", Dialog::Colour::Green}},
                 .backButton = 0,
                 .onButton = [](int) { Java_jp_dravik_zvkrealm_KontagentBridge_sendFbInviteEvent(nullptr, nullptr); }});
        });
    }

    bool isSignedIn() const { return !m_profiles.current().isNull(); }

    static std::string tokenOf(const Json::Value& profile) {
        return cipher::decrypt(textOf(profile, "token"), settings::CIPHER_KEY);
    }

    static Json::Value credentialsOf(const Json::Value& profile) {
        Json::Value arguments;
        arguments["id"] = textOf(profile, "id");
        arguments["token"] = tokenOf(profile);
        return arguments;
    }

    void offerProfiles() {
        Dialog chooser = m_profiles.makeChooser(
            TITLE, "Friends meet on your game server. Pick a profile kept on this computer, or make a new one.",
            [this](LocalProfiles::Choice choice) {
                m_profiles.signOut();
                if (!choice)
                    java::callNative(ACTIVITY, "fbLoginCancelled");
                else if (*choice < m_profiles.size())
                    signIn(m_profiles.at(*choice));
                else
                    createProfile();
            });
        // A screen that waits for the answer under its loading shade is dimmed once already.
        chooser.shaded = !ZVApp::layerManager()->getLoadingLayer()->isActive();
        m_host.showDialog(std::move(chooser));
    }

    void signIn(const Json::Value& profile) {
        callLater("Social.signIn", credentialsOf(profile), [this, profile](const Json::Value& answer) {
            if (!textOf(answer, "id").empty())
                m_profiles.signIn(profile);
            reportUser(true);
        });
    }

    void createProfile() {
        Json::Value arguments;
        arguments["name"] = LocalProfiles::inventName();
        callLater("Social.createProfile", arguments, [this](const Json::Value& answer) {
            if (!textOf(answer, "id").empty()) {
                Json::Value profile;
                profile["id"] = textOf(answer, "id");
                profile["name"] = textOf(answer, "name");
                profile["token"] = cipher::encrypt(textOf(answer, "token"), settings::CIPHER_KEY);
                m_profiles.signIn(profile);
            }
            reportUser(true);
        });
    }

    void reportUser(bool isLogin) const {
        const Json::Value& user = m_profiles.current();
        java::callNative(ACTIVITY, "fbCallback", isLogin, isSignedIn(), textOf(user, "id"), textOf(user, "name"),
                         std::string(), java::Strings(), java::Strings());
    }

    /// A failure gives no friends.
    template <class Report>
    void fetchFriends(Report report) {
        callLater("Social.getFriends", credentialsOf(m_profiles.current()), [this, report](const Json::Value& answer) {
            java::Strings ids;
            java::Strings names;
            java::Strings pictures;
            for (const Json::Value& person : answer["friends"]) {
                ids.push_back(textOf(person, "id"));
                names.push_back(textOf(person, "name"));
                pictures.push_back(pictureOf(ids.back()));
                m_names[ids.back()] = names.back();
            }
            report(ids, names, pictures);
        });
    }

    /// Blocks for a stranger. Empty when the server knows no such person or cannot be asked.
    std::string nameOf(const std::string& id) {
        if (const Json::Value& own = m_profiles.find(id); id.empty() || !own.isNull())
            return textOf(own, "name");
        std::string& name = m_names[id];
        if (name.empty()) {
            Json::Value arguments;
            arguments["id"] = id;
            name = textOf(call("Social.getProfile", arguments), "name");
        }
        return name;
    }

    std::string pictureOf(const std::string& id) const {
        return id.empty() ? std::string() : m_client.serverUrl() + "/portraits/" + id + ".png";
    }

    /// Blocks. Always an object; after a failure it has none of the call's results.
    Json::Value call(const char* api, const Json::Value& arguments) {
        Json::Value package;
        package["api"] = api;
        package["args"] = arguments;
        const std::string body = std::string("zvkas=") + settings::APP_SECRET + "&zvksv=" + settings::APP_VERSION +
                                 "&package=" + records::toText(package);
        return records::fromText(
            m_client.send({.url = m_client.serverUrl() + ENDPOINT, .body = body, .timeout = CALL_TIMEOUT}).body);
    }

    void callLater(const char* api, const Json::Value& arguments, Answer onAnswer) {
        m_calls.add([this, api, arguments, onAnswer] { m_host.post(std::bind(onAnswer, call(api, arguments))); });
    }

    Host& m_host;
    HttpClient m_client;
    LocalProfiles m_profiles;
    std::map<std::string, std::string> m_names;
    /// Last, so that its jobs end before what they use.
    JobQueue m_calls;
};

const ServiceRegistration<SocialNetwork> registration;

} // namespace
} // namespace desktop
