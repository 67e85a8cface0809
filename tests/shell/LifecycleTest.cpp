/*
 * Takes the whole game through start-up, sign-in trouble, background and foreground, version
 * checks, the developer title and deep links. The two fixtures here empty the inherited set-up, so
 * each of their tests starts the game itself and can act before the first screen has settled.
 * Other tests run on a bare session or on the shared fixture as it is. Game time moves only when a
 * test steps it, and the outcome is read from the top layer, the visible texts, the notifications
 * and the opened links.
 */
#include "ShellFixture.h"
#include "account/AccountManager.h"
#include "data/ISettingValues.h"
#include "data/PlayerData.h"
#include "drive/Social.h"
#include "engine/io/KeyValueStore.h"
#include "java/Bridge.h"
#include "liveops/TriggeredPopupManager.h"
#include "shell/AndroidUtil.h"
#include "shell/VersionUtil.h"
#include "shell/dev/TitleLayer.h"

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
    // A popup asked for during loading is refused outright, but an alert asked for at the same
    // moment is kept: its OK can be tapped once the account screen is up, and it then reports 1.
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
    // This comes after launch but before the screen settles, so the switch has to win over the
    // world map that start-up would otherwise open.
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
    // Three spent units need three refill periods. Ten seconds before that nothing may be posted;
    // the next 20 seconds end ten seconds past the due time.
    game.skip(3 * PlayerData::ENERGY_REFILL_SECONDS - 10);
    EXPECT_THAT(game.notifications(), IsEmpty());
    game.skip(20);
    EXPECT_THAT(game.notifications(), ElementsAre(HasSubstr("fully energized")));

    game.foreground();
    EXPECT_EQ(ZVApp::playerData()->getEnergyCount(), PlayerData::MAX_ENERGY);
    // The list keeps what was already posted, so a size of 1 after three days in the foreground
    // means that nothing new came. The same three days in the background add the second entry.
    game.skip(3 * 24 * 3600);
    EXPECT_EQ(game.notifications().size(), 1u);

    game.background();
    game.skip(3 * 24 * 3600);
    EXPECT_THAT(game.notifications(), ElementsAre(testing::_, HasSubstr("Monsters are taking over")));
}

TEST_F(SignedIn, TheSecureGuestOfferIsNotMadeOnTheAccountScreen) {
    game.boot();
    EXPECT_TRUE(layers().showSecureGuestAccountPopup({}));
    EXPECT_EQ(layers().currentPopupType(), Popup::Type::SecureGuestAccount);
    go(ZVLayerType::Account);
    EXPECT_FALSE(layers().showSecureGuestAccountPopup({}));
}

TEST_F(SignedIn, TheAppVersionIsRememberedOnlyOnceTheServerHasIt) {
    game.boot();
    const std::string key = "ServerSavedAppVersion_" + AccountManager::getInstance()->getZvkId();
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    // An old value is planted so that a write can be told from no write: it must outlast the
    // offline attempt and change only with the online one.
    store->set(key, std::string("0.9"));
    game.run("offline");
    VersionUtil::tryToUpdateSavedAppVersion();
    EXPECT_EQ(store->getString(key), "0.9");
    game.run("online");
    VersionUtil::tryToUpdateSavedAppVersion();
    EXPECT_EQ(store->getString(key), ZVApp::appVersion());
}

TEST_F(SignedIn, AnOutdatedGameIsToldSoOnAMapOnly) {
    java::defineMethod(AndroidUtil::getAppMainActivityName(), "getAppVersionName", [] { return std::string("0.1"); });
    game.boot();
    go(ZVLayerType::Work);
    layers().checkUpdate();
    // Gives a dialog time to appear; without the wait the check below would pass even if one were
    // on its way.
    game.wait(0.5);
    EXPECT_FALSE(game.sees("UPDATE AVAILABLE!"));
    go(ZVLayerType::WorldMap);
    layers().checkUpdate();
    game.until("Tap OK to get the latest version of the game.", 1);
}

TEST_F(SignedIn, TheDeveloperTitleLeadsToTheAccountPanelAndIntoTheGame) {
    ScreenFactory::add(ZVLayerType::Title, &TitleLayer::create);
    game.boot();
    go(ZVLayerType::Title);
    game.tap("DEBUG");
    game.tap("ACCOUNT");
    game.wait(1);
    // START cannot be pressed while the account panel is open. The back key closes the panel and
    // makes the button usable again.
    EXPECT_FALSE(game.tryButton("START"));
    game.back();
    game.tap("START");
    EXPECT_EQ(layers().getTopLayerType(), ZVLayerType::WorldMap);
}

TEST(Foreground, OffersTheMapsPromotionsUnlessThisReturnIsToBeIgnored) {
    drive::Session game({.profile = drive::Profile::Middle});
    game.boot();
    game.wait(3);
    ZVApp::getTriggeredPopupManager()->setIgnoreResume(true);
    // The flag is set once, before the loop, and is used up by one return: the first pass shows no
    // popup, the second does.
    for (const bool offered : {false, true}) {
        game.background();
        game.foreground();
        game.wait(2);
        EXPECT_EQ(ZVApp::layerManager()->isShowingPopup(), offered);
    }
}

TEST(DeepLinks, ARequestOpensTheInboxOnceOnAMapThatIsReady) {
    drive::Session game({.profile = drive::Profile::Middle});
    game.boot();
    game.wait(3);
    LayerManager* layers = ZVApp::layerManager();
    EXPECT_FALSE(layers->showAppDeepLinkPopupForRequest(RequestType::AskEnergy)) << "not logged in";
    drive::logInWithFriends(game);
    game.wait(3);
    EXPECT_FALSE(layers->showAppDeepLinkPopupForRequest(RequestType::None));
    EXPECT_TRUE(layers->showAppDeepLinkPopupForRequest(RequestType::AskEnergy));
    EXPECT_EQ(layers->currentPopupType(), Popup::Type::Messages);
    // The inbox from the previous request is still open, so an identical request is turned down.
    EXPECT_FALSE(layers->showAppDeepLinkPopupForRequest(RequestType::AskEnergy));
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
    // Opening the store page does not end the forced dialog, so the screen stays locked, unlike
    // after KEEP above.
    EXPECT_FALSE(screenTakesTaps());
}
