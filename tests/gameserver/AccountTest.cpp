/*
 * Calls a running account server over its public API and checks sign-in, guests, paired profiles,
 * limits and what is kept on disk. Accounts adds short forms of the longer calls to RunningServer;
 * most tests make an account, turn the answer into a Player and then use that session's token. A
 * later sign-in can end an earlier session, so the order of calls within a test matters. Waiting
 * is done by advancing sys::Clock, not by sleeping.
 */
#include "tests/gameserver/RunningServer.h"

#include <sys/stat.h>

#include <filesystem>
#include <thread>
#include <vector>

class Accounts : public RunningServer {
protected:
    Json::Value create(const std::string& name, const std::string& pass) {
        return call("Account.create", object({{"name", name}, {"pass", pass}}));
    }

    // The tests pass "." for a device the server has not issued a token to. Such a device needs
    // the confirmation, while one that sends back its issued token does not.
    Json::Value signIn(const std::string& name, const std::string& pass, const Json::Value& device, bool confirm) {
        return call(
            "User.getAccount_0_2",
            object({{"displayName", name}, {"pass", pass}, {"deviceToken", device}, {"overwriteConfirm", confirm}}));
    }

    Json::Value signInWithProfile(const Json::Value& id, const Json::Value& token) {
        return call("User.getAccountWithFacebook_0_2", object({{"facebookId", id},
                                                               {"facebookAccessToken", token},
                                                               {"deviceToken", "."},
                                                               {"overwriteConfirm", true}}));
    }
};

TEST_F(Accounts, AnotherDeviceTakesOverOnlyWithThePasswordAndAConfirmation) {
    const Player first = playerOf(create("Mira", "secret-hash"));
    // The same name in other letter case counts as taken.
    EXPECT_EQ(create("mira", "other")["error"], 1);
    EXPECT_EQ(signIn("Mira", "wrong", ".", true)["error"], 2);
    EXPECT_EQ(signIn("Practice Fenn", "", ".", true)["error"], 2);
    // The password is right, but without the confirmation the answer is 5 and the first session
    // goes on, as the next line shows.
    EXPECT_EQ(signIn("Mira", "secret-hash", ".", false)["error"], 5);
    EXPECT_EQ(call(first, "Account.validateAccountToken")["valid"], true);

    const Json::Value second = signIn("Mira", "secret-hash", ".", true);
    EXPECT_EQ(second["zvkId"], first.zvkId);
    // The replaced session gets 206 from ordinary calls, while asking about the token itself
    // answers with error 0.
    EXPECT_EQ(call(first, "User.getDataBackup")["error"], 206);
    EXPECT_EQ(call(first, "Account.validateAccountToken")["error"], 0);
    EXPECT_EQ(signIn("Mira", "secret-hash", second["deviceToken"], false)["accountId"], second["accountId"]);
}

TEST_F(Accounts, AGuestIsSecuredUnderAFreeNameOrItsOwn) {
    create("Mira", "hers");
    const Player player = guest();
    const auto isGuest = [&] { return call("User.getIsGuest", object({{"zvkId", player.zvkId}}))["isGuest"]; };
    const auto update = [&](const char* name) {
        return call(player, "User.updateAccountInfo", object({{"displayName", name}, {"pass", "mine"}}));
    };

    EXPECT_EQ(update("Mira")["error"], 0);
    EXPECT_EQ(isGuest(), true);
    // The refused update must not have stored its password either, so the guest's generated name
    // cannot be used with it.
    EXPECT_EQ(signIn("Guest" + player.zvkId, "mine", ".", true)["error"], 2);

    // The quote and dashes must be stored as plain text and not read as part of a statement. The
    // repeat shows that an account's own name does not count as taken.
    EXPECT_EQ(update("Tam'); --")["result"], true);
    EXPECT_EQ(update("Tam'); --")["result"], true);
    EXPECT_EQ(isGuest(), false);
    EXPECT_EQ(signIn("Tam'); --", "mine", ".", true)["zvkId"], player.zvkId);
}

