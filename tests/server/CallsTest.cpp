// Every call, from the game's own class over HTTPS to the server and back.

#include "account/AccountManager.h"
#include "liveops/TriggeredPopupConfig.h"
#include "liveops/VideoADsUtil.h"
#include "server/Server.h"
#include "server/ServerAPI.h"
#include "server/ServerPackage.h"
#include "shell/ZVApp.h"
#include "tests/server/ConnectedGame.h"

using namespace ServerAPI;
using std::string;
using std::vector;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class Calls : public ConnectedGame {
protected:
    static constexpr auto LINK_OK = Account::ErrorCode::Success;
    static constexpr auto REQUEST_OK = ServerAPI::Request::ErrorCode::Success;
    // The server's own practice player, by Facebook id. The tests below find it with scores
    // already in place.
    static inline const vector<string> PRACTICE_FRIEND{"1"};

    // Each test starts as a fresh guest. Storing its token makes the later calls act for this
    // account, so m_account.zvkId is the player's own id throughout.
    void SetUp() override {
        m_account =
            std::get<0>(await<AccountData, Account::ErrorCode>([](auto done) { Account().createGuestAsync(done); }));
        AccountManager::setAccountTokenFromData(m_account);
    }

    // Makes a social profile on the server with a raw call, since linking needs an id and a token
    // that belong together. The response is returned so that a test can sign in with the same pair
    // later.
    engine::JsonDictionary linkProfile() {
        ServerPackage profile("Social.createProfile", {{"name", "Ann"}});
        API().performServerCall(&profile, false);
        // The result 0 means linked, and it carries both names: that of the guest account and that
        // of the profile. The extra parentheses keep the comma between the template arguments from
        // splitting the macro's.
        EXPECT_THAT((await<Account::LinkResult, Account::ErrorCode>([&](auto done) {
                        Account().tryToLinkFacebookIdAsync(profile.response.getString("id"),
                                                           profile.response.getString("token"), done);
                    })),
                    FieldsAre(FieldsAre(0, m_account.displayName, "Ann"), LINK_OK));
        return profile.response;
    }

    // Runs a call that ends in a list of requests, checks its code and returns only the list. The
    // start argument receives the done callback and passes it to the call.
    template <class Start>
    vector<RequestData> rows(Start start) {
        const auto [result, code] = await<vector<RequestData>, ServerAPI::Request::ErrorCode>(start);
        EXPECT_EQ(code, REQUEST_OK);
        return result;
    }

    AccountData m_account;
};

TEST_F(Calls, AccountsAreCreatedSecuredAndSignedInto) {
    // Called twice: the first call makes the account, the second finds the name taken. The
    // password holds characters with a meaning in URLs and forms, so a missed escape would show as
    // a failed sign-in.
    const auto create = [&] {
        return await<AccountData, Account::ErrorCode>([](auto done) { Account().createAsync("Mira", "a+b&c%", done); });
    };
    const auto validate = [&](const string& token) {
        return await<bool, Account::ErrorCode>([&](auto done) { Account().validateAccountTokenAsync(token, done); });
    };
    const AccountData mira = std::get<0>(create());
    EXPECT_EQ(std::get<1>(create()), Account::ErrorCode::NameTaken);
    EXPECT_THAT(validate(AccountManager::getAccountToken(mira)), FieldsAre(true, Account::ErrorCode::Success));

    // The error code is kept in the object that made the call, so a User has to be named wherever
    // the code is read afterwards.
    User unconfirmed;
    // Without the confirmation flag the right password still gives an empty account; the same call
    // with true signs in.
    EXPECT_EQ(unconfirmed.getAccount("Mira", "a+b&c%", ".", false).zvkId, "");
    EXPECT_EQ(unconfirmed.getErrorCode(), User::ERROR_CONFIRM_OVERWRITE);
    EXPECT_EQ(User().getAccount("Mira", "a+b&c%", ".", true).accountId, mira.accountId);
    // Signing in gives the account a new token, so the one from its creation no longer counts.
    EXPECT_THAT(validate(AccountManager::getAccountToken(mira)), FieldsAre(false, Account::ErrorCode::TokenNotValid));

    User taken;
    EXPECT_FALSE(taken.updateAccountInfo("Mira", ""));
    EXPECT_EQ(taken.getErrorCode(), User::ERROR_NAME_TAKEN);
    // Signing in to Mira has only returned her data. The stored token is still the guest's, so it
    // is the guest that gets a name and password here and stops being a guest.
    EXPECT_TRUE(User().updateAccountInfo("Tam", "password"));
    EXPECT_FALSE(User().getIsGuest(m_account.zvkId));
}

