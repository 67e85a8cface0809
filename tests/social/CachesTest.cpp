/*
 * Checks the caches that Request keeps on disk: cool-downs for asking and sending, received items,
 * and the keys held for each gate. The tests write records straight into a cache, let Request
 * clean, merge or spend them, and read the result back. Expiry times are set relative to now(), so
 * each case sits a known number of seconds from its limit.
 */
#include "account/AccountSystem.h"
#include "engine/io/FileUtils.h"
#include "server/ServerAPI.h"
#include "social/GateKeys.h"
#include "system/Clock.h"
#include "tests/social/SocialGame.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using Caches = SocialGame;

int now() {
    return static_cast<int>(sys::Clock::unixSeconds());
}

std::vector<std::string> idsIn(const char* cache) {
    std::vector<std::string> ids;
    for (const RequestData& record : Request::readExpirationCache(cache)) {
        ids.push_back(record.facebookId);
    }
    return ids;
}

TEST_F(Caches, CoolDownsEndOnTheirSecondAndTheDialogMarkerIsAFriendLikeAnyOther) {
    Request::writeToExpirationCache(Request::ENERGY_ASK_CACHE, {{.facebookId = "gone", .expirationTime = now() - 1},
                                                                {.facebookId = "ends now", .expirationTime = now()},
                                                                {.facebookId = "waits", .expirationTime = now() + 60}});
    // Constructing a Request is what cleans the ask cache. It drops a record whose second has
    // passed and keeps one that expires in the current second.
    Request();
    EXPECT_THAT(idsIn(Request::ENERGY_ASK_CACHE), UnorderedElementsAre("ends now", "waits"));
    Request::Ids asked{"gone", "ends now", "waits", "new"};
    // Takes out of the list each id that still has a record in the cache and leaves the rest in
    // their order. "gone" may be asked again because its record was cleaned away above.
    Request::removeInvalidIdsForEnergyAsking(&asked);
    EXPECT_THAT(asked, ElementsAre("gone", "new"));

    // The account id is the key when there is one; the sent cache is never cleaned.
    Request::writeToExpirationCache(
        Request::BONUS_CARD_SENT_CACHE,
        {{.zvkId = ServerAPI::Request::BONUS_CARD_DIALOG, .facebookId = "f", .expirationTime = now()},
         {.facebookId = "old", .expirationTime = now() - 60}});
    Request();
    // idsIn() reads facebookId, yet the first record comes back as the dialog marker and not as
    // "f", since its zvkId took precedence when it was written. "old" had no zvkId and keeps its
    // own id.
    EXPECT_THAT(idsIn(Request::BONUS_CARD_SENT_CACHE),
                UnorderedElementsAre(ServerAPI::Request::BONUS_CARD_DIALOG, "old"));
    EXPECT_TRUE(Request::shouldDialogOpen());
    // The marker decides whether the dialog may open: at its expiry second it may, as above, and
    // with one second left it may not.
    Request::writeToExpirationCache(Request::BONUS_CARD_SENT_CACHE,
                                    {{.zvkId = ServerAPI::Request::BONUS_CARD_DIALOG, .expirationTime = now() + 1}});
    EXPECT_FALSE(Request::shouldDialogOpen());
}

TEST_F(Caches, ReceivedItemsKeepTheFirstOfAnIdAndGiveUpTheCardsThatExpireFirst) {
    const auto card = [](const char* id, int seconds) {
        return RequestData{.requestId = id, .expirationTime = now() + seconds};
    };
    // The second "a" is dropped, which leaves cards expiring in 100, 50 and 200 seconds. Using two
    // takes "b" and then "a", so "c" stays. Had both been kept, the ten-second "a" and "b" would
    // have gone and an "a" would remain. The gift expires before the cards left but is not a card,
    // so it is passed over with its amount intact.
    Request::writeReceivedItemsCache(
        {card("a", 100),
         card("b", 50),
         card("a", 10),
         card("c", 200),
         {.type = RequestType::SentGiftSc, .requestId = "gift", .amount = 7, .expirationTime = now() + 20}});
    Request::bonusCardsUsed(2);
    std::vector<std::pair<std::string, int>> left;
    for (const RequestData& item : Request::getReceivedItems()) {
        left.emplace_back(item.requestId, item.amount);
    }
    EXPECT_THAT(left,
                UnorderedElementsAre(std::pair<std::string, int>("c", 0), std::pair<std::string, int>("gift", 7)));
}

TEST_F(Caches, GateKeysAreSortedOnceEachAndNothingIsWrittenWithoutThem) {
    const std::string gateKeys = AccountSystem::getWritablePath() + Request::GATE_KEY_CACHE;
    // No key has been received yet, so the call must not even create the cache file.
    Request::moveSentGateKeysToCache("gate_water_0");
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(gateKeys));

    Request::insertStoredGateKeysToCache("gate_forest_0", {"c"});
    // Merges with the "c" stored before: the repeated "b" counts once, and the ids come back
    // sorted whatever order they arrived in.
    Request::insertStoredGateKeysToCache("gate_forest_0", {"b", "a", "b"});
    EXPECT_THAT(Request::getFacebookIdsForSentGateKeys("gate_forest_0"), ElementsAre("a", "b", "c"));

    Request::writeReceivedItemsCache(
        {{.type = RequestType::SentGateKey, .requestId = "k1", .facebookId = "d", .expirationTime = now() + 60},
         {.type = RequestType::SentEnergy, .requestId = "e1", .facebookId = "d", .expirationTime = now() + 60}});
    // Moves the sender of a received key to the gate named here and takes that item out of the
    // received ones. The energy from the same friend is no key and stays behind.
    Request::moveSentGateKeysToCache("gate_forest_0");
    EXPECT_THAT(Request::getFacebookIdsForSentGateKeys("gate_forest_0"), ElementsAre("a", "b", "c", "d"));
    ASSERT_EQ(Request::getReceivedItems().size(), 1u);
    EXPECT_EQ(Request::getReceivedItems().front().requestId, "e1");

    // A gate id that is not known, the empty one included, gives -1.
    for (const auto& [gate, id] : std::vector<std::pair<std::string, int>>{
             {"gate_forest_0", 0}, {"gate_water_0", 1}, {"gate_fire_0", 2}, {"gate_fire_1", -1}, {"", -1}}) {
        EXPECT_EQ(GateKeys::getIdForGateKey(gate), id) << gate;
    }
}

} // namespace
