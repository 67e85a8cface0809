// Pairing an account with a social profile or a game-service player.

#include "gameserver/Accounts.h"
#include "gameserver/Profiles.h"

namespace gameserver {

namespace {

// The numbers are sent to the game as the result, so they must keep their values.
enum class LinkResult { Linked = 0, AlreadyLinked = 1, IdHasAnotherAccount = 2, AccountHasAnotherId = 3 };

constexpr const char* PLAY_GAMES = "playGames";
constexpr const char* GAME_CENTER = "gameCenter";

// A profile or player as an outside service knows it. An empty id stands for none, which judge
// relies on.
struct Identity {
    std::string id;
    std::string name;
};

struct LinkOutcome {
    LinkResult result;
    /// The pair that the result is about: the new one, or the one in its way.
    AccountId account;
    std::string linkedName;
};

// Only the first row counts, and no row gives an identity with an empty id.
Identity firstIdentity(Rows&& rows) {
    return rows.next() ? Identity{rows.text("id"), rows.text("name")} : Identity{};
}

// The join is an inner one, so an account without a facebook_id, or whose id has no row in
// profiles, has no linked profile here.
Identity linkedProfile(Database& db, AccountId account) {
    return firstIdentity(db.query(
        "SELECT profiles.id, profiles.name FROM accounts JOIN profiles ON profiles.id = facebook_id WHERE accounts.id = ?",
        account));
}

Identity linkedPlayer(Database& db, AccountId account, const char* service) {
    return firstIdentity(db.query("SELECT id, name FROM links WHERE account = ? AND service = ?", account, service));
}

// The look-up opposite to linkedPlayer: from the outside id to the account. judge needs both
// directions to see a conflict on either side of the pair.
std::optional<AccountId> ownerOfPlayer(Database& db, const char* service, const std::string& id) {
    Rows row = db.query("SELECT account FROM links WHERE service = ? AND id = ?", service, id);
    return row.next() ? std::optional(row.number("account")) : std::nullopt;
}

// Decides without writing anything. The owner is tested first, so repeating a link that exists
// gives AlreadyLinked and not AccountHasAnotherId. For caller 7, an id owned by 7 is already
// linked and one owned by 9 is reported with account 9. A free id is linked only if 7 has no other
// id of that kind; otherwise the name of the present one is reported.
LinkOutcome judge(AccountId caller, const Identity& wanted, std::optional<AccountId> owner, const Identity& present) {
    if (owner) {
        return {*owner == caller ? LinkResult::AlreadyLinked : LinkResult::IdHasAnotherAccount, *owner, wanted.name};
    }
    if (!present.id.empty()) {
        return {LinkResult::AccountHasAnotherId, caller, present.name};
    }
    return {LinkResult::Linked, caller, wanted.name};
}

// The display name is that of the outcome's account, so when the id belongs to another account the
// player sees that account's name. The key of the linked name differs between the services and so
// comes from the caller.
Json::Value describe(Database& db, const LinkOutcome& outcome, const char* nameKey) {
    return object({{"result", static_cast<int>(outcome.result)},
                   {"zvkDisplayName", displayName(db, outcome.account)},
                   {nameKey, outcome.linkedName}});
}

Json::Value linkFacebook(Call& call) {
    const Profile profile = authenticateProfile(call, "facebookId", "facebookAccessToken");
    const LinkOutcome outcome =
        judge(call.account, {profile.id, profile.name}, findAccountByFacebookId(call.db, profile.id),
              linkedProfile(call.db, call.account));
    // Every other result leaves the database as it was, so a link is never replaced, only added. A
    // new profile also ends the guest status.
    if (outcome.result == LinkResult::Linked) {
        call.db.run("UPDATE accounts SET facebook_id = ?, is_guest = 0 WHERE id = ?", profile.id, call.account);
    }
    return describe(call.db, outcome, "facebookName");
}

// The common path for both game services. Both look-ups are made before the insert, and only a
// pair that is free on both sides is written.
Json::Value linkPlayer(Call& call, const char* service, const Identity& player, const char* nameKey) {
    const LinkOutcome outcome = judge(call.account, player, ownerOfPlayer(call.db, service, player.id),
                                      linkedPlayer(call.db, call.account, service));
    if (outcome.result == LinkResult::Linked) {
        // The values go in by position, so they depend on the order of the table's columns.
        call.db.run("INSERT INTO links VALUES (?, ?, ?, ?)", call.account, service, player.id, player.name);
    }
    return describe(call.db, outcome, nameKey);
}

Json::Value linkPlayGames(Call& call) {
    // The id must not be empty, as an empty one would read as no link when the pair is looked up
    // again.
    const Identity player{call.args.nonEmptyText("googlePlayGamesId"), call.args.text("googlePlayGamesName")};
    return linkPlayer(call, PLAY_GAMES, player, "linkAccountDisplayName");
}

Json::Value linkGameCenter(Call& call) {
    const Identity player{call.args.nonEmptyText("gameCenterId"), call.args.text("gameCenterName")};
    return linkPlayer(call, GAME_CENTER, player, "gameCenterName");
}

Json::Value getLinkedFacebookId(Call& call) {
    return object({{"facebookId", linkedProfile(call.db, call.account).id}});
}

Json::Value getPlayGamesInfo(Call& call) {
    // Without a link both texts are empty; the call does not refuse.
    const Identity player = linkedPlayer(call.db, call.account, PLAY_GAMES);
    return object({{"googlePlayGamesId", player.id}, {"googlePlayGamesName", player.name}});
}

Json::Value getLinkedGameCenterId(Call& call) {
    return object({{"gameCenterId", linkedPlayer(call.db, call.account, GAME_CENTER).id}});
}

Json::Value getGameCenterInfo(Call& call) {
    // Works for any player and not just the caller. An id that finds no account is looked up as
    // account 0 instead of being refused, and a missing link gives empty texts.
    const AccountId account = findAccount(call.db, call.args.text("zvkId")).value_or(0);
    const Identity player = linkedPlayer(call.db, account, GAME_CENTER);
    return object({{"id", player.id}, {"name", player.name}});
}

} // namespace

// The one call open to anyone names its player in the arguments; the others act on call.account.
Handlers linkCalls() {
    return {{"Account.tryToLinkFacebookId", Access::SignedIn, linkFacebook},
            {"Account.tryToLinkGooglePlayGamesId", Access::SignedIn, linkPlayGames},
            {"Account.tryToLinkGameCenterId", Access::SignedIn, linkGameCenter},
            {"Account.getLinkedFacebookId", Access::SignedIn, getLinkedFacebookId},
            {"Account.getGooglePlayGamesInfo", Access::SignedIn, getPlayGamesInfo},
            {"Account.getLinkedGameCenterId", Access::SignedIn, getLinkedGameCenterId},
            {"Account.getGameCenterInfo", Access::Anyone, getGameCenterInfo}};
}

} // namespace gameserver
