/*
 * Keeps a history of save uploads for each account, in the backups table. Row ids give the order,
 * so the highest id of an account is its newest backup, and the numbers shown to callers are
 * positions counted from there. Restoring goes through the same storing step as an upload, so it
 * also trims the history and sets the account's zone.
 */
#include "gameserver/Backups.h"

namespace gameserver {

void storeBackup(Database& db, AccountId account, Seconds now, int zone, const std::string& data) {
    db.run("INSERT INTO backups (account, saved, max_zone, data) VALUES (?, ?, ?, ?)", account, now, zone, data);
    db.run("UPDATE accounts SET max_zone = ? WHERE id = ?", zone, account);
    // Two exemptions protect rows: the newest KEPT_BACKUPS, and the newest of the highest zone.
    // When that best row is older than the newest 20, 21 rows remain.
    db.run(R"(
        DELETE FROM backups WHERE account = ?1
            AND id NOT IN (SELECT id FROM backups WHERE account = ?1 ORDER BY id DESC LIMIT ?2)
            AND id <> (SELECT id FROM backups WHERE account = ?1 ORDER BY max_zone DESC, id DESC LIMIT 1))",
           account, KEPT_BACKUPS);
}

std::string newestBackup(Database& db, AccountId account) {
    Rows row = db.query("SELECT data FROM backups WHERE account = ? ORDER BY id DESC LIMIT 1", account);
    return row.next() ? row.text("data") : "";
}

std::vector<BackupEntry> listBackups(Database& db, AccountId account) {
    std::vector<BackupEntry> entries;
    Rows rows = db.query(
        "SELECT saved, max_zone, length(CAST(data AS BLOB)) AS bytes FROM backups WHERE account = ? ORDER BY id DESC",
        account);
    while (rows.next()) {
        entries.push_back({.number = static_cast<int>(entries.size()) + 1,
                           .saved = rows.number("saved"),
                           .zone = static_cast<int>(rows.number("max_zone")),
                           .bytes = static_cast<std::size_t>(rows.number("bytes"))});
    }
    return entries;
}

std::optional<BackupEntry> restoreBackup(Database& db, AccountId account, int number, Seconds now) {
    if (number < 1) {
        return std::nullopt;
    }
    int zone = 0;
    std::string data;
    {
        // Number 1 is offset 0. The values are copied out first because storeBackup may delete
        // this very row.
        Rows row = db.query("SELECT max_zone, data FROM backups WHERE account = ? ORDER BY id DESC LIMIT 1 OFFSET ?",
                            account, number - 1);
        if (!row.next()) {
            return std::nullopt;
        }
        zone = static_cast<int>(row.number("max_zone"));
        data = row.text("data");
    }
    storeBackup(db, account, now, zone, data);
    return BackupEntry{.number = 1, .saved = now, .zone = zone, .bytes = data.size()};
}

} // namespace gameserver