TEST_F(Accounts, NoCredentialIsStoredAsItWasSent) {
    const Json::Value session = create("Mira", "her-password-hash");
    const Json::Value profile = call("Social.createProfile", object({{"name", "Mira"}}));
    call(playerOf(session), "User.savePlayerData_0_2", object({{"currentZone", "4"}}));
    // The server is closed first, so that what it wrote has reached the database file before that
    // file is read.
    m_server.reset();

    const std::string stored = gameserver::readFile(m_content.path("data/server.db"));
    // Shows that the file really holds the saved data; without this, not finding the secrets would
    // prove nothing.
    EXPECT_THAT(stored, testing::HasSubstr("currentZone"));
    for (const Json::Value& secret :
         {session["accessToken"], session["deviceToken"], profile["token"], Json::Value("her-password-hash")}) {
        EXPECT_EQ(stored.find(secret.asString()), std::string::npos) << secret;
    }
}

TEST_F(Accounts, AProfilePairsWithOneAccountAndOnlyWithItsToken) {
    const Player ann = socialPlayer("Ann");
    const Json::Value spare = call("Social.createProfile", object({{"name", "Spare"}}));

    // A token is good only for its own profile: the id of Spare with the token of Ann is refused.
    EXPECT_EQ(link(guest(), spare["id"].asString(), ann.facebookToken)["error"], 2);
    EXPECT_EQ(link(guest(), PRACTICE_FRIEND, "")["error"], 2);
    // Result 1 is for the pair that already exists, 2 for a profile that belongs to another
    // account, whose name comes along, and 3 for an account that already has a different profile.
    EXPECT_EQ(link(ann, ann.facebookId, ann.facebookToken)["result"], 1);
    EXPECT_EQ(link(guest(), ann.facebookId, ann.facebookToken),
              object({{"result", 2}, {"zvkDisplayName", "Guest" + ann.zvkId}, {"facebookName", "Ann"}}));
    EXPECT_EQ(link(ann, spare["id"].asString(), spare["token"].asString())["result"], 3);

    EXPECT_EQ(signInWithProfile(ann.facebookId, spare["token"])["error"], 2);
    EXPECT_EQ(signInWithProfile(ann.facebookId, ann.facebookToken)["zvkId"], ann.zvkId);
    // Spare was never paired, so this sign-in makes an account, named after the profile.
    EXPECT_EQ(signInWithProfile(spare["id"], spare["token"])["displayName"], "Spare");

    const Json::Value credentials = object({{"id", ann.facebookId}, {"token", ann.facebookToken}});
    EXPECT_EQ(call("Social.signIn", credentials)["name"], "Ann");
    EXPECT_THAT(column(call("Social.getFriends", credentials)["friends"], "name"),
                ElementsAre("Practice Fenn", "Spare"));
    EXPECT_EQ(call("Social.getProfile", object({{"id", PRACTICE_FRIEND}}))["picture"],
              m_server->url() + "/portraits/1.png");
}

TEST_F(Accounts, WrongPasswordsSlowTheNextTriesWhichAreToldOnlyThatThePasswordIsWrong) {
    create("Mira", "right");
    for (int guess = 0; guess < 6; ++guess) {
        EXPECT_EQ(signIn("Mira", "guess" + std::to_string(guess), ".", true)["error"], 2);
    }
    // Even the right password gets error 2 now, the same answer as a wrong one, so the caller
    // cannot tell that it has to wait.
    EXPECT_EQ(signIn("Mira", "right", ".", true)["error"], 2);

    sys::Clock::advance(std::chrono::seconds(1));
    EXPECT_TRUE(signIn("Mira", "right", ".", true).isMember("accessToken"));
}

