// The server's own small social network, used by the desktop program in place of an outside one.

#include "gameserver/Accounts.h"
#include "gameserver/Catalog.h"
#include "gameserver/Profiles.h"
#include "gameserver/Secrets.h"

namespace gameserver {

namespace {

// Practice friends have the ids below this one.
constexpr std::int64_t FIRST_PROFILE_ID = 500001;

// The picture address is derived from the id alone, so the portrait stored with a profile does not
// appear in the answer.
Json::Value describe(const Call& call, const std::string& id, const std::string& name) {
    return object({{"id", id}, {"name", name}, {"picture", call.origin + "/portraits/" + id + ".png"}});
}

// count(token_hash) skips rows whose hash is NULL, so profiles stored without a token do not shift
// the numbering of new ones.
std::int64_t playerProfileCount(Database& db) {
    Rows row = db.query("SELECT count(token_hash) AS count FROM profiles");
    row.next();
    return row.number("count");
}

Json::Value createProfile(Call& call) {
    const std::string name = call.args.nonEmptyText("name", MAX_NAME_LENGTH);
    const std::int64_t ordinal = playerProfileCount(call.db);
    // The first profile gets 500001 and the third 500003. Since the id comes from the count,
    // removing a counted row would make a later id repeat one already given.
    const std::string id = std::to_string(FIRST_PROFILE_ID + ordinal);
    const std::vector<std::string>& portraits = call.catalog.playerPortraits;
    const std::string token = randomToken();
    // Portraits are dealt out in turn: with 4 of them, ordinal 5 takes index 1. The list must not
    // be empty, as its size is the divisor. Only the token's hash is stored, so the plain token
    // can be handed out only in the answer below.
    call.db.run("INSERT INTO profiles VALUES (?, ?, ?, ?)", id, name, portraits[ordinal % std::ssize(portraits)],
                sha256Hex(token));

    Json::Value answer = describe(call, id, name);
    answer["token"] = token;
    return answer;
}

Json::Value signIn(Call& call) {
    const Profile profile = authenticateProfile(call, "id", "token");
    return describe(call, profile.id, profile.name);
}

// This lookup asks for no token, unlike signIn and getFriends, and refuses an unknown id with
// NotFound.
Json::Value getProfile(Call& call) {
    const std::optional<Profile> profile = findProfile(call.db, call.args.text("id"));
    if (!profile) {
        throw Refusal{Error::NotFound};
    }
    return describe(call, profile->id, profile->name);
}

// Everybody who plays on this server with a profile is a friend of everybody else.
Json::Value getFriends(Call& call) {
    const Profile profile = authenticateProfile(call, "id", "token");
    Json::Value friends(Json::arrayValue);
    // The join drops profiles that no account has as its facebook_id, so a profile fresh from
    // createProfile is not listed until an account carries its id.
    Rows row =
        call.db.query(R"(SELECT profiles.id, profiles.name FROM profiles JOIN accounts ON facebook_id = profiles.id
                                WHERE profiles.id != ? ORDER BY accounts.id)",
                      profile.id);
    while (row.next()) {
        friends.append(describe(call, row.text("id"), row.text("name")));
    }
    return object({{"friends", friends}});
}

} // namespace

Handlers socialCalls() {
    return {{"Social.createProfile", Access::Anyone, createProfile},
            {"Social.signIn", Access::Anyone, signIn},
            {"Social.getProfile", Access::Anyone, getProfile},
            {"Social.getFriends", Access::Anyone, getFriends}};
}

} // namespace gameserver
