/*
 * Checks the game's rules through the API: daily bonus, video offers, currency ledger,
 * leaderboards, zone scores, achievements and version checks. Each test makes its own players,
 * acts through small lambdas that call the server afresh, and compares the answers. Rules tied to
 * days are driven by moving the stepped clock from its start at noon. The ledger test also reads
 * the database, because the API's answer does not show how many rows were stored.
 */
#include "tests/gameserver/RunningServer.h"

#include <SQLiteCpp/Database.h>

using Rules = RunningServer;

TEST_F(Rules, TheDailyBonusIsClaimedOnceADayAndStartsOverAfterAMissedOne) {
    const Player player = guest();
    const auto status = [&] { return call(player, "DailyBonus.getDailyBonusStatus"); };
    const auto claim = [&] { return call(player, "DailyBonus.claimBonus"); };
    EXPECT_THAT(column(status()["guide"], "pick"), ElementsAre("0", "0", "2"));

    // Three rewards make a round, so the fourth day is day 0 again.
    for (const int day : {0, 1, 2, 0}) {
        EXPECT_EQ(status()["nextRewardDay"], day);
        EXPECT_EQ(status()["rewardOK"], true);
        const Json::Value prize = claim();
        EXPECT_EQ(prize["day"], day);
        EXPECT_EQ(prize["onTime"], true);
        if (day == 2) {
            // The amount follows the variation drawn: variation 0 gives 1 item, variation 1 gives
            // 2.
            EXPECT_EQ(prize["bonusPackage"][0]["itemAmount"], prize["rewardVariation"].asInt() + 1);
        }
        EXPECT_EQ(status()["rewardOK"], false);
        EXPECT_EQ(claim()["error"], 409);
        skipHours(24);
    }

    // The loop has already moved to the day after the last claim, so this skips one whole day. The
    // status still offers day 1; it is the claim that comes back as late and sends the series to
    // day 0.
    skipHours(24);
    EXPECT_EQ(status()["nextRewardDay"], 1);
    EXPECT_EQ(claim()["onTime"], false);
    // Another day is missed, but at day 0 that costs nothing and the claim counts as on time.
    skipHours(48);
    EXPECT_EQ(status()["nextRewardDay"], 0);
    EXPECT_EQ(claim()["onTime"], true) << "there was no series to lose";
}

TEST_F(Rules, VideoViewsRunOutAndComeBackTheNextDay) {
    const Player player = guest();
    const Json::Value offer = object({{"offerId", 2}});
    call(player, "ADInfo.setRewarded", offer);
    EXPECT_EQ(call(player, "ADInfo.getOffer", offer)["remaining"], 1);
    call(player, "ADInfo.setRewarded", offer);
    EXPECT_EQ(call(player, "ADInfo.getOffer", offer)["isAvailable"], false);
    EXPECT_EQ(call(guest(), "ADInfo.getOffer", offer)["isAvailable"], true);
    // Twelve hours from noon is midnight UTC. Views come back with the new day, not 24 hours after
    // they were used.
    skipHours(12);
    EXPECT_EQ(call(player, "ADInfo.getOffer", offer)["remaining"], 2);
}

TEST_F(Rules, ALedgerBatchSentTwiceCountsOnceUnderItsSender) {
    const Player sender = guest();
    Json::Value entry =
        object({{"transactionId", "77_1"}, {"zvkId", "77"}, {"amount", 5}, {"prevBalance", 0}, {"newBalance", 5}});
    for (const char* key : {"timestamp", "virtualCurrencyType", "transactionType", "source", "realCurrencyType",
                            "pricePaid", "receiptId"}) {
        entry[key] = "";
    }
    // A batch sent again must be answered as saved both times, though it is stored once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Json::Value answer =
            call(sender, "CurrencyTransaction.saveCurrencyTransaction", object({{"transactions", list({entry})}}));
        EXPECT_THAT(column(answer["results"], "saved"), ElementsAre("true"));
    }

    SQLite::Database database(m_content.path("data/server.db"));
    // group_concat would join two rows with a comma, so this text also proves there is one. The
    // sender comes from the account token, while 77 is merely what the entry claims.
    EXPECT_EQ(database.execAndGet("SELECT group_concat(sender || ':' || claimed_player) FROM ledger").getString(),
              sender.zvkId + ":77");
}

