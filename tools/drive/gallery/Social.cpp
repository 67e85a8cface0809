/*
 * Registers the pictures of the friend bar, the energy requests, the inbox, the gates between
 * worlds and the login popups. The factories return a Show, a function that takes the Session, so
 * that a table row can nest them: loggedIn(bar(4)) logs in with friends first and then opens the
 * bar at zone 4. Scenes of several steps are plain functions of the same signature and nest in the
 * same way. What a scene stores or sends comes before the popup or bar that is to show it.
 */
#include "drive/Social.h"
#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "gameserver/GameServer.h"
#include "shell/ZVApp.h"
#include "shop/CurrencyTransactionData.h"
#include "social/Request.h"
#include "social/ZVSocial.h"

namespace drive {
namespace {

using Show = std::function<void(Session&)>;
using Popup::Type;

constexpr int ZONE_ALL_HAVE_WON = 4;
constexpr int ZONE_TWO_HAVE_WON = 19;
constexpr int ZONE_ONE_HAS_WON = 40;
constexpr int FIRST_WATER_ZONE = 16;
constexpr double INVITATION_SHOWN = 0.1;

Show popup(Type type) {
    return [type](Session& game) { showPopup(game, type); };
}

// The closure keeps its own copy of the step, because it runs after this call has returned.
Show loggedIn(Show show) {
    return [show](Session& game) {
        logInWithFriends(game);
        show(game);
    };
}

Show bar(int zone) {
    return [zone](Session& game) { openFriendBar(game, zone); };
}

// The table wraps this in loggedIn, so the "offline" command comes after the login and before the
// bar opens.
void barOffline(Session& game) {
    game.run("offline");
    openFriendBar(game, ZONE_ALL_HAVE_WON);
}

// Under loggedIn this gives a player who was logged in once, unlike the first-login row, which
// opens the same zone with no login before it.
void barAfterLogout(Session& game) {
    ZVSocial::getInstance()->logout();
    openFriendBar(game, ZONE_ALL_HAVE_WON);
}

// Does its own kind of login, so its row must not be wrapped in loggedIn.
void barWithoutPermission(Session& game) {
    logInWithoutPermission(game);
    openFriendBar(game, ZONE_ALL_HAVE_WON);
}

void barUnderZoneGoals(Session& game) {
    game.tap("zone19");
}

void fullInbox(Session& game) {
    const std::string account = ZVApp::currencyTransactionData()->getZvkId();
    for (const gameserver::Gift& gift : {gameserver::Gift{"sent_gift_weapon", 1, "Weapon5", ""},
                                         {"sent_refund_hc", 10, "", "Your purchase was refunded."}}) {
        game.host().embeddedServer()->sendGift(account, gift);
    }
    // The gifts and this request go out before the mail is collected, and the mail is collected
    // before the popup opens, so that the inbox has them to list.
    Request().askForEnergyAsync({"4"});
    collectMail(game);
    showPopup(game, Type::Messages);
}

void gateWithTwoKeys(Session& game) {
    // The two keys have to be in the cache before the player is put at the gate.
    Request::insertStoredGateKeysToCache("gate_forest_0", {"1", "2"});
    standAtGate(game, "gate_forest_0", FIRST_WATER_ZONE);
}

void openGate(Session& game) {
    standAtGate(game, "", FIRST_WATER_ZONE);
}

void gatePopup(Session& game) {
    gateWithTwoKeys(game);
    showPopup(game, Type::SocialGate);
}

// Only the pointer is captured, so the gate's id must outlive the exhibit, as the table's string
// literals do.
Show opened(const char* gate) {
    return [gate](Session& game) {
        // The popup gets no argument that names the gate; the player's data has to carry it
        // beforehand.
        ZVApp::playerData()->setSgIdJustUnblocked(gate);
        showPopup(game, Type::SocialGateUnblock);
    };
}

/// The friend bar rises over the world map's tower button, which stays beneath it.
Exhibit overTowerButton(Exhibit exhibit) {
    return overlapping(std::move(exhibit), {{"event_name", ""}});
}

const Registered<Exhibit> exhibits[] = {
    overTowerButton(Exhibit{"social/bar-first-login", bar(ZONE_ALL_HAVE_WON)}),
    overTowerButton(Exhibit{"social/bar-login", loggedIn(barAfterLogout)}),
    overTowerButton(Exhibit{"social/bar-ranks", loggedIn(bar(ZONE_ALL_HAVE_WON)), Profile::Early}),
    overTowerButton(Exhibit{"social/bar-few", loggedIn(bar(ZONE_TWO_HAVE_WON))}),
    overTowerButton(Exhibit{"social/bar-alone", loggedIn(bar(ZONE_ONE_HAS_WON))}),
    overTowerButton(Exhibit{"social/bar-offline", loggedIn(barOffline)}),
    overTowerButton(Exhibit{"social/bar-permission", barWithoutPermission}),
    overTowerButton(Exhibit{"social/bar-under-goals", loggedIn(barUnderZoneGoals)}),
    Exhibit{"social/request", loggedIn(popup(Type::RequestEnergy))},
    Exhibit{"social/request-empty", popup(Type::RequestEnergy)},
    Exhibit{"social/daily-request", loggedIn(popup(Type::DailyRequest))},
    // The row half in view at the list's foot fades out, to show that the list runs on.
    overlapping(Exhibit{"social/inbox", loggedIn(fullInbox)}, {{"", "edge_fade"}}),
    Exhibit{"social/inbox-empty", popup(Type::Messages)},
    Exhibit{"social/gate-on-map", loggedIn(gateWithTwoKeys)},
    Exhibit{"social/gate-open", openGate},
    Exhibit{"social/gate", loggedIn(gatePopup)},
    Exhibit{"social/gate-logged-out", gatePopup},
    Exhibit{"social/gate-to-water", opened("gate_forest_0")},
    Exhibit{"social/gate-to-fire", opened("gate_water_0")},
    Exhibit{"social/gate-to-chaos", opened("gate_fire_0")},
    Exhibit{"social/login-offer", popup(Type::FBLoginIncentive)},
    Exhibit{"social/login-reward", loggedIn(popup(Type::FBLoginIncentive))},
    Exhibit{"social/login-message", popup(Type::FBLogin)},
    Exhibit{"social/invitation", popup(Type::FBInvite), Profile::Middle, INVITATION_SHOWN},
};

} // namespace
} // namespace drive
