/*
 * Checks the records that live operations keep and the loose texts they are read from: analytics
 * events, started battles, reward bundles, and the setup and progress of timed events. Most tests
 * import a text or map with gaps and wrong types in it, then look at the fields or export it
 * again, so the expected values spell out how bad input is read. The analytics test instead sends
 * events through the running game and reads its file.
 */
#include "data/RewardRecordData.h"
#include "liveops/AnalyticsEvent.h"
#include "liveops/DynamicEventData.h"
#include "liveops/DynamicEventProgressData.h"
#include "liveops/KontagentData.h"
#include "liveops/KontagentManager.h"
#include "tests/liveops/LiveGame.h"

using engine::ValueMap;
using engine::ValueVector;
using testing::ElementsAre;

namespace {

using Analytics = LiveGame;

TEST_F(Analytics, BufferedEventsFollowOnceAndInOrder) {
    // Buffered before anything is sent, yet expected last: these events wait behind the ones sent
    // directly and keep their own order. Two sends follow, but each buffered event may appear
    // once.
    AnalyticsEvent("Invite_First").level(3).buffer();
    AnalyticsEvent("Invite_Second").with("A", 1).with("B", "b").buffer();
    KontagentManager::sendFbInviteEvent();
    // Marks the next invitation as coming from the energy offer, which adds the funnel event after
    // it.
    ZVApp::getKontagentManager()->setLastEvent(LastEventEnergyInvite);
    KontagentManager::sendFbInviteEvent();
    EXPECT_THAT(events("Invite"),
                ElementsAre("Invite_Sent||1|Social|Facebook||", "Invite_Sent||1|Social|Facebook||",
                            R"(Energy_FB_InviteFriendsSuccess|-1||Funnel|Energy||{"Zone_ID":"-1", "Battle_ID":")" +
                                player().getCurrentBattleId() + "\"}",
                            "Invite_First|3|||||", R"(Invite_Second||||||{"A":"1", "B":"b"})"));
}

TEST(StartedBattles, SurviveASaveAndIgnoreWhatIsNoList) {
    KontagentData first;
    // The repeated id is kept once, at its first place.
    for (const char* id : {"004002", "004001", "004002"})
        first.addBattleId(id);
    KontagentData second;
    EXPECT_TRUE(second.importData(first.exportData()));
    // A plain string is refused, and the list imported before it stays whole.
    EXPECT_FALSE(second.importData("004003"));
    EXPECT_THAT(second.getStartedBattles(), ElementsAre("004002", "004001"));
}

TEST(RewardBundles, ReadLooseTexts) {
    using enum RewardData::Type;
    // Unknown and empty pieces become Other, a missing number or text is tolerated, and what
    // follows a third colon is dropped, so "m:1:a:b" gives "a". The bar at the end adds nothing,
    // which leaves six entries.
    EXPECT_THAT(RewardBundle("gems:5:|w:0:||x:3:abc|m:1:a:b|s|", "id", true).entries,
                ElementsAre(RewardData(Gems, 5, ""), RewardData(Weapon, ""), RewardData(Other, ""),
                            RewardData(Other, 3, "abc"), RewardData(Magic, "a"), RewardData(Shield, "")));
}

using TimedEvents = LiveGame;

TEST_F(TimedEvents, AOneTimePrizePassesItsChanceToTheFiller) {
    // Two rewards have a chance of 0.25. A chance of 0 or one that is no number never wins, and
    // the share of the entry without a name goes to the filler.
    const ValueMap wave{{"rewards", ValueVector{"0.25,once", "0.25,often", "0,never", "abc,never", "0.1,"}},
                        {"filler_reward", "filler"},
                        {"opponents", ValueVector{"a,b,2,d", 7}}};
    DynamicEventData& event = *player().getDynamicEventData();
    ASSERT_TRUE(event.importData(
        ValueMap{{"banner", "path,frame,more"},
                 {"modes", ValueVector{ValueMap{{"waves", ValueVector{"no map", wave}}}}},
                 {"rewards_once", ValueMap{{"once", "g:5:"}, {"often", "g:1:"}}},
                 {"rewards_repeatable", ValueMap{{"often", "c:9:"}, {"filler", "c:1:"}, {"never", "c:2:"}}}}));
    EXPECT_EQ(event.getBannerImageFrame(), "frame");
    const std::vector<DynamicEventData::Wave> waves = event.getModes().at(0).waves;
    // A wave that is no map still takes its place in the list, so the next one is the second and
    // is named "2" by its position.
    EXPECT_TRUE(waves.at(0).getRandomReward().entries.empty());
    EXPECT_EQ(waves.at(1).name, "2");
    EXPECT_TRUE(waves[1].opponents.at(0).flag);
    EXPECT_EQ(waves[1].opponents.at(1).text1, "");

    RewardRecordData record;
    std::map<std::string, int> draws;
    // In 400 draws "often" is expected 400 * 0.25 = 100 times. "once" wins a single time and is
    // then recorded under mode 0, wave 1. From there its chance goes to the filler, which takes
    // all the remaining 399 draws that "often" does not.
    for (int draw = 0; draw < 400; ++draw)
        ++draws[waves[1].getRandomReward(&record).id];
    EXPECT_EQ(draws["once"], 1);
    EXPECT_TRUE(record.hasEventRewardBundleId("0_1_once"));
    EXPECT_NEAR(draws["often"], 100, 35);
    EXPECT_EQ(draws["filler"], 399 - draws["often"]);
}

TEST(TimedEventProgress, AdvancesWaveByWaveAndSurvivesASave) {
    DynamicEventProgressData progress;
    EXPECT_EQ(progress.exportData().asString(), ",-1,-1,,");
    EXPECT_FALSE(progress.completeWave(0));

    ASSERT_TRUE(progress.importData("label,0,2,0:2|0:9|4:|1:1|,3||5|"));
    // The second entry for mode 0 and the one without a number are dropped. Cleared nodes come
    // back sorted, with the empty piece read as 0.
    EXPECT_EQ(progress.exportData().asString(), "label,0,2,0:2|1:1|,0|3|5|");
    EXPECT_FALSE(progress.isWaveUnlocked(3));
    // Wave 3 opens once wave 2 is complete, which raises the entry for mode 0 from 2 to 3.
    progress.completeWave(1);
    progress.completeWave(2);
    EXPECT_TRUE(progress.isWaveUnlocked(3));
    EXPECT_FALSE(progress.setCurrentWave(1, false));
    EXPECT_FALSE(progress.setClearedNode(1));
    EXPECT_TRUE(progress.setCurrentWave(3, false));
    EXPECT_TRUE(progress.setClearedNode(1));
    // Of the cleared nodes just the new 1 is left; 0, 3 and 5 belonged to the wave before.
    EXPECT_EQ(progress.exportData().asString(), "label,0,3,0:3|1:1|,1|");

    // Choosing the current mode again changes nothing. A new mode starts without a current wave,
    // adds its own entry at 0 and keeps the progress of the others.
    EXPECT_FALSE(progress.setCurrentMode(0, false));
    EXPECT_TRUE(progress.setCurrentMode(2, false));
    EXPECT_EQ(progress.exportData().asString(), ",2,-1,0:3|1:1|2:0|,");
}

} // namespace