TEST_F(Rules, LeaderboardsKeepTheBestScoreAndSumTheFloors) {
    const Player ann = socialPlayer("Ann");
    const Player bob = guest();
    // Takes the arguments by value and adds the board and the floor to the copy.
    const auto on = [](const char* floor, Json::Value args) {
        args["leaderboardName"] = "keep";
        args["leaderboardIndex"] = floor;
        return args;
    };
    const auto save = [&](const Player& player, const char* floor, int score, bool onlyIfHigher = true) {
        return call(player, "Leaderboards.saveScore",
                    on(floor, object({{"score", score}, {"onlyIfHigher", onlyIfHigher}})))["saved"];
    };
    const auto top = [&](const char* floor, int count) {
        return column(call("Leaderboards.getTopRanks", on(floor, object({{"targetRange", count}})))["ranks"], "score");
    };
    const auto around = [&](const Player& player, int higher, int lower) {
        const Json::Value range =
            object({{"zvkId", player.zvkId}, {"targetRangeHigher", higher}, {"targetRangeLower", lower}});
        return column(call("Leaderboards.getAdjacentRanks", on("cumulative", range))["ranks"], "rank");
    };

    EXPECT_EQ(save(ann, "0", 400), true);
    EXPECT_EQ(save(ann, "0", 350), false);
    save(ann, "2", 100);
    save(bob, "0", 900);
    // With onlyIfHigher off, a lower score replaces the better one: Bob falls from 900 to 700.
    EXPECT_EQ(save(bob, "0", 700, false), true);

    EXPECT_THAT(top("0", 9), ElementsAre("700", "400", "300"));
    EXPECT_THAT(top("2", 9), ElementsAre("100"));
    // Sums over the floors: Bob has 700, and Ann 400 + 100 = 500. The 600 between them, like the
    // 300 on floor 0, belongs to neither, which makes Ann third.
    EXPECT_THAT(top("cumulative", 2), ElementsAre("700", "600"));
    // One place above Ann and up to 13 below: rank 2 and her own 3, as nobody follows.
    EXPECT_THAT(around(ann, 1, 13), ElementsAre("2", "3"));
    EXPECT_THAT(around(bob, 3, 1), ElementsAre("1", "2"));
    // A player without a score is listed with rank 0, after the last ranked one.
    EXPECT_THAT(around(guest(), 1, 13), ElementsAre("3", "0"));

    const Json::Value friends = object({{"facebookIds", list({"", ann.facebookId, PRACTICE_FRIEND})}});
    EXPECT_THAT(column(call("Leaderboards.getRanksForFacebookIds", on("0", friends))["ranks"], "fbId"),
                ElementsAre(ann.facebookId, PRACTICE_FRIEND));
}

TEST_F(Rules, ZoneRanksHoldTheCallerAndTheListedFriendsAtTheirBest) {
    const Player ann = socialPlayer("Ann");
    const auto save = [&](const Player& player, int points, int stars) {
        call(player, "Zone.saveScore", object({{"zoneId", "4"}, {"points", points}, {"starCount", stars}}));
    };
    const auto ranks = [&](const char* zone) {
        return call(ann, "Zone.getRankedScoresForFacebookIds",
                    object({{"zoneId", zone}, {"facebookIds", list({PRACTICE_FRIEND})}}))["scoreData"];
    };
    save(ann, 500, 1);
    // Points and stars are kept separately, so this worse run still raises the stars: 500 points
    // with 3 stars.
    save(ann, 90, 3);
    // The highest score in the zone, but from a player Ann did not list, so it must not appear.
    save(socialPlayer("Stranger"), 999, 3);

    EXPECT_THAT(column(ranks("4"), "points"), ElementsAre("500", "140"));
    EXPECT_THAT(column(ranks("4"), "stars"), ElementsAre("3", "2"));
    // Nobody has played zone 5, and the practice friend has no score there either.
    EXPECT_THAT(column(ranks("5"), "points"), IsEmpty());
}

TEST_F(Rules, AchievementProgressNeverFalls) {
    const Player player = guest();
    const auto item = [](int count, int complete) {
        return object({{"id", "Hoarder"}, {"count", count}, {"complete", complete}});
    };
    // Within one batch, each field keeps its highest value: count 50 from the first item, complete
    // 1 from the second.
    call(player, "Achievement.update", object({{"achievements", list({item(50, 0), item(49, 1), item(3, 0)})}}));
    EXPECT_EQ(call(player, "Achievement.getAll")["achievements"],
              list({object({{"id", "Hoarder"}, {"count", 50}, {"complete", 1}, {"rewarded", 0}})}));
}

TEST_F(Rules, VersionsAreComparedByNumber) {
    // Compared as text, 1.10.0 would come before 1.9.0. A version with two parts must work too.
    // Result 1 is the one that comes without an offer.
    for (const auto& [version, result] : {std::pair{"0.9.9", 3}, {"1.9.0", 2}, {"1.10.0", 1}, {"2.0", 1}}) {
        const Json::Value answer = call("ServerInfo.needUpdate", object({{"version", version}}));
        EXPECT_EQ(answer["result"], result) << version;
        EXPECT_EQ(answer.isMember("offered"), result != 1) << version;
    }
}
