/*
 * Puts a running session into social situations by calling the game's own singletons and then
 * playing on until the result shows. Logins and the friends bar wait for a condition, while mail,
 * which has none to watch here, waits for fixed times.
 */
#include "drive/Social.h"

#include "data/PlayerData.h"
#include "desktop/Service.h"
#include "drive/Gallery.h"
#include "java/Bridge.h"
#include "map/hud/HUDLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "social/Request.h"
#include "social/ZVSocial.h"
#include "social/screens/FriendBar.h"

namespace drive {
namespace {

constexpr double SLOWEST_ANSWER_SECONDS = 90;
constexpr double SERVER_CALL_SECONDS = 0.2;

} // namespace

void logInWithFriends(Session& game) {
    ZVSocial* social = ZVSocial::getInstance();
    social->loginToFacebook({}, ZVSocial::LoginOptions::LoadFriendsAndProgress);
    game.tap("New profile");
    game.until([social] { return !social->getAppFriends().empty(); }, "the friends to load");
}

void logInWithoutPermission(Session& game) {
    using desktop::ACTIVITY;
    desktop::Host* host = &game.host();
    java::defineMethod(ACTIVITY, "hasGrantedPermission", [](const std::string&) { return false; });
    java::defineMethod(ACTIVITY, "requestPermission", [host](const std::string&) {
        host->post([] { java::callNative(ACTIVITY, "reqestPermissionJava", false, false); });
    });
    java::defineMethod(ACTIVITY, "getAppFriendsData", [host] {
        host->post([] {
            const java::Strings none;
            java::callNative(ACTIVITY, "getAppFriendsDataJava", none, none, none);
        });
    });
    ZVSocial* social = ZVSocial::getInstance();
    social->loginToFacebook({}, ZVSocial::LoginOptions::LoadFriendsAndProgress);
    game.tap("New profile");
    // The friend list stays empty here, so the login itself is awaited.
    game.until([social] { return social->isLoggedIn(); }, "the login");
    game.wait(SERVER_CALL_SECONDS);
}

void collectMail(Session& game) {
    game.wait(SERVER_CALL_SECONDS);
    // Time is skipped before the inbox is refreshed, so that the answers are due by then.
    game.skip(SLOWEST_ANSWER_SECONDS);
    Request().updateReceivedItemsCacheAsync();
    game.wait(SERVER_CALL_SECONDS);
    Request().updateActiveRequestsAsync();
    game.wait(SERVER_CALL_SECONDS);
}

// For a zoneBehind of 20, zone 20 is the furthest reached and 19 the last completed and played.
// The map is shown last, once the player data is in place.
void standAtGate(Session& game, const std::string& gateId, int zoneBehind) {
    PlayerData* player = ZVApp::playerData();
    player->setMaxZone(zoneBehind);
    player->setHighestZoneCompleted(zoneBehind - 1);
    player->setLastPlayedZone(zoneBehind - 1);
    player->setCurrentGate(gateId);
    showScreen(game, ZVLayerType::WorldMap);
}

void openFriendBar(Session& game, int zone) {
    FriendBar* bar = ZVSocial::getFriendBar();
    // The zone is set before the bar opens, so that it comes in on the right scores.
    bar->setZoneId(zone, true);
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    hud->hideLaunchButton({}, true);
    hud->openFriendBar();
    game.until([bar] { return bar->isOpen(); }, "the friends bar to open");
}

} // namespace drive
