/*
 * Posts achievement progress through SocialServices and reads back what the server then holds. The
 * fixture loads the achievement data first and gives it half a second, and onServer() waits as
 * long again before it fetches, so pending updates have time to arrive before a test compares.
 */
#include "social/SocialServices.h"
#include "tests/social/SocialGame.h"

#include <map>

namespace {

class Achievements : public SocialGame {
protected:
    Achievements() {
        m_services.loadAchievementData();
        m_game.wait(0.5);
    }

    std::map<std::string, SocialServices::Item> onServer() {
        m_game.wait(0.5);
        std::map<std::string, SocialServices::Item> items;
        for (const SocialServices::Item& item : ServerAPI::Achievement().getAll()) {
            items[item.id] = item;
        }
        return items;
    }

    SocialServices& m_services = *SocialServices::getInstance();
};

TEST_F(Achievements, UnlocksOutlastAFailedUpdateAndOneUnderWay) {
    m_game.run("offline");
    m_services.postAchievement(AchievementId::HighFive);
    m_services.saveAchievementData();
    m_game.wait(0.5);

    m_game.run("online");
    m_services.saveAchievementData();
    // Unlocked while the save begun on the line above may still be running, so the second save has
    // to carry it.
    m_services.postAchievement(AchievementId::ByAPixel);
    EXPECT_TRUE(onServer()["HighFive"].complete);
    m_services.saveAchievementData();
    EXPECT_TRUE(onServer()["ByAPixel"].complete);
}

TEST_F(Achievements, EveryBonusCardCounts) {
    for (int card = 0; card < 3; ++card) {
        m_services.incrementBonusCards();
    }
    EXPECT_TRUE(onServer()["BonusCard1"].complete);
    EXPECT_EQ(onServer()["BonusCard20"].count, 3);
    EXPECT_FALSE(onServer()["BonusCard20"].complete);
}

TEST_F(Achievements, StarsCountTowardTheirAchievements) {
    PlayerData& player = *ZVApp::playerData();
    // Eight zones of three goals give 24 different ids, z30 to z102, so the repeated z30 must
    // leave the count at 24.
    for (int zone = 3; zone < 11; ++zone) {
        for (int goal = 0; goal < 3; ++goal)
            player.addCompletedStarId("z" + std::to_string(zone) + std::to_string(goal));
    }
    EXPECT_FALSE(player.addCompletedStarId("z30")) << "a goal met again";
    m_services.updateStars(false);
    EXPECT_TRUE(onServer()["24Stars"].complete);
    EXPECT_EQ(onServer()["52Stars"].count, 24);
}

} // namespace
