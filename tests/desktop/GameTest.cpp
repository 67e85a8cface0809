#include "data/PlayerData.h"
#include "desktop/Host.h"
#include "drive/Arena.h"
#include "drive/Gallery.h"
#include "drive/Session.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "social/SocialServices.h"
#include "system/Clock.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

using drive::Profile;
using drive::Session;

TEST(DrivenGame, AReadyMadeProfileAndTheClockGoOnAfterARestart) {
    constexpr std::time_t START = 1'800'000'000;
    const TemporaryFolder folder;
    playOnce({.profile = Profile::Early, .dataFolder = folder.path(), .startTime = START}, [](Session& game) {
        EXPECT_FALSE(ZVApp::playerData()->inTutorial());
        ZVApp::playerData()->addSoftCurrency(90'000);
        ZVApp::playerData()->saveDataLocal();
        game.skip(5000);
    });
    playOnce({.profile = Profile::Early, .dataFolder = folder.path()}, [](Session&) {
        EXPECT_GT(ZVApp::playerData()->getActualSoftCurrency(), 90'000);
        EXPECT_NEAR(sys::Clock::unixSeconds() - START, 5000, 60);
    });
}

TEST(DrivenGame, TheReminderComesOnlyToAPlayerWhoStaysAway) {
    constexpr int DAY = 24 * 60 * 60;
    Session game({.profile = Profile::Early});
    game.boot();
    game.background();
    game.skip(DAY);
    game.foreground();
    game.skip(2 * DAY);
    EXPECT_THAT(game.notifications(), testing::IsEmpty());

    game.background();
    game.skip(2 * DAY);
    EXPECT_THAT(game.notifications(), testing::Contains(testing::HasSubstr("Monsters are taking over")));
}

// Closing the game sets the reminders for the energy of that moment. A battle's energy comes back at the next start,
// and the player spends it again a minute later: the full-energy reminder of the last close must not go off, while the
// counter still runs, for a minute that is no longer the one it was set for.
TEST(DrivenGame, TheFullEnergyReminderFollowsTheEnergyOfThisRunNotTheLastClose) {
    constexpr int REFILL = PlayerData::ENERGY_REFILL_SECONDS;
    constexpr const char* FULL = "fully energized";
    const TemporaryFolder folder;
    playOnce({.profile = Profile::Early, .dataFolder = folder.path()}, [](Session& game) {
        ZVApp::playerData()->consumeEnergyCount(1);
        game.background();
    });
    playOnce({.profile = Profile::Early, .dataFolder = folder.path()}, [REFILL, FULL](Session& game) {
        PlayerData& player = *ZVApp::playerData();
        player.addEnergyCount(PlayerData::MAX_ENERGY);
        game.skip(60);
        player.consumeEnergyCount(1);
        game.skip(REFILL - 30);
        EXPECT_THAT(game.notifications(), testing::Not(testing::Contains(testing::HasSubstr(FULL))))
            << "a reminder with energy " << player.getEnergyCount();

        game.background();
        game.skip(20);
        EXPECT_THAT(game.notifications(), testing::Not(testing::Contains(testing::HasSubstr(FULL))));
        game.skip(20);
        EXPECT_THAT(game.notifications(), testing::ElementsAre(testing::HasSubstr(FULL)));
    });
}

constexpr const char* EXIT_QUESTION = "Would you like to exit?";

TEST(DrivenGame, ClosingTheWindowOnTheMapQuitsAtOnce) {
    Session game({.profile = Profile::Early});
    game.boot();
    game.host().closeWindow();
    game.wait(0.5);
    EXPECT_TRUE(game.host().hasQuit());
    EXPECT_FALSE(game.sees(EXIT_QUESTION));
}

TEST(DrivenGame, ClosingTheWindowInAFightAsksFirstAndASecondCloseQuits) {
    Session game({.profile = Profile::Middle});
    game.boot();
    drive::startBattle(game, {.monster = drive::contentIds("characters").front()});
    game.host().closeWindow();
    game.until(EXIT_QUESTION);
    game.wait(1);
    EXPECT_FALSE(game.host().hasQuit());
    game.tap("Cancel");
    EXPECT_FALSE(game.sees(EXIT_QUESTION));
    EXPECT_TRUE(ZVApp::layerManager()->isTopLayer(ZVLayerType::Battle));
    EXPECT_FALSE(game.host().hasQuit());

    game.host().closeWindow();
    game.until(EXIT_QUESTION);
    game.host().closeWindow();
    EXPECT_TRUE(game.host().hasQuit());
}

// The map signs in to the achievements by itself once a run: with no profile chosen yet that must pass without a word,
// at the first start and at every start after the player has said no to the chooser, which only ACHIEVEMENTS opens.
TEST(DrivenGame, OnlyTheAchievementsButtonOffersTheProfileChooser) {
    const TemporaryFolder folder;
    for (int start = 1; start <= 2; ++start) {
        playOnce({.profile = Profile::Early, .dataFolder = folder.path()}, [start](Session& game) {
            SocialServices& services = *SocialServices::getInstance();
            game.until([&services] { return !services.getFirstLoginAttempt(); }, "the map's own sign-in");
            game.wait(2);
            EXPECT_FALSE(game.sees("New profile")) << "start " << start;
            EXPECT_FALSE(services.isLoggedIn());
            drive::showPopup(game, Popup::Type::Settings);
            game.tap("iconGooglePlayGames");
            game.until("New profile");
            game.tap("CANCEL");
            game.untilGone("New profile");
            EXPECT_FALSE(services.isLoggedIn());
        });
    }
}

namespace {

engine::Rect onScreen(const engine::Node& node) {
    const engine::Vec2 low = node.convertToWorldSpace({});
    const engine::Vec2 high = node.convertToWorldSpace({node.getContentSize().width, node.getContentSize().height});
    return {low, engine::Size(high - low)};
}

} // namespace

// The store's card comes over the game's own "One Moment" notice, which waits for its answer: one card in sight, with
// no edge of the notice peeking out beside it.
TEST(DrivenGame, ThePretendStoresCardCoversTheNoticeThatWaitsForItWhole) {
    Session game({.profile = Profile::Early});
    game.boot();
    game.tap("m_shopButton");
    game.tap("Specials");
    game.tap("$9.99");
    game.until("CHECKOUT");
    game.wait(1);
    const engine::Node* notice = game.find("alertPanel");
    const engine::Node* ribbon = game.find("CHECKOUT")->getParent();
    ASSERT_NE(notice, nullptr);
    const engine::Rect card = onScreen(*ribbon->getParent());
    const engine::Rect waiting = onScreen(*notice);
    EXPECT_LE(card.getMinX(), waiting.getMinX());
    EXPECT_GE(card.getMaxX(), waiting.getMaxX());
    EXPECT_LE(card.getMinY(), waiting.getMinY());
    EXPECT_GE(card.getMaxY(), waiting.getMaxY());
    game.tap("Cancel");
    game.until("Purchase Cancelled");
}
