/*
 * Looks up and authenticates the profiles of the server's own social network, and rebuilds the
 * practice friends from the catalog. A practice friend is spread over three tables, profiles,
 * accounts and practice_friends, which share one number as their link.
 */
#include "gameserver/Profiles.h"

#include "gameserver/Accounts.h"
#include "gameserver/Catalog.h"
#include "gameserver/Secrets.h"

namespace gameserver {

std::optional<Profile> findProfile(Database& db, const std::string& id) {
    Rows row = db.query("SELECT name, portrait FROM profiles WHERE id = ?", id);
    if (!row.next()) {
        return std::nullopt;
    }
    return Profile{id, row.text("name"), row.text("portrait")};
}

Profile authenticateProfile(Call& call, const char* idKey, const char* tokenKey) {
    const std::string id = call.args.text(idKey);
    // The token is hashed before the comparison, as the table holds only hashes. An unknown id and
    // a wrong token get the same refusal, and a NULL hash never equals anything in SQL.
    if (!call.db.exists("SELECT 1 FROM profiles WHERE id = ? AND token_hash = ?", id,
                        sha256Hex(call.args.text(tokenKey)))) {
        throw Refusal{Error::WrongCredentials};
    }
    return *findProfile(call.db, id);
}

// They have neither tokens nor a password, so nobody can sign in as one of them.
void installPracticeFriends(Database& db, const Catalog& catalog) {
    db.run("DELETE FROM profiles WHERE token_hash IS NULL");
    // Must run before practice_friends is emptied, as that table tells which accounts to delete.
    db.run("DELETE FROM accounts WHERE id IN (SELECT account FROM practice_friends)");
    db.run("DELETE FROM practice_friends");

    AccountId account = 0;
    for (const Catalog::PracticeFriend& entry : catalog.practiceFriends) {
        // Numbers follow the catalog's order from 1: the first friend is account 1, with profile
        // "1" and facebook_id "1". Reordering the catalog therefore gives the friends other ids.
        const std::string profileId = std::to_string(++account);
        db.run("INSERT INTO profiles (id, name, portrait) VALUES (?, ?, ?)", profileId, entry.name, entry.portrait);
        db.run("INSERT INTO accounts (id, folder_id, name, is_guest, facebook_id, max_zone) VALUES (?, '', ?, 0, ?, ?)",
               account, freeName(db, entry.name), profileId, entry.furthestZone);
        db.run("INSERT INTO practice_friends VALUES (?, ?, ?, ?, ?, ?, ?, ?)", account, entry.zonePoints,
               entry.pointsPerZone, entry.stars, entry.towerFloors, entry.floorScore, entry.answerDelay, entry.asks);
    }
}

} // namespace gameserver
