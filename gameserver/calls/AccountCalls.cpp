// Creating accounts, signing in, and changing the name or the password.

#include "gameserver/Accounts.h"
#include "gameserver/Profiles.h"
#include "gameserver/Secrets.h"

namespace gameserver {

namespace {

// Hashes take turns, and a caller that waited too long is answered as if the server could not be reached.
template <class Work>
auto hashInTurn(Call& call, Work work) {
    // The outcome is empty when no turn came within longestHashWait, ten seconds by default, and
    // the work has then not run at all.
    auto result = call.withoutDatabase([&] { return call.throttle.hashing(work); });
    if (!result) {
        throw Refusal{Error::NotAvailable};
    }
    return *result;
}

// The password is read before the wait for a turn, so the work that queues for the hash has its
// text at hand.
std::string hashSentPassword(Call& call) {
    const std::string password = call.args.nonEmptyText("pass");
    return hashInTurn(call, [&] { return hashPassword(password); });
}

// Each call spends one of the address's accounts for the minute, and nothing gives it back: a
// creation that is refused later, for a taken name say, still counts.
void requireAccountAllowance(Call& call) {
    if (!call.throttle.mayCreateAccount(call.address)) {
        throw Refusal{Error::NotAvailable};
    }
}

void storePasswordHash(Database& db, AccountId account, const std::string& hash) {
    db.run("UPDATE accounts SET password_hash = ? WHERE id = ?", hash, account);
}

// An id without a row gives an empty text and no refusal, so a sign-in with an unknown name goes
// on to a hash comparison as one with a known name does.
std::string storedPasswordHash(Database& db, AccountId account) {
    Rows row = db.query("SELECT password_hash FROM accounts WHERE id = ?", account);
    return row.next() ? row.text("password_hash") : "";
}

// The allowance comes before the hash, so an address that has used up its minute costs no hash.
// The name is looked up after the hash, so no wait for a turn lies between the look-up and the
// insert; the other way round, another call could take the name in the meantime.
Json::Value create(Call& call) {
    const std::string name = call.args.nonEmptyText("name", MAX_NAME_LENGTH);
    requireAccountAllowance(call);
    const std::string hash = hashSentPassword(call);
    if (findAccountByName(call.db, name)) {
        throw Refusal{Error::NameTaken};
    }
    const AccountId account = insertAccount(call.db, name, false);
    storePasswordHash(call.db, account, hash);
    return beginSession(call.db, account);
}

// The name is built from the next account id, so id 42 proposes Guest42, and freeName has the last
// word on it. No password hash is stored here.
Json::Value createGuest(Call& call) {
    requireAccountAllowance(call);
    const std::string name = freeName(call.db, "Guest" + std::to_string(nextAccountId(call.db)));
    return beginSession(call.db, insertAccount(call.db, name, true));
}

Json::Value validateAccountToken(Call& call) {
    // Whatever is wrong with the token, the caller gets the same refusal.
    if (checkAccountToken(call.db, call.args.text("accountToken")).error) {
        throw Refusal{Error::TokenNotValid};
    }
    return object({{"valid", true}});
}

// Signing in ends the session on the account's former device, so the player is asked first.
Json::Value takeOver(Call& call, AccountId account) {
    const std::string deviceToken = call.args.text("deviceToken");
    // The question is put only when the device differs and the flag is absent. The game then
    // repeats the whole sign-in with overwriteConfirm set, since nothing is kept between the two
    // calls.
    if (!call.args.flag("overwriteConfirm") && !isCurrentDevice(call.db, account, deviceToken)) {
        throw Refusal{Error::ConfirmTakeOver};
    }
    return beginSession(call.db, account, deviceToken);
}

Json::Value signInWithPassword(Call& call) {
    const std::string password = call.args.text("pass");
    // An unknown name becomes account 0, which the throttle takes as no account, so such a try is
    // held against the address alone.
    const AccountId account = findAccountByName(call.db, call.args.text("displayName")).value_or(0);
    // A caller that must wait is told no more than that the password is wrong, and costs no hash.
    if (!call.throttle.beginSignIn(account, call.address)) {
        throw Refusal{Error::WrongCredentials};
    }
    // The destructor ends the try on every way out, also when a refusal is thrown below. Without
    // it the try would count as being checked for good and hold back later ones. It runs after
    // signInFailed, so a wrong try is recorded as a failure before it stops counting as being
    // checked, and no other try slips in between.
    struct Checked {
        Call& call;
        AccountId account;
        ~Checked() { call.throttle.endSignIn(account, call.address); }
    } checked{call, account};
    const std::string stored = storedPasswordHash(call.db, account);
    // A hash that found no turn throws NotAvailable from hashInTurn, so it is not counted as a
    // wrong password.
    if (!hashInTurn(call, [&] { return matchesPasswordHash(password, stored); })) {
        call.throttle.signInFailed(account, call.address);
        throw Refusal{Error::WrongCredentials};
    }
    // The success is recorded before takeOver, which may still refuse and ask for confirmation:
    // the password was right either way. Only the account is passed, so one good sign-in does not
    // vouch for the address.
    call.throttle.signInSucceeded(account);
    return takeOver(call, account);
}

// The game has no separate call to create an account from a profile, so the first sign-in makes it.
Json::Value signInWithFacebook(Call& call) {
    const Profile profile = authenticateProfile(call, "facebookId", "facebookAccessToken");
    // A profile that already has an account takes the ordinary sign-in path and spends none of the
    // address's allowance.
    if (const std::optional<AccountId> account = findAccountByFacebookId(call.db, profile.id)) {
        return takeOver(call, *account);
    }
    requireAccountAllowance(call);
    // Profile names need not be unique while account names are looked up as if they were, so the
    // name goes through freeName first.
    const AccountId account = insertAccount(call.db, freeName(call.db, profile.name), false);
    call.db.run("UPDATE accounts SET facebook_id = ? WHERE id = ?", profile.id, account);
    return beginSession(call.db, account, call.args.text("deviceToken"));
}

void rename(Call& call) {
    const std::string name = call.args.nonEmptyText("displayName", MAX_NAME_LENGTH);
    // A free name falls back to the caller's own id and so passes, as does the name the caller
    // already has. For account 7, a look-up that gives nothing or 7 is accepted, and one that
    // gives 9 is refused.
    if (findAccountByName(call.db, name).value_or(call.account) != call.account) {
        throw Refusal{Error::NewNameTaken};
    }
    call.db.run("UPDATE accounts SET name = ? WHERE id = ?", name, call.account);
}

Json::Value updateAccountInfo(Call& call) {
    if (!call.args.has("pass") && !call.args.has("displayName")) {
        throw Refusal{Error::Malformed};
    }
    if (call.args.has("pass")) {
        storePasswordHash(call.db, call.account, hashSentPassword(call));
    }
    if (call.args.has("displayName")) {
        rename(call);
    }
    // Either field alone is enough to end the guest status. A refusal thrown above, such as a
    // taken name, keeps this line from being reached.
    call.db.run("UPDATE accounts SET is_guest = 0 WHERE id = ?", call.account);
    return acknowledgement();
}

Json::Value getIsGuest(Call& call) {
    const std::optional<AccountId> account = findAccount(call.db, call.args.text("zvkId"));
    if (!account) {
        throw Refusal{Error::NotFound};
    }
    // The bare is_guest is the condition itself, so 0 or NULL makes the row not match and the
    // answer false.
    return object({{"isGuest", call.db.exists("SELECT 1 FROM accounts WHERE id = ? AND is_guest", *account)}});
}

} // namespace

// Only updateAccountInfo works on call.account, so it is the one that demands a signed-in caller.
// The others find or make their account from the arguments.
Handlers accountCalls() {
    return {{"Account.create", Access::Anyone, create},
            {"Account.createGuest", Access::Anyone, createGuest},
            {"Account.validateAccountToken", Access::Anyone, validateAccountToken},
            {"User.getAccount_0_2", Access::Anyone, signInWithPassword},
            {"User.getAccountWithFacebook_0_2", Access::Anyone, signInWithFacebook},
            {"User.updateAccountInfo", Access::SignedIn, updateAccountInfo},
            {"User.getIsGuest", Access::Anyone, getIsGuest}};
}

} // namespace gameserver
