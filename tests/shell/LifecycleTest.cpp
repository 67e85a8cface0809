#include "ShellFixture.h"
#include "data/ISettingValues.h"
#include "data/PlayerData.h"
#include "shell/VersionUtil.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class StartUp : public ShellFixture {
protected:
    void SetUp() override {}
};

TEST_F(StartUp, WithoutAnAccountOpensTheAccountScreenAndThenAnEarlyAlert) {
    game.launch();
    EXPECT_TRUE(game.sees("Loading..."));
    EXPECT_FALSE(layers().showPopupNotification(POPUP_A));
    layers().showAlertNotification(Popup::AlertType::BagNotAvailable, record("early"));

    game.untilScreenSettles();
    EXPECT_EQ(layers().getTopLayerType(), ZVLayerType::Account);
    game.tap("OK");
    EXPECT_THAT(results, ElementsAre("early:1"));
}

class SignedIn : public ShellFixture {
protected:
    SignedIn() : ShellFixture({.profile = drive::Profile::Early}) {}
    void SetUp() override {}
};

TEST_F(SignedIn, StartUpOpensTheWorldMap) {
    game.boot();
    EXPECT_EQ(layers().getTopLayerType(), ZVLayerType::WorldMap);
}

TEST_F(SignedIn, ASessionLostDuringStartUpLeadsToTheAccountScreen) {
    game.launch();
    layers().switchToAccountLogin("Please sign in again.", "Account Issue");
    game.untilScreenSettles();
    EXPECT_EQ(layers().getTopLayerType(), ZVLayerType::Account);
    EXPECT_TRUE(game.sees("Please sign in again."));
}

TEST_F(SignedIn, TheBackgroundSetsRemindersAndTheForegroundCancelsThem) {
    game.boot();
    ZVApp::getSettingValues()->setNotificationVal(true);
    ZVApp::playerData()->consumeEnergyCount(3);
    game.background();
    game.skip(3 * PlayerData::ENERGY_REFILL_SECONDS - 10);
    EXPECT_THAT(game.notifications(), IsEmpty());
    game.skip(20);
    EXPECT_THAT(game.notifications(), ElementsAre(HasSubstr("fully energized")));

    game.foreground();
    EXPECT_EQ(ZVApp::playerData()->getEnergyCount(), PlayerData::MAX_ENERGY);
    game.skip(3 * 24 * 3600);
    EXPECT_EQ(game.notifications().size(), 1u);

    game.background();
    game.skip(3 * 24 * 3600);
    EXPECT_THAT(game.notifications(), ElementsAre(testing::_, HasSubstr("Monsters are taking over")));
}

using UpdateDialogs = ShellFixture;

TEST_F(UpdateDialogs, OnlyTheOptionalOneGivesTheGameBack) {
    VersionUtil::updateAlert(false);
    game.tap("KEEP");
    game.wait(0.5);
    EXPECT_THAT(game.openedUrls(), IsEmpty());
    EXPECT_TRUE(screenTakesTaps());

    VersionUtil::updateAlert(true);
    game.tap("OK");
    game.wait(0.5);
    EXPECT_THAT(game.openedUrls(), ElementsAre(EndsWith("/store/apps/details?id=jp.dravik.zvkrealm")));
    EXPECT_FALSE(screenTakesTaps());
}
