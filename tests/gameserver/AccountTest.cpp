#include "tests/gameserver/RunningServer.h"

class Accounts : public RunningServer {
protected:
    Json::Value create(const std::string& name, const std::string& pass) {
        return call("Account.create", object({{"name", name}, {"pass", pass}}));
    }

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
    EXPECT_EQ(create("mira", "other")["error"], 1);
    EXPECT_EQ(signIn("Mira", "wrong", ".", true)["error"], 2);
    EXPECT_EQ(signIn("Practice Fenn", "", ".", true)["error"], 2);
    EXPECT_EQ(signIn("Mira", "secret-hash", ".", false)["error"], 5);
    EXPECT_EQ(call(first, "Account.validateAccountToken")["valid"], true);

    const Json::Value second = signIn("Mira", "secret-hash", ".", true);
    EXPECT_EQ(second["zvkId"], first.zvkId);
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
    EXPECT_EQ(signIn("Guest" + player.zvkId, "mine", ".", true)["error"], 2);

    EXPECT_EQ(update("Tam'); --")["result"], true);
    EXPECT_EQ(update("Tam'); --")["result"], true);
    EXPECT_EQ(isGuest(), false);
    EXPECT_EQ(signIn("Tam'); --", "mine", ".", true)["zvkId"], player.zvkId);
}

TEST_F(Accounts, NoCredentialIsStoredAsItWasSent) {
    const Json::Value session = create("Mira", "her-password-hash");
    const Json::Value profile = call("Social.createProfile", object({{"name", "Mira"}}));
    call(playerOf(session), "User.savePlayerData_0_2", object({{"currentZone", "4"}}));
    m_server.reset();

    const std::string stored = gameserver::readFile(m_content.path("data/server.db"));
    EXPECT_THAT(stored, testing::HasSubstr("currentZone"));
    for (const Json::Value& secret :
         {session["accessToken"], session["deviceToken"], profile["token"], Json::Value("her-password-hash")}) {
        EXPECT_EQ(stored.find(secret.asString()), std::string::npos) << secret;
    }
}

TEST_F(Accounts, AProfilePairsWithOneAccountAndOnlyWithItsToken) {
    const Player ann = socialPlayer("Ann");
    const Json::Value spare = call("Social.createProfile", object({{"name", "Spare"}}));

    EXPECT_EQ(link(guest(), spare["id"].asString(), ann.facebookToken)["error"], 2);
    EXPECT_EQ(link(guest(), PRACTICE_FRIEND, "")["error"], 2);
    EXPECT_EQ(link(ann, ann.facebookId, ann.facebookToken)["result"], 1);
    EXPECT_EQ(link(guest(), ann.facebookId, ann.facebookToken),
              object({{"result", 2}, {"zvkDisplayName", "Guest" + ann.zvkId}, {"facebookName", "Ann"}}));
    EXPECT_EQ(link(ann, spare["id"].asString(), spare["token"].asString())["result"], 3);

    EXPECT_EQ(signInWithProfile(ann.facebookId, spare["token"])["error"], 2);
    EXPECT_EQ(signInWithProfile(ann.facebookId, ann.facebookToken)["zvkId"], ann.zvkId);
    EXPECT_EQ(signInWithProfile(spare["id"], spare["token"])["displayName"], "Spare");

    const Json::Value credentials = object({{"id", ann.facebookId}, {"token", ann.facebookToken}});
    EXPECT_EQ(call("Social.signIn", credentials)["name"], "Ann");
    EXPECT_THAT(column(call("Social.getFriends", credentials)["friends"], "name"),
                ElementsAre("Practice Fenn", "Spare"));
    EXPECT_EQ(call("Social.getProfile", object({{"id", PRACTICE_FRIEND}}))["picture"],
              m_server->url() + "/portraits/1.png");
}