TEST_F(Calls, SocialIdsAreLinkedAndReadBack) {
    const engine::JsonDictionary profile = linkProfile();
    const auto link = [&](auto start) { return std::get<0>(await<Account::LinkResult, Account::ErrorCode>(start)); };
    const auto text = [&](auto start) { return std::get<0>(await<string, Account::ErrorCode>(start)); };

    EXPECT_THAT(link([](auto done) { Account().tryToLinkGooglePlayGamesIdAsync("p1", "Pia", done); }),
                FieldsAre(0, _, "Pia"));
    // The account already has a Google Play Games id, so a different one is not linked. The result
    // 3 comes with the name already linked, Pia and not Pat, and the read-back below still finds
    // p1.
    EXPECT_THAT(link([](auto done) { Account().tryToLinkGooglePlayGamesIdAsync("p2", "Pat", done); }),
                FieldsAre(3, _, "Pia"));
    EXPECT_THAT(link([](auto done) { Account().tryToLinkGameCenterIdAsync("g1", "Gus", done); }),
                FieldsAre(0, _, "Gus"));

    EXPECT_EQ(text([](auto done) { Account().getLinkedFacebookIdAsync(done); }), profile.getString("id"));
    EXPECT_EQ(text([](auto done) { Account().getLinkedGameCenterIdAsync(done); }), "g1");
    EXPECT_THAT((await<Account::LinkAccountInfo, Account::ErrorCode>(
                    [](auto done) { Account().getGooglePlayGamesInfoAsync(done); })),
                FieldsAre(FieldsAre("p1", "Pia"), LINK_OK));
    EXPECT_THAT(Account().getGameCenterInfo(m_account.zvkId), FieldsAre("g1", "Gus"));

    // Signing in with the linked profile leads back to the guest's account and does not make a
    // second one.
    const AccountData again =
        User().getAccountWithFacebook(profile.getString("id"), profile.getString("token"), ".", true);
    EXPECT_EQ(again.zvkId, m_account.zvkId);
    EXPECT_EQ(again.facebookId, profile.getString("id"));
}

TEST_F(Calls, TheUsersDataComesBack) {
    User user;
    EXPECT_EQ(user.getDataBackup(), "");
    // The text must return byte for byte: a "+" must not become a space, "%20" must stay three
    // characters, and "&" and "=" must not end the field.
    await<>([&](auto done) { user.saveDataBackup("a+b/c%20&d=", 7, done); });
    EXPECT_EQ(user.getDataBackup(), "a+b/c%20&d=");
    EXPECT_TRUE(user.savePlayerData(engine::JsonDictionary(engine::ValueMap{{"currentZone", "7"}})));
    EXPECT_EQ(user.loadPlayerData().getString("currentZone"), "7");
    EXPECT_TRUE(user.saveAppVersion("1.0.0"));
    user.sendSessionStarted("");
    // The session call returns nothing, so its error code is the only sign of how it went.
    EXPECT_EQ(user.getErrorCode(), Error::None);

    // Nobody receives these answers, so the log is the only place to see them.
    testing::internal::CaptureStdout();
    user.sendPushDeviceTokenAsync("", true, false, true);
    user.syncPushDeviceTokenAsync("device-7");
    // One step has to deliver both answers, because the capture ends right after it. The pattern
    // also demands that they come in the order of the calls.
    m_game.step();
    const string log = testing::internal::GetCapturedStdout();
    EXPECT_THAT(log, testing::ContainsRegex("setPushDeviceToken: ok.*syncPushDeviceToken: ok"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("error")));
}