TEST_F(Accounts, WrongPasswordsSentAtOnceAreSlowedAsIfSentOneAfterAnother) {
    create("Mira", "right");
    const std::string guess = form(gameserver::toText(object(
        {{"api", "User.getAccount_0_2"},
         {"args",
          object({{"displayName", "Mira"}, {"pass", "guess"}, {"deviceToken", "."}, {"overwriteConfirm", true}})}})));
    // Sized before the threads start and not resized afterwards, so each thread can write to its
    // own element without a lock. They are read only after every thread has been joined.
    std::vector<Json::Value> answers(16);
    std::vector<std::thread> guessers;
    for (Json::Value& answer : answers) {
        guessers.emplace_back([&] {
            // Each thread has its own client, so the requests do not queue up behind one
            // connection.
            httplib::SSLClient client("127.0.0.1", m_server->port());
            client.set_ca_cert_path(m_content.path("data/certificate.pem"));
            const httplib::Result result =
                client.Post("/index_registry.php", guess, "application/x-www-form-urlencoded");
            answer = result ? gameserver::parseObject(result->body).value_or("not JSON") : "no answer";
        });
    }
    for (std::thread& guesser : guessers) {
        guesser.join();
    }
    for (const Json::Value& answer : answers) {
        EXPECT_EQ(answer, object({{"error", 2}}));
    }

    // Six of them were checked, which leaves the account a wait of a second and not of many minutes.
    sys::Clock::advance(std::chrono::seconds(1));
    EXPECT_TRUE(signIn("Mira", "right", ".", true).isMember("accessToken"));
}

TEST_F(Accounts, OneAddressMakesOnlyAFewAccountsAMinuteAndIsToldTheServerIsUnavailable) {
    const Json::Value profile = call("Social.createProfile", object({{"name", "Oda"}}));
    for (int made = 0; made < 8; ++made) {
        EXPECT_TRUE(call("Account.createGuest").isMember("accessToken")) << made;
    }
    EXPECT_TRUE(create("Mira", "hers").isMember("accessToken"));
    const Json::Value late = call("Social.createProfile", object({{"name", "Ulla"}}));
    // Eight guests, Mira and the account made here for Oda come to ten, and the next attempt to
    // make one is refused.
    EXPECT_TRUE(signInWithProfile(profile["id"], profile["token"]).isMember("accessToken"));
    EXPECT_EQ(call("Account.createGuest"), object({{"error", 409}}));
    EXPECT_EQ(create("Tam", "his"), object({{"error", 409}}));
    // The first sign-in of a profile makes its account, which counts as well.
    EXPECT_EQ(signInWithProfile(late["id"], late["token"]), object({{"error", 409}}));
    // Oda's account exists by now, so signing in makes nothing new and still works at the limit.
    EXPECT_TRUE(signInWithProfile(profile["id"], profile["token"]).isMember("accessToken"));

    sys::Clock::advance(std::chrono::minutes(1));
    EXPECT_TRUE(call("Account.createGuest").isMember("accessToken"));
}

TEST_F(Accounts, ANewPasswordKeepsTheCallersSessionAndEndsEveryOther) {
    const Player first = playerOf(create("Mira", "old"));
    // Signing in from another device replaces the first session. The sign-in after it sends back
    // the device token it was given, so "elsewhere" and "here" are two sessions of one device.
    const Json::Value firstSession = signIn("Mira", "old", ".", true);
    const Player elsewhere = playerOf(firstSession);
    const Player here = playerOf(signIn("Mira", "old", firstSession["deviceToken"], false));

    EXPECT_EQ(call(here, "User.updateAccountInfo", object({{"pass", "new"}}))["result"], true);
    EXPECT_EQ(call(here, "Account.validateAccountToken")["valid"], true);
    EXPECT_EQ(call(here, "User.getDataBackup"), object({{"encodedData", ""}}));
    // Sessions ended by the new password get 205, while the one replaced earlier keeps its 206.
    EXPECT_EQ(call(elsewhere, "User.getDataBackup")["error"], 205);
    EXPECT_EQ(call(first, "User.getDataBackup")["error"], 206);
    EXPECT_EQ(signIn("Mira", "old", ".", true)["error"], 2);
    EXPECT_EQ(signIn("Mira", "new", ".", true)["zvkId"], here.zvkId);
}

