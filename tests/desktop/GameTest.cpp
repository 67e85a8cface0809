#include "data/PlayerData.h"
#include "desktop/Host.h"
#include "drive/Arena.h"
#include "drive/Session.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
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
