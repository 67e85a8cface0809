/*
 * Creates and finds accounts, and ties a client's token to one of them. Tokens are stored only as
 * SHA-256 hashes: beginSession returns the plain values and saves their hashes, and
 * checkAccountToken hashes what a client presents and compares. No function here opens a
 * transaction, so a caller that combines several steps, such as choosing a free name and inserting
 * it, must hold one around them.
 */
#include "gameserver/Accounts.h"

#include "gameserver/Secrets.h"

#include <sstream>

namespace gameserver {

namespace {

// Practice friends have the ids below this one.
constexpr AccountId FIRST_PLAYER_ID = 1001;
constexpr int ONLY_POOL = 0;

// Reads the column called "id", so every query passed in has to select one under that name.
std::optional<AccountId> firstId(Rows&& rows) {
    if (!rows.next()) {
        return std::nullopt;
    }
    return rows.number("id");
}

} // namespace

TokenCheck checkAccountToken(Database& db, const std::string& token) {
    std::string zvkId;
    std::string accessToken;
    std::string deviceToken;
    // Splits at the first two dots; the device token takes the whole rest, further dots included.
    std::istringstream fields(token);
    std::getline(fields, zvkId, '.');
    std::getline(fields, accessToken, '.');
    std::getline(fields, deviceToken, '\0');

    // Text that is not a number becomes id 0 and goes through the same lookup.
    const AccountId account = parseNumber(zvkId).value_or(0);
    Rows row = db.query("SELECT access_hash, device_hash FROM accounts WHERE id = ?", account);
    if (!row.next() || !looksLikeToken(accessToken) || !looksLikeToken(deviceToken)) {
        return {.error = Error::NotAuthenticated};
    }
    // The device is checked before the access token, because a sign-in on another device replaces
    // both hashes. The former device is then told that it was rejected, while an outdated access
    // token on the present device gives NotAuthenticated.
    if (!sameSecret(sha256Hex(deviceToken), row.text("device_hash"))) {
        return {.error = Error::DeviceRejected};
    }
    if (!sameSecret(sha256Hex(accessToken), row.text("access_hash"))) {
        return {.error = Error::NotAuthenticated};
    }
    return {.account = account};
}

std::optional<AccountId> findAccount(Database& db, const std::string& zvkId) {
    return firstId(db.query("SELECT id FROM accounts WHERE id = ?", parseNumber(zvkId).value_or(0)));
}

std::optional<AccountId> findAccountByName(Database& db, const std::string& name) {
    return firstId(db.query("SELECT id FROM accounts WHERE name = ?", name));
}

std::optional<AccountId> findAccountByFacebookId(Database& db, const std::string& facebookId) {
    return firstId(db.query("SELECT id FROM accounts WHERE facebook_id = ?", facebookId));
}

// An unknown account gives an empty name.
std::string displayName(Database& db, AccountId account) {
    Rows row = db.query("SELECT name FROM accounts WHERE id = ?", account);
    return row.next() ? row.text("name") : "";
}

AccountId nextAccountId(Database& db) {
    // The first player gets max(0 + 1, 1001) = 1001, also when only practice friends exist; after
    // 1005 comes 1006. An aggregate without grouping returns a row even for an empty table, so the
    // result can be dereferenced.
    return *firstId(db.query("SELECT max(coalesce(max(id), 0) + 1, ?) AS id FROM accounts", FIRST_PLAYER_ID));
}

std::string freeName(Database& db, const std::string& wanted) {
    std::string name = wanted;
    // If "Ann" is taken, "Ann2" is tried, then "Ann3". The name is not reserved, only found free
    // at this moment.
    for (int suffix = 2; findAccountByName(db, name); ++suffix) {
        name = wanted + std::to_string(suffix);
    }
    return name;
}

AccountId insertAccount(Database& db, const std::string& name, bool isGuest) {
    const AccountId account = nextAccountId(db);
    // Clients name a folder after "accountId", so it is random: accounts of two servers never share one.
    db.run("INSERT INTO accounts (id, folder_id, name, is_guest) VALUES (?, ?, ?, ?)", account, randomToken(), name,
           isGuest);
    return account;
}

bool isCurrentDevice(Database& db, AccountId account, const std::string& deviceToken) {
    return db.exists("SELECT 1 FROM accounts WHERE id = ? AND device_hash = ?", account, sha256Hex(deviceToken));
}

Json::Value beginSession(Database& db, AccountId account, const std::string& presentedDeviceToken) {
    const std::string accessToken = randomToken();
    // The access token is new each time, but a well-formed device token is kept. Anything else
    // presented is replaced with a random one.
    const std::string deviceToken = looksLikeToken(presentedDeviceToken) ? presentedDeviceToken : randomToken();
    db.run("UPDATE accounts SET access_hash = ?, device_hash = ? WHERE id = ?", sha256Hex(accessToken),
           sha256Hex(deviceToken), account);

    // The link is fetched by a subquery, so an account without one still gives a row. The account
    // must exist, because the result of next() is not checked.
    Rows row = db.query(R"(
        SELECT folder_id, name, facebook_id,
               (SELECT id FROM links WHERE account = ?1 AND service = 'gameCenter') AS game_center_id
        FROM accounts WHERE id = ?1)",
                        account);
    row.next();
    return object({{"zvkId", std::to_string(account)},
                   {"accountId", row.text("folder_id")},
                   {"accessToken", accessToken},
                   {"deviceToken", deviceToken},
                   {"displayName", row.text("name")},
                   {"pool", ONLY_POOL},
                   {"facebookId", row.text("facebook_id")},
                   {"gameCenterId", row.text("game_center_id")}});
}

} // namespace gameserver
