/*
 * Checks what a zone visit leaves with the player: rewards that gather in the session and are paid
 * out or queued, the ids and spells tied to zones, and star goals judged from recorded battles.
 * The tests share a fixture that puts the player in zone 5 and reaches the rest through player().
 * Rewards enter by the accrue calls, then either liquidateAll() turns them into balances or the
 * queue hands them out one by one. A restart in the two reward tests shows what has reached the
 * save.
 */
#include "tests/support/SmallWorld.h"

#include "battle/combatant/AggregateBattleStats.h"
#include "data/PlayerInventory.h"
#include "map/session/StarData.h"
#include "map/session/UniqueIdCache.h"
#include "map/session/ZoneSessionData.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using ZoneSession::RewardSource;

namespace {

class ZoneRewards : public SmallWorldWithPlayer {
protected:
    ZoneRewards() { player().setCurrentZone(5); }

    // Asks the player for the session on each call, so a test that goes on after restart() holds
    // no reference from before it.
    static ZoneSessionData& session() { return *player().getZoneSessionData(); }

    // Drains the queue and returns its entries in the order they came out, each as its type's key
    // followed by its value: a gold treasure of 1 reads "g1". An empty queue gives an empty list.
    static std::vector<std::string> takeQueue() {
        std::vector<std::string> taken;
        ZoneSession::RewardType type{};
        for (Value value; session().getNextQueuedReward(type, value);) {
            taken.push_back(ZoneSessionData::rewardTypeToKey(type) + value.asString());
        }
        return taken;
    }
};

// No save is called between the payout and the restart, so liquidateAll() has to store the result
// itself.
TEST_F(ZoneRewards, TheScoreIsPaidOutOnceEvenIfTheGameStopsRightAfter) {
    EXPECT_EQ(session().accrueTurnBonus(4), 8);
    EXPECT_EQ(session().accrueTurnBonus(9), 0);
    EXPECT_EQ(session().accrueHandBonus({{PokerHand::Flush, 2}, {PokerHand::OnePair, 5}}), 14);
    session().accrueMonsterDrop(5, RewardSource::Battle);
    session().accrueGoldTreasure(1, RewardSource::Battle);
    session().accrueBronzeTreasure(3, RewardSource::Battle);
    session().accrueGems(2, RewardSource::Battle);
    session().accrueZoneFullCompletion();
    session().accrueItemUnlocks("Weapon1", RewardSource::Battle);
    player().setPrizes({{{DailyBonusItemType::SoftCurrency, "sc", 1000}}});
    player().setPrizeWon(0);
    EXPECT_EQ(session().updateScoreSegments(), 36);
    // The subtotal is 137 without the 36 from updateScoreSegments(). The balance after the payout
    // holds both and the prize's 1000, 1173 in all.
    EXPECT_EQ(session().scoreSubtotal, 5 + 8 + 14 + 100 + 10);

    session().liquidateAll();
    restart();
    EXPECT_EQ(player().getActualSoftCurrency(), 137 + 36 + 1000);
    EXPECT_EQ(player().getActualHardCurrency(), 2 + 4);
    EXPECT_TRUE(player().getItemInventory()->getIsItemOwned("Weapon1"));
    // Neither session data nor a prize may outlive the payout, or the restarted game could pay
    // them a second time.
    EXPECT_FALSE(session().hasTempData() || player().hasValidPrize());
}

// The gems won in battle and Bag1 are accrued too, but are not expected in the queue.
TEST_F(ZoneRewards, ChestsAndUnlocksAreQueuedAndASaveSortsTheQueue) {
    session().accrueGoldTreasure(1, RewardSource::Chest);
    session().accrueGoldTreasure(1, RewardSource::Chest);
    session().accrueGems(9, RewardSource::Battle);
    session().accrueRefillCoin(2, RewardSource::Chest);
    session().accrueItemUnlocks({"Bag1", "ShopKey", "Shield0"}, RewardSource::Battle);
    // The save holds a sorted queue in which the two equal "g1" entries are one, while the live
    // queue keeps the order of accrual and both entries. Draining the live queue does not touch
    // the save, so the restart brings the saved entries back.
    player().saveDataLocal();
    EXPECT_THAT(takeQueue(), ElementsAre("g1", "g1", "R3", "KShopKey", "SShield0"));
    // Read after the queue has been drained, so the 7 is not a count of entries still waiting.
    EXPECT_EQ(session().getTotalNewRewardQueueCount(), 2 + 2 + 3);
    restart();
    EXPECT_THAT(takeQueue(), ElementsAre("KShopKey", "R3", "SShield0", "g1"));
}

TEST_F(ZoneRewards, TheIdCacheKnowsEachZonesSecretsAndGrantsPastSpells) {
    // The highest zone is set before update(), which works from it: zone 5 then has its unlocks
    // and its spell is granted, while zone 6 can be looked up but has none.
    player().setHighestZoneCompleted(5);
    player().getIdCache()->update();
    UniqueIdCache::Data zone;
    // Both lookups fill the same variable, so each is asserted before its fields are read.
    ASSERT_TRUE(player().getIdCache()->getZoneId(5, zone));
    EXPECT_EQ(std::tuple(zone.uid(), zone.magic(), zone.unlocks()), std::tuple("0000005", "Deep Sleep", true));
    ASSERT_TRUE(player().getIdCache()->getZoneId(6, zone));
    EXPECT_EQ(std::tuple(zone.golden(), zone.unlocks()), std::tuple("0000006002", false));
    EXPECT_EQ(player().getIdCache()->addZoneId(8), "");
    EXPECT_TRUE(player().getSpellInventory()->getUnlockedStatusForSpell("Deep Sleep"));
    EXPECT_FALSE(player().getSpellInventory()->getUnlockedStatusForSpell("Jewel"));
}

TEST_F(ZoneRewards, StarGoalsAreJudgedOverTheZonesBattles) {
    // The two battles differ so that "once" and "all" part ways: damage taken is 0, then 30, so a
    // goal of no damage is met once but not in all. The import takes the array under "battles",
    // not the object around it.
    player().getAggregateBattleStats()->importData(json(R"({"battles": [
        {"weapon": "Weapon0", "magic": ",Spark,,", "pokerHands": {"flush": 2, "fullHouse": 1},
         "dataMap": {"t_turns": 4, "t_user_turns": 2, "t_dmg_in": 0, "e_hp": 100, "m_shield_pct_out": 100},
         "battleStatData": ["E_R1T1_8", "E_R1T3_8"]},
        {"weapon": "Weapon1", "shield": "Shield0", "pokerHands": {"onePair": 3},
         "dataMap": {"t_turns": 9, "t_user_turns": 5, "t_dmg_in": 30, "e_hp": 70}, "battleStatData": ["e_R1T2_2"]}]})")
                                                       .get("battles"));

    // Rows with 3 battles ask for one that has no record, which fails goals that two battles meet,
    // such as 100 and 70 health against at least 70. The average of 4 and 9 turns is 6.5, above 6
    // but within 7, while the same limit of 7 on each battle fails at the 9. Flushes alone reach 2
    // of the 3 hands asked for; the full house makes up the third.
    const struct {
        const char* criteria;
        const char* subCriteria;
        const char* repetition;
        const char* rest;
        bool met;
        int battlesInZone = 2;
    } goals[] = {
        {"health", "affected", "once", R"("exprOp": "eq", "count": 0)", true},
        {"health", "affected", "all", R"("exprOp": "eq", "count": 0)", false},
        {"health", "remaining", "all", R"("exprOp": "gte", "count": 70)", true},
        {"health", "remaining", "all", R"("exprOp": "gte", "count": 70)", false, 3},
        {"pokerHand", "usage", "once", R"("range": ["flush"], "rangeOp": "or", "exprOp": "gte", "count": 3)", false},
        {"pokerHand", "usage", "once",
         R"("range": ["flush", "fullHouse"], "rangeOp": "or", "exprOp": "gte", "count": 3)", true},
        {"pokerHand", "usage", "all", R"("range": ["flush"], "rangeOp": "or", "exprOp": "lt", "count": 1)", true},
        {"pokerHand", "usage", "once", R"("range": ["onePair", "twoPair"], "rangeOp": "and")", true},
        {"pokerHand", "usage", "all", R"("range": ["onePair"], "rangeOp": "not")", false},
        {"weapon", "", "", R"("customRuleset": "noRepeat")", true},
        {"weapon", "", "", R"("customRuleset": "noRepeat")", false, 3},
        {"weapon", "equipType", "once", R"("range": ["blade"], "rangeOp": "and")", true},
        {"weapon", "equipType", "all", R"("range": ["blade"], "rangeOp": "and")", false},
        {"shield", "equipId", "all", R"("range": ["Shield0"], "rangeOp": "and")", true},
        {"shield", "equipId", "all", R"("range": ["Shield0"], "rangeOp": "and")", false, 3},
        {"shield", "dealt", "once", R"("customRuleset": "percentage", "exprOp": "gte", "count": 100)", true},
        {"magic", "usage", "once", R"("range": ["Spark"], "rangeOp": "or")", true},
        {"magic", "usage", "all", R"("rangeOp": "and")", false},
        {"effect", "usage", "all", R"("range": ["Poison"], "rangeOp": "or", "execution": "combat")", true},
        {"effect", "usage", "all", R"("range": ["Poison"], "rangeOp": "or", "execution": "outOfCombat")", false},
        {"effect", "usage", "once", R"("range": ["Burn"], "rangeOp": "or")", false},
        {"effect", "affected", "all", R"("range": ["Burn"], "rangeOp": "not")", false},
        {"effect", "affected", "all", R"("range": ["Bleed"], "rangeOp": "not")", true},
        {"efficiency", "turns", "all", R"("scope": "zone", "customRuleset": "average", "exprOp": "lte", "count": 6)",
         false},
        {"efficiency", "turns", "all", R"("scope": "zone", "customRuleset": "average", "exprOp": "lte", "count": 7)",
         true},
        {"efficiency", "turns", "all", R"("exprOp": "lte", "count": 7)", false},
        {"refillChip", "usage", "", R"("exprOp": "eq", "count": 0)", true},
        {"score", "usage", "once", R"("exprOp": "gte", "count": 0)", false},
    };
    for (const auto& goal : goals) {
        // The row's text has no braces of its own, so they are added before parsing. The three
        // keys every goal shares are set afterwards.
        ValueMap definition = json(std::string("{") + goal.rest + "}");
        definition["criteria"] = goal.criteria;
        definition["subCriteria"] = goal.subCriteria;
        definition["repetition"] = goal.repetition;
        // Set for every row, since a 3 would otherwise carry over to the rows after it.
        player().setMaxBattles(goal.battlesInZone);
        EXPECT_EQ(StarData(definition, "z50", false).validate(), goal.met)
            << goal.criteria << ' ' << goal.subCriteria << ' ' << goal.repetition << ' ' << goal.rest;
        // With the last argument true, validate() holds for every row, even those whose goal the
        // battles do not meet.
        EXPECT_TRUE(StarData(definition, "z50", true).validate());
    }
}

} // namespace