TEST_F(Calls, ScoresAndRanks) {
    using Ranks = Leaderboards::Ranks;
    const string id = m_account.zvkId;
    EXPECT_TRUE(Zone().saveScore({"3", 900, 1}));
    // Ranks are counted among the player and the friends asked for: 900 comes before the friend's
    // 130. The player's Facebook id is empty because this test links none.
    EXPECT_THAT(Zone().getRankedScoreData(3, PRACTICE_FRIEND),
                ElementsAre(FieldsAre(id, "", 900, 1), FieldsAre("1", "1", 130, 2)));
    EXPECT_THAT(Zone().getFurthestForFacebookIds(PRACTICE_FRIEND), ElementsAre(FieldsAre("1", "1", "5")));

    EXPECT_THAT(await<bool>([](auto done) { Leaderboards().saveScoreAsync("keep", "0", 450, true, done); }),
                FieldsAre(true));
    // With 450 as the only score saved so far, the cumulative score is the same 450.
    EXPECT_THAT((await<int, Leaderboards::ErrorCode>(
                    [](auto done) { Leaderboards().updateAndGetCumulativeScore("keep", done); })),
                FieldsAre(450, Leaderboards::ErrorCode::Success));
    const auto own = ElementsAre(FieldsAre(id, "", m_account.displayName, 450, 1));
    EXPECT_THAT(await<Ranks>([](auto done) { Leaderboards().getTopRanksAsync("keep", "0", 1, done); }), FieldsAre(own));
    // The range runs from three places above to five below, yet the player is alone here, so it
    // shrinks to one row instead of failing.
    EXPECT_THAT(await<Ranks>([&](auto done) { Leaderboards().getAdjacentRanksAsync(id, "keep", "0", -3, 5, done); }),
                FieldsAre(own));
    // Only the friends asked for are ranked, so the 600 is first and the player's own 450 does not
    // appear.
    EXPECT_THAT((await<Ranks, Leaderboards::ErrorCode>([](auto done) {
                    Leaderboards().getRanksForFacebookIdsAsync("keep", Leaderboards::INDEX_CUMULATIVE, PRACTICE_FRIEND,
                                                               done);
                })),
                FieldsAre(ElementsAre(FieldsAre("1", "1", "Practice Fenn", 600, 1)), Leaderboards::ErrorCode::Success));
}

TEST_F(Calls, LedgerAndAchievements) {
    const CurrencyTransactionItem entry{.transactionId = "t1", .zvkId = m_account.zvkId, .amount = 5};
    // The answer names each transaction with its own result, which lets the caller tell which
    // entries were saved.
    EXPECT_THAT(await<vector<CurrencyTransactionServerResult>>(
                    [&](auto done) { CurrencyTransaction().saveCurrencyTransactionsToServer({entry}, done); }),
                FieldsAre(ElementsAre(FieldsAre("t1", true))));
    EXPECT_THAT(Achievement().update({{"Hoarder", 4, 1}}), ElementsAre("Hoarder"));
    EXPECT_THAT(Achievement().getAll(), ElementsAre(FieldsAre("Hoarder", 4, 1, 0)));
}

TEST_F(Calls, ASecondDailyClaimArrivesAsTheServersError) {
    const DailyBonus::DailyBonusStatus status = DailyBonus().getDailyBonusStatus();
    EXPECT_TRUE(status.rewardOK);
    // Fatal on failure, since the lines below index the third entry.
    ASSERT_EQ(status.bonusList.size(), 3u);
    EXPECT_THAT(status.bonusList[2], ElementsAre(_, ElementsAre(FieldsAre("hc", "Gems", 2))));
    EXPECT_EQ(status.guide[2].pick, 2);

    // The same claim is made twice. The first pays 10 coins; the second is refused, and the
    // server's HTTP status 409 reaches the caller unchanged as the error code.
    const auto claim = [&] {
        return await<DailyBonus::DailyBonusResponse, int>([](auto done) { DailyBonus().claimBonusAsync(0, done); });
    };
    EXPECT_THAT(claim(), FieldsAre(FieldsAre(true, ElementsAre(FieldsAre("sc", "Coins", 10)), 0, _, 0), Error::None));
    EXPECT_EQ(std::get<1>(claim()), 409);
}

