#include "gameserver/Database.h"

#include "system/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iterator>
#include <stdexcept>

namespace gameserver {

namespace {

constexpr int BUSY_TIMEOUT_MILLISECONDS = 5000;

// The step for a database at version 0. One already past it does not run it again, so an edit here
// reaches new databases only. Names are unique without regard to ASCII case, so "Anna" and "anna"
// cannot both exist, while many accounts may have a NULL facebook_id.
constexpr const char* SCHEMA = R"(
CREATE TABLE accounts (
    id INTEGER PRIMARY KEY,
    folder_id TEXT NOT NULL,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    is_guest INTEGER NOT NULL,
    password_hash TEXT,
    access_hash TEXT,
    device_hash TEXT,
    facebook_id TEXT UNIQUE,
    max_zone INTEGER NOT NULL DEFAULT 0,
    app_version TEXT,
    player_data TEXT,
    push_token TEXT,
    push_enabled INTEGER,
    push_gifts INTEGER,
    push_events INTEGER,
    bonus_day INTEGER NOT NULL DEFAULT 0,
    bonus_available INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE links (
    account INTEGER, service TEXT, id TEXT NOT NULL, name TEXT NOT NULL,
    PRIMARY KEY (account, service), UNIQUE (service, id)
) WITHOUT ROWID;
CREATE TABLE backups (account INTEGER PRIMARY KEY, data TEXT NOT NULL);
CREATE TABLE zone_scores (
    account INTEGER, zone INTEGER, points INTEGER NOT NULL, stars INTEGER NOT NULL,
    PRIMARY KEY (account, zone)
) WITHOUT ROWID;
CREATE TABLE board_scores (
    board TEXT, floor TEXT, account INTEGER, score INTEGER NOT NULL,
    PRIMARY KEY (board, floor, account)
) WITHOUT ROWID;
CREATE TABLE ledger (
    sender INTEGER, transaction_id TEXT, claimed_player TEXT NOT NULL, entry TEXT NOT NULL,
    PRIMARY KEY (sender, transaction_id)
) WITHOUT ROWID;
CREATE TABLE achievements (
    account INTEGER, name TEXT, count INTEGER NOT NULL, complete INTEGER NOT NULL,
    rewarded INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (account, name)
) WITHOUT ROWID;
CREATE TABLE ad_views (
    account INTEGER, offer INTEGER, day INTEGER NOT NULL, views INTEGER NOT NULL,
    PRIMARY KEY (account, offer)
) WITHOUT ROWID;
CREATE TABLE requests (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    recipient INTEGER NOT NULL,
    sender INTEGER,
    type TEXT NOT NULL,
    item_id TEXT NOT NULL,
    amount INTEGER NOT NULL,
    text TEXT NOT NULL,
    due INTEGER NOT NULL,
    expires INTEGER NOT NULL
);
CREATE INDEX requests_by_recipient ON requests (recipient);
CREATE TABLE cooldowns (
    sender INTEGER, recipient INTEGER, type TEXT, request INTEGER NOT NULL, ends INTEGER NOT NULL,
    PRIMARY KEY (sender, recipient, type)
) WITHOUT ROWID;
CREATE TABLE profiles (id TEXT PRIMARY KEY, name TEXT NOT NULL, portrait TEXT NOT NULL, token_hash TEXT);
CREATE TABLE practice_friends (
    account INTEGER PRIMARY KEY,
    zone_points INTEGER NOT NULL,
    points_per_zone INTEGER NOT NULL,
    stars INTEGER NOT NULL,
    tower_floors INTEGER NOT NULL,
    floor_score INTEGER NOT NULL,
    answer_delay INTEGER NOT NULL,
    asks TEXT NOT NULL
);
)";

// Several backups of each account, so that one bad upload cannot replace the last good copy. Those kept from before
// have no time.
constexpr const char* KEEP_BACKUP_HISTORY = R"(
ALTER TABLE backups RENAME TO single_backups;
CREATE TABLE backups (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL,
    saved INTEGER NOT NULL,
    max_zone INTEGER NOT NULL,
    data TEXT NOT NULL
);
CREATE INDEX backups_by_account ON backups (account, id);
INSERT INTO backups (account, saved, max_zone, data)
    SELECT single_backups.account, 0, coalesce(accounts.max_zone, 0), single_backups.data
    FROM single_backups LEFT JOIN accounts ON accounts.id = single_backups.account
    ORDER BY single_backups.account;
DROP TABLE single_backups;
)";

// Each leads from the version of its place to the next.
constexpr const char* MIGRATIONS[] = {SCHEMA, KEEP_BACKUP_HISTORY};
// Now 2. A step appended to the list makes it 3, and a database at 2 then runs just MIGRATIONS[2].
constexpr int SCHEMA_VERSION = std::size(MIGRATIONS);

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

// It holds every player's progress and the hashes of their credentials, so it is its owner's alone whatever the
// umask. The journals that SQLite makes take the database's mode.
const std::filesystem::path& privateFile(const std::filesystem::path& file) {
    // The mode given to open counts only for a file that it creates; fchmod also narrows one that
    // was there before.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OWNER_ONLY);
    const bool madePrivate = descriptor >= 0 && ::fchmod(descriptor, OWNER_ONLY) == 0;
    // Closed before SQLite opens the file, because under POSIX closing any descriptor of a file
    // drops the locks that the process holds on it.
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    if (!madePrivate) {
        throw std::runtime_error("cannot open " + file.string());
    }
    // Journals left by an earlier run may have a wider mode. They need not exist, so a failure
    // here is ignored.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        ::chmod((file.string() + journal).c_str(), OWNER_ONLY);
    }
    return file;
}

} // namespace