TEST_F(Accounts, TextsThatAreNotUtf8AreRefusedAndChangeNothing) {
    const Player player = playerOf(create("Mira", "hers"));
    // Builds the request by hand so that the raw bytes arrive unchanged. The text goes in
    // unescaped, which lets one case send a JSON escape for half a surrogate pair.
    const auto withName = [](const Player& caller, const std::string& api, const char* key, const std::string& raw) {
        return form(R"({"api":")" + api + R"(","args":{"accountToken":")" + caller.token + R"(",")" + key + R"(":")" +
                    raw + R"(","pass":"p"}})");
    };
    // The names cover a byte UTF-8 never uses, a wrong follower, an overlong form, a surrogate, a
    // value above U+10FFFF and a sequence cut short. The last case puts the bad byte in a key
    // instead of a value.
    const std::string cases[] = {
        withName(player, "Account.create", "name", "Ann\xff"),
        withName(player, "Account.create", "name", "\xc3\x28"),
        withName(player, "User.updateAccountInfo", "displayName", "\xc0\xaf"),
        withName(player, "User.updateAccountInfo", "displayName", "\xed\xa0\x80"),
        withName(player, "User.updateAccountInfo", "displayName", "\xf4\x90\x80\x80"),
        withName(player, "User.updateAccountInfo", "displayName", "\xe2\x82"),
        withName(player, "User.updateAccountInfo", "displayName", R"(\udc00)"),
        form(R"({"api":"User.savePlayerData_0_2","args":{"accountToken":")" + player.token + "\",\"zone\xfe\":\"4\"}}"),
    };
    for (const std::string& body : cases) {
        EXPECT_EQ(post(body), object({{"error", 400}})) << body;
    }
    EXPECT_EQ(call(player, "User.loadPlayerData"), object({{"result", true}}));
    // Each refused update also carried the password "p", so signing in with the old one shows that
    // no part of them was applied.
    const Json::Value session = signIn("Mira", "hers", ".", true);
    EXPECT_EQ(session["displayName"], "Mira");

    // Characters of two, three and four bytes must pass and come back unchanged. The new session
    // is used because the sign-in has replaced the old one.
    const std::string kept = "Zo\xc3\xab \xe9\xbe\x8d \xf0\x9f\x90\x89";
    EXPECT_EQ(post(withName(playerOf(session), "User.updateAccountInfo", "displayName", kept))["result"], true);
    EXPECT_EQ(signIn(kept, "p", ".", true)["displayName"], kept);
}

TEST_F(Accounts, TheDataFolderAndItsSecretsAreTheOwnersAloneWhateverTheUmask) {
    namespace fs = std::filesystem;
    const fs::path folder = m_content.path("data");
    const auto modeOf = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; };
    // With a umask of 0 the system takes away no permissions, so privacy has to come from the
    // server itself. The old value is put back at the end, as it applies to the whole process.
    const mode_t umask = ::umask(0);
    const auto restart = [&] {
        m_server.emplace(m_content.options());
        connect(m_server->port());
        // Making an account writes to the database, so its side files exist when their modes are
        // checked.
        guest();
    };

    // Made beforehand, open to all.
    m_server.reset();
    fs::remove_all(folder);
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
    restart();
    const auto expectPrivate = [&](const char* when) {
        EXPECT_EQ(modeOf(folder), fs::perms::owner_all) << when;
        // The modes are read while the server runs, because SQLite keeps the "-wal" and "-shm"
        // files only while the database is open.
        for (const char* name : {"server.db", "server.db-wal", "server.db-shm", "key.pem"}) {
            EXPECT_EQ(modeOf(folder / name), fs::perms::owner_read | fs::perms::owner_write) << name << ' ' << when;
        }
    };
    expectPrivate("made");

    // Left open by an older server, or by hand.
    m_server.reset();
    // Only the two files that remain after the server has closed are opened up here.
    for (const char* name : {"server.db", "key.pem"}) {
        fs::permissions(folder / name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                           fs::perms::others_read);
    }
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    restart();
    expectPrivate("found");
    ::umask(umask);
}
