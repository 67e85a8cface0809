#include "engine/Host.h"
#include "drive/Arena.h"
#include "drive/BattleBot.h"
#include "drive/Gallery.h"
#include "drive/Sampler.h"
#include "drive/Social.h"
#include "engine/io/Device.h"
#include "engine/scene/Node.h"
#include "java/Bridge.h"
#include "liveops/TriggeredPopupManager.h"
#include "shell/DeviceBackButtonListener.h"
#include "shell/ZVApp.h"
#include "social/ZVSocial.h"

namespace drive {
namespace {

using desktop::ACTIVITY;
using std::string;

void showUpdateDialog(Session&) {
    java::call(ACTIVITY, "showOptionalUpdateDialog", string("UPDATE AVAILABLE!"),
               string("Tap UPDATE to get the latest version of the game."), string("UPDATE"), string("KEEP"));
}

void showMessageBox(Session&) {
    engine::Device::showMessageBox("This account's session is no longer active. Please sign in again.",
                                   "Account Issue");
}

void showStore(Session& game) {
    java::call(ACTIVITY, "requestBilling", string("jp.dravik.zvkrealm.infenergy.android"), string());
    game.until("CHECKOUT");
}

/// A placement's card comes up inside the game's own popup, over the screen that asked for it and under its shade.
void showNews(Session& game) {
    showPopup(game, Popup::Type::News);
    game.until("TOWN CRIER");
}

void showOffer(Session& game) {
    ZVApp::getTriggeredPopupManager()->setCurrentPlayHavenPlacement(PlacementGeneralSale);
    showPopup(game, Popup::Type::PlayHaven);
    game.until("MARKET DAY");
}

/// The list a player meets over the map: logging in to friends again after logging out, he picks the profile that
/// this computer kept, or makes a new one.
void showProfiles(Session& game) {
    logInWithFriends(game);
    ZVSocial* social = ZVSocial::getInstance();
    social->logout();
    social->loginToFacebook({}, ZVSocial::LoginOptions::LoadFriendsAndProgress);
    game.until("New profile");
}

/// The window closed in the middle of a fight.
void closeInBattle(Session& game) {
    startBattle(game, {.monster = contentIds("characters").front()});
    BattleBot(game).awaitTurn();
    game.host().closeWindow();
}

Exhibit withoutGame(const string& name, const std::function<void(Session&)>& show) {
    return {.name = "host/" + name, .show = show, .profile = Profile::None, .bootsGame = false};
}

/// Over the world map, where a player meets it, dimmed as the game's own popups dim it.
Exhibit overTheMap(const string& name, const std::function<void(Session&)>& show) {
    return staged({.name = "host/" + name, .show = show});
}

const Registered<Exhibit> exhibits[] = {
    overlapping(withoutGame("sampler", [](Session&) { engine::host::overlay().addChild(makeSampler()); }),
                {{"", "edge_fade"}}),
    overTheMap("exit", [](Session&) { DeviceBackButtonListener::showExitConfirmation(); }),
    overTheMap("update", showUpdateDialog),
    overTheMap("message", showMessageBox),
    overTheMap("list", showProfiles),
    overTheMap("video", [](Session&) { java::call(ACTIVITY, "showVungle"); }),
    overTheMap("news", showNews),
    overTheMap("store", showStore),
    overTheMap("offer", showOffer),
    // The question's card stands over the battle's own buttons.
    overlapping(staged(Exhibit{"host/close-in-battle", closeInBattle}), {{"PASS", "Scale9Sprite"}}),
};

} // namespace
} // namespace drive