// The try covers the member initialisers too, so a failed open is also reported with the file's
// name. The plain runtime errors of privateFile and createTables pass through with their own
// words.
Database::Database(const std::filesystem::path& file) try
    : m_connection(privateFile(file).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                   BUSY_TIMEOUT_MILLISECONDS) {
    m_connection.exec(sys::Files::isDurable() ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    m_connection.exec("PRAGMA journal_mode = WAL");
    createTables();
} catch (const SQLite::Exception& error) {
    // SQLite's own words name no file.
    throw std::runtime_error("cannot read " + file.string() + ": " + error.what());
}

void Database::createTables() {
    // One transaction holds the check, the steps and the new version, so a step that fails undoes
    // them all. A second process starting at the same time waits here and then reads the raised
    // version.
    Transaction transaction(*this);
    const int version = m_connection.execAndGet("PRAGMA user_version").getInt();
    if (version > SCHEMA_VERSION) {
        throw std::runtime_error(m_connection.getFilename() + " was written by a newer server");
    }
    if (version < SCHEMA_VERSION) {
        // A new file reads as version 0 and runs both steps; one at version 1 runs
        // KEEP_BACKUP_HISTORY alone.
        for (int step = version; step < SCHEMA_VERSION; ++step) {
            m_connection.exec(MIGRATIONS[step]);
        }
        m_connection.exec("PRAGMA user_version = " + std::to_string(SCHEMA_VERSION));
    }
    transaction.commit();
}

SQLite::Statement& Database::prepared(const char* sql) {
    // The key is the literal's address, not its words. A buffer reused for other SQL would find
    // the statement of its earlier text.
    SQLite::Statement& statement = m_statements.try_emplace(sql, m_connection, sql).first->second;
    // SQLite refuses to bind to a statement that is still under way. Two Rows of the same literal
    // share one statement, so asking for the second restarts the first.
    statement.tryReset();
    return statement;
}

Transaction::Transaction(Database& database) : m_database(database), m_lock(database.m_mutex) {
    // The mutex is held by now and is not recursive, so a thread must not open a Transaction
    // inside another. IMMEDIATE takes the write lock at once instead of at the first write.
    m_database.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!m_committed) {
        // The body runs before m_lock is released, so no other thread meets the open transaction.
        // tryExec reports failure without throwing, as a destructor needs.
        m_database.m_connection.tryExec("ROLLBACK");
    }
}

void Transaction::commit() {
    // If this throws, m_committed stays false and the destructor rolls back.
    m_database.run("COMMIT");
    m_committed = true;
}

} // namespace gameserver