TEST_F(Calls, PromotionsAndVideoOffers) {
    const TriggeredPopupConfig config = TriggeredPopup().getConfig();
    EXPECT_EQ(config.updateDelay, 60);
    EXPECT_THAT(config.placements.getStrings("A"), ElementsAre("11"));
    EXPECT_THAT(config.popupItems,
                ElementsAre(FieldsAre(TriggeredPopupType::DailyBonus, true, true, 5, false, 0, false)));

    // The answer is also left in VideoADsUtil, which is static, so each reading of it belongs to
    // the latest getVideoADinfo call.
    EXPECT_TRUE(ADInfo().getVideoADinfo(2));
    EXPECT_EQ(VideoADsUtil::getVideoADsReward(2), "GEMS_3");
    // After two rewards the offer is used up.
    ADInfo().setRewarded(2);
    ADInfo().setRewarded(2);
    EXPECT_FALSE(ADInfo().getVideoADinfo(2));
    // An offer that is used up and one that does not exist both return false, but VideoADsUtil
    // tells them apart: it stays true for the first and turns false for the unknown 99.
    EXPECT_TRUE(VideoADsUtil::getVideoADs());
    EXPECT_FALSE(ADInfo().getVideoADinfo(99));
    EXPECT_EQ(VideoADsUtil::getVideoADsReward(99), "SOME_ERROR");
    EXPECT_FALSE(VideoADsUtil::getVideoADs());
}

TEST_F(Calls, AnOptionalUpdateIsOfferedOnce) {
    EXPECT_TRUE(ServerInfo().healthCheckWithAuth());
    // Versions are compared number by number. As text, "1.10.0" would sort before "1.2.0" and be
    // offered an update too.
    EXPECT_EQ(ServerInfo().needUpdate("1.10.0"), ServerInfo::UPDATE_NONE);
    EXPECT_EQ(ServerInfo().needUpdate("0.1.0"), ServerInfo::UPDATE_MANDATORY);
    EXPECT_EQ(ServerInfo().needUpdate("1.2.0"), ServerInfo::UPDATE_OPTIONAL);
    // The offer is remembered beyond the temporary object that made it, so asking again with the
    // same version gives a different answer.
    EXPECT_EQ(ServerInfo().needUpdate("1.2.0"), ServerInfo::UPDATE_ALREADY_OFFERED);
}

