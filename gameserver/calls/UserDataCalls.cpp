// What a player's device keeps on the server: the save backup, small records and the push settings.

#include "gameserver/Backups.h"

namespace gameserver {

namespace {

// The shifts make 2,097,152 for a backup and 65,536 for player data.
constexpr std::size_t MAX_BACKUP_LENGTH = 2 << 20;
constexpr std::size_t MAX_PLAYER_DATA_LENGTH = 64 << 10;

Json::Value saveDataBackup(Call& call) {
    storeBackup(call.db, call.account, call.now, call.args.number("maxZone"),
                call.args.text("encodedData", MAX_BACKUP_LENGTH));
    return acknowledgement();
}

Json::Value getDataBackup(Call& call) {
    return object({{"encodedData", newestBackup(call.db, call.account)}});
}

Json::Value savePlayerData(Call& call) {
    Json::Value data = call.args.values();
    // The arguments are stored as they came, so without this the token would be written to
    // player_data and returned by loadPlayerData.
    data.removeMember("accountToken");
    // It comes back as the whole answer, where this key would read as a failure.
    data.removeMember("error");
    const std::string text = toText(data);
    // The limit applies to the serialised text after both keys are gone. A refusal comes before
    // the UPDATE, so the earlier data stays as it was.
    if (text.size() > MAX_PLAYER_DATA_LENGTH) {
        throw Refusal{Error::TooLarge};
    }
    call.db.run("UPDATE accounts SET player_data = ? WHERE id = ?", text, call.account);
    return acknowledgement();
}

Json::Value loadPlayerData(Call& call) {
    Rows row = call.db.query("SELECT player_data FROM accounts WHERE id = ?", call.account);
    row.next();
    // Text that does not parse as an object becomes a null value, which turns into an object at
    // the assignment below, so the answer is then just a true result.
    Json::Value data = parseObject(row.text("player_data")).value_or(Json::Value());
    // Set after the stored data is loaded, so it replaces any "result" key that the client saved
    // itself.
    data["result"] = true;
    return data;
}

Json::Value saveAppVersion(Call& call) {
    call.db.run("UPDATE accounts SET app_version = ? WHERE id = ?", call.args.text("appVersion"), call.account);
    return acknowledgement();
}

Json::Value syncPushToken(Call& call) {
    call.db.run("UPDATE accounts SET push_token = ? WHERE id = ?", call.args.text("pushDeviceToken"), call.account);
    return acknowledgement();
}

Json::Value setPushSettings(Call& call) {
    call.db.run("UPDATE accounts SET push_enabled = ?, push_gifts = ?, push_events = ? WHERE id = ?",
                call.args.flag("enabled"), call.args.flag("giftEnabled"), call.args.flag("eventEnabled"), call.account);
    // The same arguments also carry pushDeviceToken, so the token is stored by a second UPDATE,
    // and its acknowledgement answers for both.
    return syncPushToken(call);
}

// Nothing is recorded. As it uses no account, it can be open to Anyone in the table below, while
// the handlers that read call.account are all registered as SignedIn.
Json::Value sessionStarted(Call&) {
    return acknowledgement();
}

} // namespace

Handlers userDataCalls() {
    return {{"User.saveDataBackup_0_2", Access::SignedIn, saveDataBackup},
            {"User.getDataBackup", Access::SignedIn, getDataBackup},
            {"User.savePlayerData_0_2", Access::SignedIn, savePlayerData},
            {"User.loadPlayerData", Access::SignedIn, loadPlayerData},
            {"User.saveAppVersion", Access::SignedIn, saveAppVersion},
            {"User.syncPushDeviceToken", Access::SignedIn, syncPushToken},
            {"PushNotification.setPushDeviceToken", Access::SignedIn, setPushSettings},
            {"PushNotification.sessionStarted", Access::Anyone, sessionStarted}};
}

} // namespace gameserver
