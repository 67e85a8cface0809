/*
 * Lists an account's backups or puts one of them back, working directly on the database file of a
 * data folder. Both commands take the same path: open the file, find the account, then do the work
 * inside a transaction. Each expected failure writes its reason and returns 1 at once. Only the
 * restore commits, and only after a backup was found.
 */
#include "gameserver/Maintenance.h"

#include "gameserver/Accounts.h"
#include "gameserver/Backups.h"
#include "system/Clock.h"

#include <ctime>
#include <iomanip>
#include <optional>
#include <sstream>

namespace gameserver {

namespace {

constexpr int FAILURE = 1;

// Looks for the file before opening it, so that a wrong folder ends in a message. The error code
// keeps the check from throwing; a path that cannot be examined counts as no database.
std::optional<Database> openExisting(const std::filesystem::path& dataFolder, std::ostream& out) {
    const std::filesystem::path file = dataFolder / "server.db";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        out << "There is no database in " << dataFolder.string() << ".\n";
        return std::nullopt;
    }
    return std::optional<Database>(std::in_place, file);
}

// An id first, as names may be digits too.
std::optional<AccountId> accountOf(Database& db, const std::string& account) {
    if (const std::optional<AccountId> byId = findAccount(db, account)) {
        return byId;
    }
    return findAccountByName(db, account);
}

std::string timeText(Seconds time) {
    // A time of 0 would otherwise print as 1970-01-01 00:00:00 UTC.
    if (time == 0) {
        return "before the history";
    }
    const std::time_t seconds = time;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::ostringstream text;
    text << std::put_time(&parts, "%Y-%m-%d %H:%M:%S UTC");
    return text.str();
}

} // namespace

int backupsCommand(const std::filesystem::path& dataFolder, const std::string& account, std::ostream& out) {
    std::optional<Database> db = openExisting(dataFolder, out);
    if (!db) {
        return FAILURE;
    }
    // Spans the account lookup and the listing. It is never committed, unlike the one in
    // restoreCommand.
    const Transaction transaction(*db);
    const std::optional<AccountId> id = accountOf(*db, account);
    if (!id) {
        out << "There is no account " << account << ".\n";
        return FAILURE;
    }
    const std::vector<BackupEntry> entries = listBackups(*db, *id);
    out << displayName(*db, *id) << " (" << *id << ") has " << entries.size() << " backups, newest first.\n";
    for (const BackupEntry& entry : entries) {
        out << std::setw(3) << entry.number << "  " << timeText(entry.saved) << "  zone " << entry.zone << "  "
            << entry.bytes << " bytes\n";
    }
    return 0;
}

int restoreCommand(const std::filesystem::path& dataFolder, const std::string& account, int number, std::ostream& out) {
    std::optional<Database> db = openExisting(dataFolder, out);
    if (!db) {
        return FAILURE;
    }
    Transaction transaction(*db);
    const std::optional<AccountId> id = accountOf(*db, account);
    if (!id) {
        out << "There is no account " << account << ".\n";
        return FAILURE;
    }
    const std::optional<BackupEntry> restored = restoreBackup(*db, *id, number, sys::Clock::unixSeconds());
    if (!restored) {
        out << displayName(*db, *id) << " has no backup " << number << ".\n";
        return FAILURE;
    }
    // The commit comes before the message, so success is not reported if it throws. The returns
    // above leave without committing.
    transaction.commit();
    out << "Backup " << number << " of " << displayName(*db, *id) << " (zone " << restored->zone
        << ") is now the newest.\n";
    return 0;
}

} // namespace gameserver
