/*
 * Follows a request between friends through its life: one player asks for a gate key, the friend
 * lists the ask and fulfils it, and the asker collects the item. Lists are read back after each
 * step, since the helper that fulfils an ask returns nothing and a refusal shows only as an item
 * that never arrives. The practice friend, an account run by the server, also asks and answers, so
 * its ask turns up in linked players' lists.
 */
#include "tests/gameserver/RunningServer.h"

class Requests : public RunningServer {
protected:
    // Names the friend twice and adds an unknown id; one receipt for the friend is all that may
    // come back.
    Json::Value askForKey(const Player& player, const std::string& friendId) {
        return call(
            player, "Request.askForGateKeyFromFacebookIds",
            object({{"gateId", "gate_forest_0"}, {"facebookIds", list({friendId, friendId, "nobody"})}}))["requests"];
    }
    Json::Value asksOf(const Player& player) { return call(player, "Request.getActiveAskItems")["requests"]; }
    // Collecting also removes, so a second call finds nothing unless another item has arrived.
    Json::Value takeItems(const Player& player) { return call(player, "Request.getAndRemoveSentItems")["sent"]; }
    void fulfill(const Player& player, const Json::Value& id) {
        call(player, "Request.fulfill", object({{"requestIds", list({id})}}));
    }
};

TEST_F(Requests, OnlyItsRecipientAnswersAnAskAndTheItemArrivesOnce) {
    const Player ann = socialPlayer("Ann");
    const Player bob = socialPlayer("Bob");
    const Json::Value receipts = askForKey(ann, bob.facebookId);
    ASSERT_THAT(column(receipts, "fbId"), ElementsAre(bob.facebookId));
    // Asking again while the first ask is open returns the same receipt, not a second ask.
    EXPECT_EQ(askForKey(ann, bob.facebookId), receipts);
    EXPECT_THAT(column(asksOf(bob), "fbId"), ElementsAre(ann.facebookId, PRACTICE_FRIEND));

    // Ann sent this ask, so her own attempt to fulfil it must have no effect.
    fulfill(ann, receipts[0]["reqId"]);
    EXPECT_THAT(column(takeItems(ann), "type"), IsEmpty());

    fulfill(bob, receipts[0]["reqId"]);
    // The repeat must not produce a second item.
    fulfill(bob, receipts[0]["reqId"]);
    EXPECT_THAT(column(asksOf(bob), "fbId"), ElementsAre(PRACTICE_FRIEND));
    const Json::Value items = takeItems(ann);
    ASSERT_THAT(column(items, "type"), ElementsAre("sent_gate_key"));
    EXPECT_EQ(items[0]["fbId"], bob.facebookId);
    EXPECT_GT(items[0]["expTime"].asInt64(), NOON);
    EXPECT_THAT(column(takeItems(ann), "type"), IsEmpty());
}

TEST_F(Requests, AnExpiredAskCannotBeAnswered) {
    const Player ann = socialPlayer("Ann");
    const Player bob = socialPlayer("Bob");
    const Json::Value id = askForKey(ann, bob.facebookId)[0]["reqId"];
    // After 72 hours the ask has expired: it is gone from Bob's list, and its id no longer works.
    skipHours(3 * 24);
    fulfill(bob, id);
    EXPECT_THAT(column(takeItems(ann), "type"), IsEmpty());
    EXPECT_THAT(column(asksOf(bob), "fbId"), ElementsAre(PRACTICE_FRIEND));
}

TEST_F(Requests, PracticeFriendsAnswerAfterAWhileAndAskOnceADay) {
    const Player ann = socialPlayer("Ann");
    askForKey(ann, PRACTICE_FRIEND);
    EXPECT_THAT(column(takeItems(ann), "type"), IsEmpty());
    // The answer is not there at once but is by twenty seconds later.
    sys::Clock::advance(std::chrono::seconds(20));
    EXPECT_THAT(column(takeItems(ann), "type"), ElementsAre("sent_gate_key"));

    fulfill(ann, asksOf(ann)[0]["reqId"]);
    EXPECT_THAT(column(asksOf(ann), "type"), IsEmpty());
    skipHours(24);
    EXPECT_THAT(column(asksOf(ann), "type"), ElementsAre("ask_energy"));
    // Yesterday's ask was left unanswered, yet there is still one and not two: they do not pile
    // up.
    skipHours(24);
    EXPECT_THAT(column(asksOf(ann), "type"), ElementsAre("ask_energy"));
    // A guest without a linked profile gets no practice asks.
    EXPECT_THAT(column(asksOf(guest()), "type"), IsEmpty());
}