TEST_F(Calls, AsksAndSentItems) {
    using Area = ServerAPI::Request;
    // Asks travel between Facebook ids, so the player is linked first.
    linkProfile();
    const auto receipt = ElementsAre(testing::Field(&RequestData::facebookId, "1"));
    EXPECT_THAT(rows([](auto done) { Area().askForEnergyFromFacebookIdsAsync(PRACTICE_FRIEND, done); }), receipt);
    EXPECT_THAT(rows([](auto done) { Area().askForBonusCardFromFacebookIdsAsync(PRACTICE_FRIEND, done); }), receipt);
    EXPECT_THAT(rows([](auto done) { Area().askForGateKeyFromFacebookIdsAsync("gate", PRACTICE_FRIEND, done); }),
                receipt);
    EXPECT_THAT(rows([](auto done) { Area().sendBonusCardToFacebookIdsAsync(PRACTICE_FRIEND, false, done); }), receipt);
    // With the flag set, the list ends in an extra row that is no receipt: its zvkId holds a
    // marker in place of a player.
    EXPECT_EQ(rows([](auto done) { Area().sendBonusCardToFacebookIdsAsync(PRACTICE_FRIEND, true, done); }).back().zvkId,
              "bonusCardDialog");

    // Of these three gifts only the last is expected in the list below. The refund and the gift
    // with an unknown spell must not come through as rows, nor keep the others from arriving.
    m_server->sendGift(m_account.zvkId, {"sent_refund_hc", 5, "", ""});
    m_server->sendGift(m_account.zvkId, {"sent_gift_magic", 1, "NoSuchSpell", ""});
    m_server->sendGift(m_account.zvkId, {"sent_gift_sc", 80, "", "Sorry"});
    // Within this minute the three asks above are answered, so each comes back as a sent item
    // ahead of the gift.
    m_game.skip(60);
    const auto ofType = [](RequestType type) { return testing::Field(&RequestData::type, type); };
    EXPECT_THAT(rows([](auto done) { Area().getAndRemoveSentItemsAsync(done); }),
                ElementsAre(ofType(RequestType::SentEnergy), ofType(RequestType::SentBonusCard),
                            ofType(RequestType::SentGateKey),
                            FieldsAre(RequestType::SentGiftSc, _, "", "", "", "Sorry", 80, _)));

    // Fulfilling and denying must both close an ask, so the same steps run once for each through a
    // member pointer.
    for (const auto close : {&Area::fulfillAsync, &Area::denyAsync}) {
        const vector<RequestData> asks = rows([](auto done) { Area().getActiveAskItemsAsync(done); });
        ASSERT_THAT(asks, ElementsAre(ofType(RequestType::AskEnergy)));
        EXPECT_THAT(await<Area::ErrorCode>([&](auto done) { (Area().*close)({asks[0].requestId}, done); }),
                    FieldsAre(REQUEST_OK));
        EXPECT_THAT((await<int, Area::ErrorCode>([](auto done) { Area().getAskCountAsync({}, done); })),
                    FieldsAre(0, REQUEST_OK));
        // A day later an energy ask is waiting again, which gives the second round one to close.
        m_game.skip(24 * 60 * 60);
    }
}

TEST_F(Calls, PicturesAreFetchedByTheirAddress) {
    const auto fetch = [&](const string& url) {
        return std::get<0>(await<Server::Response>(
            [&](auto done) { Server().makeRequestAsync(url, "", Server::Method::Fetch, done); }));
    };
    EXPECT_THAT(fetch(m_server->url() + "/portraits/1.png"), FieldsAre("a fox", Server::Status::Answered));
    EXPECT_THAT(fetch(m_server->url() + "/portraits/99.png"), FieldsAre("", Server::Status::Failed));
    // The key file exists, so the failure is due to the kind of address and not to a missing file.
    EXPECT_THAT(fetch("file://" + m_content.path("data/key.pem")), FieldsAre("", Server::Status::Failed));
    // An empty address is told apart from a failed fetch: no request is started, yet done is still
    // called.
    EXPECT_THAT(fetch(""), FieldsAre("", Server::Status::NotStarted));
}

TEST_F(Calls, AServerThatIsDownOrNotTheTrustedOneIsATransportFailure) {
    // A fresh object for each call, so no code can linger from the call before.
    const auto codeOfACall = [] {
        ServerInfo info;
        info.healthCheck();
        return info.getErrorCode();
    };
    m_server.reset();
    EXPECT_EQ(codeOfACall(), Error::Transport);
    // The asynchronous way has to report the same code as the synchronous one, and must still call
    // done with no server there.
    EXPECT_EQ(std::get<1>(await<TriggeredPopupConfig, int>([](auto done) { TriggeredPopup().getConfigAsync(done); })),
              Error::Transport);

    // This server answers on the same port but runs from another data folder. The call must fail
    // as if nobody were there, so a matching address is not enough.
    gameserver::Options impostor = m_content.options(m_port);
    impostor.dataFolder = m_content.path("impostor");
    m_server.emplace(impostor);
    EXPECT_EQ(codeOfACall(), Error::Transport);

    // With the right server back, the next call succeeds: earlier failures leave nothing behind
    // that blocks it.
    restartServer();
    EXPECT_EQ(codeOfACall(), Error::None);
}
