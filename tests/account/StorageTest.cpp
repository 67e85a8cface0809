/*
 * Exercises how accounts are kept on disk: which one is active, what the index remembers, how an
 * install without account folders is moved into one, and how a lost index is rebuilt. The tests
 * speak to AccountSystem and AccountManager through static calls, and a restart drops both
 * singletons, so that later answers have to come from the files. Disk failures are brought about
 * through a hook in sys::Files that outlives a test unless it is cleared.
 */
#include "account/AccountManager.h"
#include "account/AccountSystem.h"
#include "drive/Session.h"
#include "shell/util/Encryption.h"
#include "shell/util/ZVCrypto.h"
#include "system/Files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class AccountStorage : public testing::Test {
protected:
    // Clears the fault even when a test stops at a failed ASSERT before doing so itself. The body
    // runs before the members are destroyed, so the session is also taken down with the disk
    // working.
    ~AccountStorage() override { sys::Files::setFault({}); }

    // Writes the account's data without making the account active. The zvkId is the id with a "z"
    // in front, so "one" becomes "zone". A failed ASSERT in here leaves only this helper, and the
    // test goes on.
    static void store(const std::string& id, const std::string& passwordHash = "") {
        ASSERT_TRUE(AccountSystem::ensureAccountDirectoryExists(id));
        ASSERT_TRUE(AccountManager::writeToDirectory({.zvkId = "z" + id,
                                                      .accountId = id,
                                                      .accessToken = "access",
                                                      .deviceToken = "device",
                                                      .passwordHash = passwordHash},
                                                     AccountSystem::getDirectoryPathForAccount(id)));
    }

    // Acts as closing and reopening the game: with both singletons gone, nothing that they held in
    // memory can answer the checks that follow.
    static void restart() {
        AccountManager::destroyInstance();
        AccountSystem::destroyInstance();
        AccountSystem::getInstance();
    }

    drive::Session m_game;
};

TEST_F(AccountStorage, IndexRemembersTheLastAccountAndTheGuestOverALogout) {
    // The second guest takes the first one's place as the remembered guest, but the first keeps
    // its folder and its time.
    for (const char* guest : {"first", "second"})
        ASSERT_TRUE(AccountSystem::setActive(guest, true));
    ASSERT_TRUE(AccountSystem::setActive("named", false));
    ASSERT_TRUE(AccountSystem::unsetActive());
    restart();

    EXPECT_FALSE(AccountSystem::isActiveAccountSet());
    EXPECT_EQ(AccountSystem::getLastActiveAccountId(), "named");
    EXPECT_EQ(AccountSystem::getGuestAccountId(), "second");
    EXPECT_TRUE(AccountSystem::doesAccountDirectoryExist("first"));
    EXPECT_GT(AccountSystem::getLastActiveTimeForAccount("first"), 0);
    // -1 is the answer for an id that was never active, which sets it apart from a real time.
    EXPECT_EQ(AccountSystem::getLastActiveTimeForAccount("stranger"), -1);
}

TEST_F(AccountStorage, AnIdCannotLeadOutOfTheWritablePath) {
    // The length of 3 matters for the last id: without it the string would end at the null and be
    // the harmless "a".
    for (const std::string& id : std::vector<std::string>{"", ".", "..", "../escaped", "a/b", {"a\0b", 3}})
        EXPECT_FALSE(AccountSystem::setActive(id, false)) << id;
    EXPECT_FALSE(AccountSystem::isActiveAccountSet());
    EXPECT_FALSE(std::filesystem::exists(AccountSystem::getBaseDirectoryPath() + "../escaped"));
}

TEST_F(AccountStorage, AManagerMadeBeforeActivationTakesOnTheAccount) {
    AccountSystem::getInstance(); // as the game does at its start, before the folder is there
    store("one");
    EXPECT_EQ(AccountManager::getAccountToken(), "");
    ASSERT_TRUE(AccountSystem::setActive("one", false));
    // The token is the zvkId, the access token and the device token, joined by dots.
    EXPECT_EQ(AccountManager::getAccountToken(), "zone.access.device");

    AccountManager::getInstance()->setFacebookId("7");
    // An id that is already set is not replaced, so "7" stays. The access token is checked beside
    // it to show that setting the id left the rest of the data whole.
    AccountManager::getInstance()->setFacebookId("8");
    EXPECT_EQ(AccountSystem::getAccountData("one").accessToken, "access");
    EXPECT_EQ(AccountSystem::getAccountData("one").facebookId, "7");
}

