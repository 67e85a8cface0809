/*
 * Checks how popups, alerts and banners share the screen: which one shows, which waits, in what
 * order results arrive and when the screen takes taps again. A callback from record adds its name
 * and the result to results, and a probe popup counts its setups and reports through doCallback.
 * Opening and closing take time, so tests let the game run between a report and its checks. A
 * popup that ends without a choice reports -1.
 */
#include "ShellFixture.h"
#include "engine/Engine.h"
#include "shell/popups/ErrorMessage.h"
#include "shell/widgets/ZVGradientBM.h"
#include "shell/widgets/ZVLabelBM.h"

using Popup::AlertType;
using testing::ElementsAre;
using testing::IsEmpty;
using PopupQueue = ShellFixture;

TEST_F(PopupQueue, ACoveredPopupReturnsBeforeTheOtherReportsAndEachReportsOnce) {
    layers().showPopupNotification(POPUP_A, record("a"));
    game.wait(0.5);
    // The callback reads the setup count of the first popup at the moment it runs. A 2 in the
    // recorded text shows that the covered popup had already been set up again before this result
    // was delivered.
    layers().showPopupNotification(
        POPUP_B, [&](int result) { record("b after " + std::to_string(popup[POPUP_A]->setups))(result); });
    game.wait(0.5);
    EXPECT_EQ(popup[POPUP_A]->getParent(), nullptr);
    EXPECT_EQ(popup[POPUP_B]->getLocalZOrder(), 2004);

    popup[POPUP_B]->doCallback(5);
    // A second report from the same popup is ignored, so only the 5 reaches the results.
    popup[POPUP_B]->doCallback(6);
    game.wait(1);
    EXPECT_EQ(popup[POPUP_A]->getLocalZOrder(), 2002);
    EXPECT_EQ(popup[POPUP_A]->getOpacity(), 255);
    EXPECT_FALSE(screenTakesTaps());

    popup[POPUP_A]->doCallback(1);
    game.wait(0.5);
    EXPECT_THAT(results, ElementsAre("b after 2:5", "a:1"));
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(PopupQueue, ARequestWhileTheTopPopupClosesDeliversItsResultFirst) {
    layers().showPopupNotification(POPUP_A, record("a"));
    game.wait(0.5);
    popup[POPUP_A]->doCallback(3);
    // The popup has reported but is still closing, so its result is pending. The next request must
    // deliver it at once instead of losing it or letting the new popup overtake it.
    game.wait(0.1);
    layers().showPopupNotification(POPUP_B, record("b"));
    EXPECT_THAT(results, ElementsAre("a:3"));

    game.wait(1);
    EXPECT_TRUE(popup[POPUP_B]->hasVisibleParents());
    EXPECT_FALSE(screenTakesTaps());
    popup[POPUP_B]->doCallback(4);
    game.wait(0.5);
    EXPECT_THAT(results, ElementsAre("a:3", "b:4"));
    EXPECT_FALSE(layers().isShowingPopup());
}

TEST_F(PopupQueue, APopupThatReportsWhileCoveredFinishesAfterTheOneAbove) {
    layers().showPopupNotification(POPUP_A, record("a"));
    game.wait(0.5);
    layers().showPopupNotification(POPUP_B, record("b"));
    // The covered popup reports first, yet its result is held back until the one above has
    // finished, which gives b before a.
    popup[POPUP_A]->doCallback(1);
    game.wait(0.5);
    popup[POPUP_B]->doCallback(2);
    game.wait(1);
    EXPECT_THAT(results, ElementsAre("b:2", "a:1"));
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(PopupQueue, PopupsThatCannotShowReportNoChoiceAndLeaveNoLock) {
    // Each of these requests fails in its own way but still calls back, so a caller that waits for
    // a result can go on, and none may leave the screen locked.
    layers().showPopupNotification(POPUP_A, record("refused"), "refuse");
    layers().showPopupNotification(Popup::Type::Alert, record("unknown"));
    game.wait(0.5);
    layers().showAlertNotification(AlertType::None, record("no alert"));
    game.wait(0.5);
    EXPECT_THAT(results, ElementsAre("refused:-1", "unknown:-1", "no alert:-1"));
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(PopupQueue, AWaitingPopupShowsLastAndASecondTowerPopupIsDropped) {
    layers().showPopupNotification(Popup::Type::Tower, record("tower"));
    layers().addToNotificationQueue(POPUP_A, record("a"));
    layers().showPopupNotification(Popup::Type::Tower, record("again"));
    game.wait(0.5);
    // A queued popup is not even set up while another is showing; its turn comes after the tower
    // popup has closed.
    EXPECT_EQ(popup[POPUP_A]->setups, 0);

    popup[Popup::Type::Tower]->doCallback(1);
    game.wait(1);
    EXPECT_EQ(layers().currentPopupType(), POPUP_A);
    // The dropped second tower request never calls back, so its name is missing here.
    EXPECT_THAT(results, ElementsAre("tower:1"));
}

TEST_F(PopupQueue, ACallerOfAnOldSessionIsRefused) {
    // Keeps the old screen at hand after the change, to pass it as the caller. Requests in its
    // name are refused without locking the screen, while the same request from the current screen
    // succeeds.
    const auto old = screen[ZVLayerType::Work];
    go(ZVLayerType::Title);
    EXPECT_FALSE(layers().showPopupNotification(old, POPUP_A));
    EXPECT_FALSE(layers().showAlertNotification(old, AlertType::BagNotAvailable));
    EXPECT_FALSE(layers().showErrorPopup(old, {}, "title", "message"));
    EXPECT_TRUE(screenTakesTaps());
    EXPECT_TRUE(layers().showPopupNotification(screen[ZVLayerType::Title], POPUP_A));
}

TEST_F(PopupQueue, KillAndTerminateReleaseTheLockSoThatLaterAlertsShow) {
    layers().showPopupNotification(POPUP_A, record("terminated"));
    layers().terminatePopupNotification();
    EXPECT_TRUE(screenTakesTaps());

    layers().showPopupNotification(POPUP_A, record("killed"));
    // Changing the screen removes the open popup. Neither it nor the terminated one calls back, so
    // only the alert shows up in the results.
    go(ZVLayerType::Title);
    layers().showSimpleTextNotification("textures/font_zerudar_60.fnt", "GO", engine::Color3B::WHITE, "", 0);
    game.wait(1);
    layers().showAlertNotification(AlertType::BagNotAvailable, record("alert"));
    game.tap("OK");
    EXPECT_THAT(results, ElementsAre("alert:1"));
}

TEST_F(PopupQueue, OnlyTheDownloadPopupSurvivesAScreenChange) {
    layers().showPopupNotification(POPUP_A);
    // Like the real one, it calls itself an alert.
    PopupFactory::add(Popup::Type::AssetDownload, [this] {
        auto* download = engine::createObject<ProbePopup>();
        // The popup's own type differs from the one it is registered under, so surviving the
        // screen change must depend on the type that was asked for.
        download->initializeType(Popup::Type::Alert);
        return (popup[Popup::Type::AssetDownload] = download).get();
    });
    layers().showPopupNotification(Popup::Type::AssetDownload, record("download"));
    game.wait(0.5);
    go(ZVLayerType::Title);
    popup[Popup::Type::AssetDownload]->doCallback(1);
    game.wait(0.5);
    EXPECT_THAT(results, ElementsAre("download:1"));
    // The first popup was covered by the download and did not survive the change, so nothing
    // returns when the download closes.
    EXPECT_FALSE(layers().isShowingPopup());
}

TEST_F(PopupQueue, ATouchLayerClosesOnATapOrAfterTheDuration) {
    layers().showPopupNotification(POPUP_A, record("tapped"));
    popup[POPUP_A]->closeOnTapOrAfter(-1);
    game.wait(0.5);
    game.tap(ZVApp::screenCenter() - engine::Vec2(50, 50));
    game.wait(0.5);
    EXPECT_THAT(results, IsEmpty());
    game.tap(ZVApp::screenCenter() + engine::Vec2(50, 50));
    game.wait(0.5);

    layers().showPopupNotification(POPUP_B, record("timed"));
    popup[POPUP_B]->closeOnTapOrAfter(3);
    // The three seconds only start the closing. The result comes after the popup has gone, so it
    // is absent at 3.1 seconds and there at 3.7.
    game.wait(3.1);
    EXPECT_THAT(results, ElementsAre("tapped:-1"));
    game.wait(0.6);
    EXPECT_THAT(results, ElementsAre("tapped:-1", "timed:-1"));
}

TEST_F(PopupQueue, TheErrorPopupShowsBothTextsAndTakesTheBackKey) {
    layers().showErrorPopup(record("error"), "No signal", "Try again later.");
    game.until("No signal");
    EXPECT_TRUE(game.sees("Try again later."));
    game.wait(0.5);
    game.back();
    game.wait(0.5);
    EXPECT_THAT(results, ElementsAre("error:-1"));
    // The popup used up the back key. Only the next press, with no popup open, reaches the screen
    // and brings the exit question.
    EXPECT_FALSE(game.sees("Would you like to exit?"));

    game.back();
    game.until("Would you like to exit?", 1);
}

TEST_F(PopupQueue, TheScreenStaysLockedUntilBothPopupAndAlertHaveGoneInEitherOrder) {
    for (const bool alertFirst : {true, false}) {
        layers().showPopupNotification(POPUP_A);
        layers().showAlertNotification(AlertType::ZoneNotAvailable);
        game.wait(0.5);
        // Closes both in the order of the outer pass: the alert first, then the popup, and the
        // other way round in the second pass. The screen must still be locked after the first
        // closing.
        for (const bool closeAlert : {alertFirst, !alertFirst}) {
            EXPECT_FALSE(screenTakesTaps());
            closeAlert ? game.tap("OK") : popup[POPUP_A]->doCallback();
            game.wait(0.5);
        }
        EXPECT_TRUE(screenTakesTaps());
    }
}

// The shop's notice has no button: a bar that drains over its two seconds shows that it closes by itself.
TEST_F(PopupQueue, TheShopNoticeDrainsItsBarAndClosesByItself) {
    layers().showAlertNotification(AlertType::ShopLockedInTutorial, record("notice"));
    game.wait(0.5);
    ASSERT_TRUE(game.sees("closingBar"));
    EXPECT_FALSE(game.sees("OK"));
    game.wait(0.5);
    // About one of the two seconds has passed, so the bar should be near half; the wide limits
    // allow for the time the notice takes to open.
    const float half = game.find("closingBar")->getScaleX();
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    game.wait(1.5);
    EXPECT_THAT(results, ElementsAre("notice:1"));
    EXPECT_FALSE(game.sees("closingBar"));
}

TEST_F(PopupQueue, AnAlertRaisedFromAnAlertsCallbackStays) {
    // The next alert is raised while the first one is finishing. The clean-up of the first must
    // not take the new one or its lock away, so its OK still works.
    layers().showAlertNotification(AlertType::ShopLockedInTutorial, [&](int result) {
        record("notice")(result);
        layers().showAlertNotification(AlertType::NotEnoughCoins, record("next"));
    });
    game.wait(3.5);
    game.tap("OK");
    game.wait(0.5);
    EXPECT_THAT(results, ElementsAre("notice:1", "next:1"));
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(PopupQueue, ClosingTheProcessingAlertUnlocksUnlessItsBackgroundIsKept) {
    layers().showAlertNotification(AlertType::BagNotAvailable, record("alert"));
    // Keeping the background also keeps the lock; the second call, with false, gives the screen
    // back. Closing this way never runs the alert's callback.
    layers().closeAlertProcessingPopup(true);
    EXPECT_FALSE(screenTakesTaps());
    layers().closeAlertProcessingPopup(false);
    EXPECT_TRUE(screenTakesTaps());
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(PopupQueue, ThePlainMessageBoxCallsBackFromItsButton) {
    // The box is added straight to the top layer rather than through the popup calls. Its callback
    // carries no result, so the test supplies the 0 itself.
    auto* box = ErrorMessage::create("Out of cards", [this] { record("box")(0); });
    box->setPosition(ZVApp::screenCenter());
    layers().peekTopLayer()->addChild(box);
    EXPECT_TRUE(game.sees("Out of cards"));
    game.tap("OK");
    EXPECT_THAT(results, ElementsAre("box:0"));
}

class Banners : public ShellFixture {
protected:
    engine::CallFunc* endAction() {
        return engine::CallFunc::create([this] { ++ends; });
    }

    // Call this right after the banner is shown or tapped. There must be no end up to 0.05 seconds
    // before the given time, one by 0.1 after it, and no second one in the next three seconds. For
    // 0.82 the checks fall at 0.77 and 0.92.
    void expectOneEndAfter(double seconds) {
        ends = 0;
        game.wait(seconds - 0.05);
        EXPECT_EQ(ends, 0);
        game.wait(0.15);
        EXPECT_EQ(ends, 1);
        game.wait(3);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(screenTakesTaps());
    }

    int ends = 0;
};

TEST_F(Banners, EachKindRunsForItsTimeAndEndsOnce) {
    const engine::Color3B white = engine::Color3B::WHITE;
    layers().showCustomBattleBannerHandNotification("FLUSH", {white}, {0.5f}, "", 0, endAction());
    expectOneEndAfter(0.82);
    layers().showCustomBattleNotification("textures/banner_frame_glow_red.png", 0, -1, "PASS", white, 5, {300, 0}, "",
                                          endAction());
    expectOneEndAfter(1.205);
    layers().showCustomBattleBannerResultNotification(engine::Node::create(), "", "VICTORY", {white}, {0.5f}, 0, 10,
                                                      endAction());
    expectOneEndAfter(1.205);
    layers().showCustomSpriteNotification(engine::Node::create(), "", false, 2, 0, endAction());
    expectOneEndAfter(1.7);
}

TEST_F(Banners, ALongHandsNameKeepsToOneLine) {
    layers().showCustomBattleBannerHandNotification("THREE OF A KIND", {engine::Color3B::WHITE}, {0.5f}, "", 0, {});
    game.wait(0.5);
    const ZVGradientBM* banner = game.find<ZVGradientBM>();
    ASSERT_NE(banner, nullptr);
    // Hides the fixture's function of the same name for the rest of this test. The final count of
    // 3 makes sure that the height check below really ran.
    int layers = 0;
    for (const engine::Node* child : banner->getChildren()) {
        const auto* layer = dynamic_cast<const ZVLabelBM*>(child);
        if (!layer) {
            continue;
        }
        ++layers;
        // Two lines would be about twice the line height, so a limit of 1.5 tells them from one.
        EXPECT_LT(layer->getContentSize().height, 1.5f * layer->getFont()->getLineHeight()) << "broken over two lines";
    }
    EXPECT_EQ(layers, 3);
}

TEST_F(Banners, ASpriteIsTappedAwayOnlyOnceItHasGrown) {
    for (const bool waitsForTap : {true, false}) {
        layers().showCustomSpriteNotification(engine::Node::create(), "", waitsForTap, 2, 0, endAction());
        EXPECT_FALSE(screenTakesTaps());
        // The first sprite has to outlast five seconds without a tap. Had it ended early, the
        // counter reset in the check would hide that end and the expected one would be missing.
        // The second is tapped at 0.8 seconds, before its own end at 1.7, and both must end 0.47
        // seconds after the tap.
        game.wait(waitsForTap ? 5 : 0.8);
        game.press({30, 400});
        game.release();
        expectOneEndAfter(0.47);
    }
}
