/*
 * Drives the layer manager through pushes, stacking, pops, pauses and loading screens, and checks
 * which probe screen is on top, which are attached and how often each was started or resumed.
 * Every test begins with Work on top, already started and resumed once by the fixture. Transitions
 * advance only while the game is made to wait, so a check between two waits sees the middle of a
 * fade.
 */
#include "ShellFixture.h"
#include "battle/combatant/BattleSettings.h"

using Screen = ZVLayerType;
using ScreenStack = ShellFixture;

TEST_F(ScreenStack, PushFadesOutThenInAndOnlyThenTakesInput) {
    layers().pushLayer(Screen::Title);
    // Each fade takes about 0.6 seconds. At 0.3 Work is half gone, near 128 of 255; at 0.9 Title
    // is half in; by 1.4 both fades are over and Title has started.
    game.wait(0.3);
    EXPECT_NEAR(screen[Screen::Work]->getOpacity(), 128, 12);
    EXPECT_EQ(screen[Screen::Title]->getParent(), nullptr);

    game.wait(0.6);
    EXPECT_EQ(screen[Screen::Work]->getParent(), nullptr);
    EXPECT_NEAR(screen[Screen::Title]->getOpacity(), 128, 20);
    EXPECT_FALSE(screenTakesTaps());
    EXPECT_EQ(screen[Screen::Title]->starts, 0);

    game.wait(0.5);
    EXPECT_EQ(screen[Screen::Title]->starts, 1);
    EXPECT_EQ(layers().getPrevLayerType(), Screen::Work);
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(ScreenStack, PushesQueueAndScreensPassedThroughNeverStart) {
    for (const ZVLayerType type : {Screen::Title, Screen::Account, Screen::Account, Screen::Work}) {
        layers().pushLayer(type);
    }
    // The push of Title is already under way, so the head of the queue is Account and not Work,
    // which was asked for last.
    EXPECT_EQ(layers().getQueuedLayerType(), Screen::Account);
    game.untilScreenSettles();

    EXPECT_EQ(layers().getTopLayerType(), Screen::Work);
    EXPECT_EQ(screen[Screen::Title]->starts + screen[Screen::Account]->starts, 0);
    EXPECT_EQ(screen[Screen::Work]->resumes, 1);
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(ScreenStack, AScreenWithItsOwnEntranceHoldsTheQueueUntilItReports) {
    layers().pushLayer(Screen::Title);
    // The push has made the probe at once, so its entrance can still be changed before Work has
    // faded out.
    screen[Screen::Title]->animateOwnEntrance();
    game.wait(1);
    layers().pushLayer(Screen::Account);
    // Far longer than a normal transition needs, so only the missing report can be holding Account
    // back.
    game.wait(3);
    EXPECT_EQ(layers().getTopLayerType(), Screen::Title);

    screen[Screen::Title]->transitionComplete();
    // The repeated report must not cut short the transition to Account that the first one set
    // going.
    screen[Screen::Title]->transitionComplete();
    EXPECT_EQ(layers().getTopLayerType(), Screen::Account);
    EXPECT_FALSE(layers().canTransition());
}

TEST_F(ScreenStack, StackCoversAndPopUncoversInTheNewSession) {
    layers().stackLayer(Screen::Title);
    game.wait(0.7);
    EXPECT_FALSE(screen[Screen::Work]->isVisible());
    EXPECT_TRUE(screen[Screen::Title]->getStacked());
    // A covered screen is kept but does not validate until the pop uncovers it again.
    EXPECT_FALSE(layers().validate(screen[Screen::Work]));

    layers().popLayer(Screen::Title);
    EXPECT_EQ(layers().getTopLayerType(), Screen::Title) << "only None pops";
    layers().popLayer();
    game.wait(0.7);
    EXPECT_EQ(screen[Screen::Title]->getParent(), nullptr);
    EXPECT_EQ(screen[Screen::Work]->starts, 1);
    // One resume comes from the fixture's push and one from the uncovering, while the start is not
    // repeated.
    EXPECT_EQ(screen[Screen::Work]->resumes, 2);
    EXPECT_TRUE(layers().validate(screen[Screen::Work]));
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(ScreenStack, APushRightAfterAPopReplacesThePausedScreenAndResumesTheNewOneOnce) {
    layers().stackLayer(Screen::Title);
    game.wait(0.7);
    layers().popLayer();
    // Pushed with no wait after the pop, so Work is replaced while it is still coming back.
    go(Screen::Account);
    EXPECT_EQ(screen[Screen::Work]->getParent(), nullptr);
    EXPECT_EQ(screen[Screen::Account]->resumes, 1);
}

TEST_F(ScreenStack, ABattleRequestedDuringAPushIsDropped) {
    layers().pushLayer(Screen::Title);
    // Unlike a plain push, this request does not wait in the queue: once things settle, Title is
    // still on top and takes input.
    layers().createBattleLayer(nullptr, nullptr, ZVLayerStackTransition::Push, Screen::None);
    game.untilScreenSettles();
    EXPECT_EQ(layers().getTopLayerType(), Screen::Title);
    EXPECT_TRUE(layers().validate(screen[Screen::Title]));
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(ScreenStack, PausingMatchesThePlainTypeNumberAndRestoresTouch) {
    layers().pauseLayersMatching(static_cast<int>(Screen::Shop));
    EXPECT_TRUE(screenTakesTaps());
    layers().pauseLayersMatching(static_cast<int>(Screen::ZoneMap));
    EXPECT_FALSE(screenTakesTaps());
    layers().unpauseAllLayers();
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(ScreenStack, AccountSwitchSuppressesPopupsWithoutLockingUntilTheNextScreen) {
    // The switch takes this popup away without running its callback. Had it run, `results` would
    // hold an entry beginning with "killed:" at the end.
    layers().showPopupNotification(POPUP_A, record("killed"));
    layers().switchToAccountLogin();
    game.untilScreenSettles();
    layers().showPopupNotification(POPUP_B, record("dropped"));
    layers().showAlertNotification(Popup::AlertType::BagNotAvailable, record("dropped"));
    EXPECT_EQ(layers().getTopLayerType(), Screen::Account);
    EXPECT_FALSE(layers().isShowingPopup());
    EXPECT_TRUE(screenTakesTaps());

    // Reaching another screen ends the suppression, so the same popup that was dropped above now
    // shows.
    go(Screen::Work);
    layers().showPopupNotification(POPUP_B);
    EXPECT_TRUE(layers().isShowingPopup());
    EXPECT_THAT(results, testing::IsEmpty());
}

TEST_F(ScreenStack, LoadingLayerBlocksUntilItHasFadedAndARestartKeepsItUp) {
    layers().showLoadingWithText("Wait for me", true, false);
    game.wait(0.6);
    EXPECT_TRUE(game.sees("Wait for me"));
    layers().hideLoading();
    game.wait(0.2);
    // Comes 0.2 seconds into the fade-out. A second later the old text is gone but taps are still
    // blocked, so the earlier hide did not finish behind the new loading screen.
    layers().showLoading(true, false, true);
    game.wait(1);
    EXPECT_FALSE(game.sees("Wait for me"));
    EXPECT_FALSE(screenTakesTaps());

    layers().hideLoading();
    game.wait(0.6);
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(ScreenStack, AScreenThatCannotBeMadeNeverStrandsThePlayer) {
    // Replaces the fixture's maker of Title with one that fails. A failed stack leaves Work on top
    // and valid, whereas a failed push ends on Account.
    ScreenFactory::add(Screen::Title, [](ZVLayerType) { return nullptr; });
    layers().stackLayer(Screen::Title);
    EXPECT_TRUE(layers().validate(screen[Screen::Work]));
    EXPECT_TRUE(screenTakesTaps());

    layers().pushLayer(Screen::Title);
    game.untilScreenSettles();
    ASSERT_EQ(layers().getTopLayerType(), Screen::Account);
    EXPECT_TRUE(screenTakesTaps());
}