TEST_F(AccountStorage, AnOlderInstallMovesIntoItsFolderOnlyWhenEveryCopySucceeds) {
    const std::string base = AccountSystem::getBaseDirectoryPath();
    ASSERT_TRUE(ZVCrypto().writeEncryptedValueMapToFile({{"accountId", "old"}, {"zvkId", "9"}, {"password", "typed!"}},
                                                        base + "account_data.plist"));
    ASSERT_TRUE(sys::Files::write(base + "player_data.sav", "progress"));

    // The hook answers true for the save only, so the move fails partway, with the account data
    // still free to be copied.
    sys::Files::setFault([](sys::Files::Step, const std::string& path) { return path.ends_with(".sav"); });
    restart();
    // After a failed move no account is active and the save is still in its old place, so the next
    // start can try again.
    EXPECT_FALSE(AccountSystem::isActiveAccountSet());
    EXPECT_EQ(sys::Files::read(base + "player_data.sav"), "progress");

    sys::Files::setFault({});
    restart();
    EXPECT_EQ(AccountSystem::getActiveAccountId(), "old");
    EXPECT_FALSE(AccountSystem::doesGuestAccountExist());
    EXPECT_EQ(sys::Files::read(base + "old/player_data.sav"), "progress");
    EXPECT_FALSE(sys::Files::read(base + "player_data.sav"));

    // Writing the data again stores the hash and drops the typed password.
    ASSERT_TRUE(AccountManager::getInstance()->writeToLocalFile());
    const engine::ValueMap file = ZVCrypto().loadEncryptedValueMapFromFile(base + "old/account_data.plist");
    EXPECT_EQ(file.getString("passwordHash"), Encryption::hashPassword("typed!"));
    EXPECT_FALSE(file.contains("password"));
}

TEST_F(AccountStorage, ALostOrDamagedIndexIsRebuiltFromTheAccountFoldersWithTheLastPlayedActive) {
    store("named", "hash");
    // Has no password hash, which is what tells a guest from a named account when only the folders
    // are left to go by.
    store("guest");
    ASSERT_TRUE(AccountSystem::setActive("named", false));
    ASSERT_TRUE(AccountSystem::setActive("guest", true));
    // Sets the save's file time back by some hours, because the rebuild takes the time of last
    // play from it.
    const auto playedAt = [](const std::string& id, int hoursAgo) {
        const std::string save = AccountSystem::getDirectoryPathForAccount(id) + "player_data.sav";
        ASSERT_TRUE(sys::Files::write(save, "progress"));
        std::filesystem::last_write_time(save,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    };
    playedAt("named", 2);
    playedAt("guest", 1);
    store("stray");
    // A folder without account data must be left out of the rebuilt index.
    std::filesystem::remove(AccountSystem::getDirectoryPathForAccount("stray") + "account_data.plist");

    const std::string path = AccountSystem::getFilePath();
    const std::string index = sys::Files::read(path).value();
    std::string flipped = index;
    // Picks B if the character is already A, so the content differs in every case while the length
    // stays the same.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    // The index is in turn missing, cut short and altered in one character. An empty optional
    // stands for the missing file.
    for (const std::optional<std::string>& damaged : {std::optional<std::string>(), {index.substr(0, 9)}, {flipped}}) {
        if (damaged)
            ASSERT_TRUE(sys::Files::write(path, *damaged));
        else
            std::filesystem::remove(path);
        restart();
        EXPECT_EQ(AccountSystem::getActiveAccountId(), "guest");
        EXPECT_EQ(AccountSystem::getLastActiveAccountId(), "guest");
        EXPECT_EQ(AccountSystem::getGuestAccountId(), "guest");
        EXPECT_LT(AccountSystem::getLastActiveTimeForAccount("named"),
                  AccountSystem::getLastActiveTimeForAccount("guest"));
        EXPECT_EQ(AccountSystem::getLastActiveTimeForAccount("stray"), -1);
    }

    // Now the named account has the newest save and becomes active, while the guest is still known
    // as the guest.
    playedAt("named", 0);
    std::filesystem::remove(path);
    restart();
    EXPECT_EQ(AccountSystem::getActiveAccountId(), "named");
    EXPECT_EQ(AccountSystem::getGuestAccountId(), "guest");
    restart();
    EXPECT_EQ(AccountSystem::getActiveAccountId(), "named") << "the rebuilt index was written";
}

TEST_F(AccountStorage, FormatChecks) {
    // "Badminton" has "admin" inside it and must still pass.
    for (const char* name : {"Mirela", "Badminton", "Classy Assassin", "Zavrelik Fan"})
        EXPECT_TRUE(AccountManager::checkDisplayName(name)) << name;
    // Neither case, punctuation nor spaces hide a refused word.
    for (const char* name : {"admin", "A.d-M_i n", "xxHit_lerxx"})
        EXPECT_FALSE(AccountManager::checkDisplayName(name)) << name;

    EXPECT_TRUE(AccountManager::checkEmailFormat("a.b@c"));
    // In order: empty, a digit in front, a dot at the end, and no @ sign.
    for (const char* email : {"", "1a@b.c", "a@b.", "a.b"})
        EXPECT_FALSE(AccountManager::checkEmailFormat(email)) << email;

    EXPECT_TRUE(AccountManager::checkPasswordFormat("123456"));
    EXPECT_FALSE(AccountManager::checkPasswordFormat("12345"));
}

} // namespace
