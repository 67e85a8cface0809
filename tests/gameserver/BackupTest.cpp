/*
 * Uploads saves through the running server's API, then runs the listing and restoring commands on
 * the same data folder and checks their exit status and printed text. Each upload moves the
 * stepped clock by an hour, so the backups have distinct, predictable times. The commands are
 * called in this process while the server is up, and the server is asked again afterwards to show
 * that a restore reached it. One test stops the server, rewrites its database to an older layout
 * and starts it again.
 */
#include "gameserver/Maintenance.h"
#include "tests/gameserver/RunningServer.h"

#include <SQLiteCpp/Database.h>

#include <sstream>

using testing::HasSubstr;
using testing::StartsWith;

class Backups : public RunningServer {
protected:
    // Moves the clock after storing, so a test's first upload is stamped noon and its second
    // 13:00.
    void upload(const Player& player, const std::string& data, int zone) {
        EXPECT_EQ(call(player, "User.saveDataBackup_0_2", object({{"encodedData", data}, {"maxZone", zone}}))["result"],
                  true);
        skipHours(1);
    }

    std::string newest(const Player& player) { return call(player, "User.getDataBackup")["encodedData"].asString(); }

    /// The command's exit status and what it printed.
    template <class Command>
    std::pair<int, std::string> run(Command command) {
        std::ostringstream out;
        // The status is taken first, since out holds the text only once the command has run.
        const int status = command(std::filesystem::path(m_content.path("data")), out);
        return {status, out.str()};
    }

    std::pair<int, std::string> listed(const std::string& account) {
        return run([&](const auto& folder, auto& out) { return gameserver::backupsCommand(folder, account, out); });
    }

    // The number is the one the listing prints, where 1 is the newest.
    std::pair<int, std::string> restored(const std::string& account, int number) {
        return run(
            [&](const auto& folder, auto& out) { return gameserver::restoreCommand(folder, account, number, out); });
    }

    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> result;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) {
            result.push_back(line);
        }
        return result;
    }
};

TEST_F(Backups, ManyBadUploadsLeaveTheLastTwentyAndTheFurthestZoneToRestore) {
    const Player player = playerOf(call("Account.create", object({{"name", "Mira"}, {"pass", "hers"}})));
    upload(player, "zone 19", 19);
    upload(player, "zone 20", 20);
    // Tutorial n is stored n hours after 13:00, so tutorial 6 falls at 19:00 and tutorial 25 at
    // 14:00 the next day.
    for (int bad = 1; bad <= 25; ++bad) {
        upload(player, "tutorial " + std::to_string(bad), 1);
    }
    EXPECT_EQ(newest(player), "tutorial 25");

    const auto [status, text] = listed("Mira");
    EXPECT_EQ(status, 0);
    const std::vector<std::string> rows = lines(text);
    // The 27 uploads leave 21: tutorials 25 down to 6, and zone 20, which is older but reached
    // furthest. The heading makes 22 lines, so rows[n] is backup n.
    ASSERT_EQ(rows.size(), 22U) << text;
    EXPECT_EQ(rows[0], "Mira (" + player.zvkId + ") has 21 backups, newest first.");
    EXPECT_EQ(rows[1], "  1  2025-03-04 14:00:00 UTC  zone 1  11 bytes");
    EXPECT_THAT(rows[20], StartsWith(" 20  2025-03-03 19:00:00 UTC  zone 1"));
    EXPECT_EQ(rows[21], " 21  2025-03-03 13:00:00 UTC  zone 20  7 bytes");

    EXPECT_EQ(restored(player.zvkId, 21),
              std::make_pair(0, std::string("Backup 21 of Mira (zone 20) is now the newest.\n")));
    EXPECT_EQ(newest(player), "zone 20");
    EXPECT_THAT(lines(listed(player.zvkId).second)[1], HasSubstr("zone 20  7 bytes"));
}

TEST_F(Backups, TheCommandsSayWhatIsMissing) {
    const Player player = guest();
    upload(player, "only", 3);

    EXPECT_EQ(listed("Nobody"), std::make_pair(1, std::string("There is no account Nobody.\n")));
    EXPECT_EQ(restored("Guest" + player.zvkId, 2), std::make_pair(1, "Guest" + player.zvkId + " has no backup 2.\n"));
    EXPECT_EQ(newest(player), "only");

    const std::string nowhere = m_content.path("nowhere");
    std::ostringstream out;
    EXPECT_EQ(gameserver::backupsCommand(nowhere, player.zvkId, out), 1);
    EXPECT_EQ(out.str(), "There is no database in " + nowhere + ".\n");
    // A listing must not create the folder it was asked to look in.
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(Backups, TheOneBackupOfAnOlderDatabaseBecomesTheStartOfItsHistory) {
    const Player player = guest();
    // The server is stopped before its database is changed from outside; the data folder outlives
    // it.
    m_server.reset();
    {
        SQLite::Database database(m_content.path("data/server.db"), SQLite::OPEN_READWRITE);
        database.exec("DROP TABLE backups");
        database.exec("CREATE TABLE backups (account INTEGER PRIMARY KEY, data TEXT NOT NULL)");
        database.exec("INSERT INTO backups VALUES (" + player.zvkId + ", 'from before')");
        database.exec("UPDATE accounts SET max_zone = 12 WHERE id = " + player.zvkId);
        // Marks the file as the older layout. The block then closes the database before the server
        // opens it again.
        database.exec("PRAGMA user_version = 1");
    }
    SetUp();

    EXPECT_EQ(newest(player), "from before");
    upload(player, "after", 13);
    EXPECT_EQ(newest(player), "after");
    // Index 2 is backup 2, as index 0 is the heading. The old row carries no time, so words take
    // its place, and its zone comes from accounts.max_zone.
    EXPECT_EQ(lines(listed(player.zvkId).second)[2], "  2  before the history  zone 12  11 bytes");
}
