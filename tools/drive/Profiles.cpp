/*
 * Makes a data folder that holds a saved guest account at a chosen stage of the game.
 * prepareProfile() runs makeProfile() in a child process, which launches a session, has the server
 * create a guest, makes that the active account, raises its progress and saves it. The caller gets
 * back only success or failure, and what the child left in the folder.
 */
#include "drive/Profiles.h"

#include "account/AccountSystem.h"
#include "data/PlayerData.h"
#include "drive/Processes.h"
#include "drive/Session.h"
#include "server/assets/ZVAssetManager.h"
#include "shell/ZVApp.h"

#include <filesystem>

namespace drive {
namespace {

constexpr const char* ACCOUNT_INDEX = "account.zvk";

struct Standing {
    /// The zone that is open and not yet cleared.
    int zone;
    int coins;
    int gems;
    bool knowsEverySpell;
};

Standing standingOf(Profile profile) {
    switch (profile) {
    case Profile::Late:
        return {.zone = 47, .coins = 128'400, .gems = 1'150, .knowsEverySpell = true};
    case Profile::Middle:
        return {.zone = 20, .coins = 4'250, .gems = 135, .knowsEverySpell = true};
    // Early is what gets here, since None and NewGuest are turned away before standingOf() is
    // called.
    default:
        return {.zone = 4, .coins = 250, .gems = 20, .knowsEverySpell = false};
    }
}

std::string createGuest(Session& session) {
    // Tells three states apart: unset while the server has not answered, empty when it refused,
    // and otherwise the new account's id.
    std::optional<std::string> id;
    AccountSystem::createGuest(
        [&id](bool created, const AccountData& account, auto) { id = created ? account.accountId : std::string(); });
    session.until([&id] { return id.has_value(); }, "the server to create a guest");
    if (id->empty())
        throw Failure("the server did not create a guest");
    return *id;
}

void advance(PlayerData& player, const Standing& standing) {
    player.debug__SkipTutorial();
    player.setMaxZone(standing.zone);
    // With zone 20 open, 19 is the last one completed and played.
    player.setHighestZoneCompleted(standing.zone - 1);
    player.setLastPlayedZone(standing.zone - 1);
    player.clearSessionDataOnLoss(true);
    player.addSoftCurrency(standing.coins);
    player.addHardCurrency(standing.gems);
    if (standing.knowsEverySpell)
        player.debug__unlockAllSpells();
}

/// The later worlds come as downloads, which a player who has got there has made.
void downloadBundles(Session& session) {
    ZVAssetManager* assets = ZVApp::getAssetManager();
    assets->synchronizeAllAssets();
    session.until([assets] { return !assets->isSynchronizingAssets(); }, "the bundles to download");
}

bool makeProfile(SessionOptions options) {
    // The session below calls prepareProfile() too. If it still had the profile, it would start
    // another process to make it, and so on without end.
    const Profile profile = std::exchange(options.profile, Profile::None);
    // Holds for this session only, as options is a copy. The caller's own session keeps its
    // setting.
    options.failOnMissing = false;
    Session session(options);
    session.launch();
    if (profile == Profile::Late) {
        session.untilScreenSettles();
        downloadBundles(session);
    }
    AccountSystem::setActive(createGuest(session), true);

    PlayerData& player = *ZVApp::playerData();
    player.loadData(true);
    if (profile != Profile::NewGuest)
        advance(player, standingOf(profile));
    // Becomes the exit status of the process, which prepareProfile() turns into a Failure when
    // this is false.
    return player.saveDataLocal();
}

} // namespace

const std::map<std::string, Profile>& profilesByName() {
    static const std::map<std::string, Profile> profiles = {
        {"new", Profile::NewGuest}, {"early", Profile::Early}, {"middle", Profile::Middle}, {"late", Profile::Late}};
    return profiles;
}

void prepareProfile(const SessionOptions& options) {
    if (options.profile == Profile::None || exists(std::filesystem::path(options.dataFolder) / ACCOUNT_INDEX))
        return;
    if (!runInOwnProcess([&options] { return makeProfile(options); }))
        throw Failure("the profile could not be made");
}

} // namespace drive
