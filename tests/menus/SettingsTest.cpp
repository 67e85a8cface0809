/*
 * Drives the settings popup in a running game through taps, drags, wheel turns and the back key,
 * then checks the kept settings, sound volumes, account state and layout that result. A session
 * has to boot before the popup can open, and the account tests then go on to the popup's account
 * page. Game steps are awaited through the session itself, while sound, which runs on other
 * threads, is polled in real time. The last tests take the popup away while a login or a restore
 * is still under way and check that the work ends properly without it.
 */
#include "account/screens/AccountInfoMenu.h"
#include "audio/Output.h"
#include "data/PlayerData.h"
#include "data/SettingValues.h"
#include "drive/Gallery.h"
#include "engine/text/Label.h"
#include "java/Bridge.h"
#include "menus/SettingPopup.h"
#include "rurered/RUReredManager.h"
#include "shell/AndroidUtil.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"
#include "social/ZVSocial.h"
#include "tests/account/AccountSteps.h"
#include "tests/support/Lettering.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using drive::Profile;
using drive::Session;

namespace {

/// The settings popup over the map, on its ACCOUNT page.
void openTheAccountPage(Session& game) {
    drive::showPopup(game, Popup::Type::Settings);
    game.tap("accountButton");
}

// Both ends are x positions in the slider's own space, where 0 is the middle of the track and its
// ends are -150 and 150. A thumb at x stands for level x + 150, so 0 gives 150 of 300. The drag
// moves the level only if it starts where the thumb is now.
void dragThumb(Session& game, const char* slider, float from, float to) {
    const engine::Node* node = game.find(slider);
    game.drag(node->convertToWorldSpace({from, 0}), node->convertToWorldSpace({to, 0}));
}

/// The sound library works on its own threads, in real time.
bool soonTrue(const std::function<bool()>& condition) {
    // The steady clock keeps the limit at twenty real seconds even if the system's time is changed
    // meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        // The condition is tested before the deadline, so one that already holds returns at once
        // without a sleep. The loop does not step the game, so it suits only what other threads
        // bring about.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The tolerance is finer than one step of a slider: 1/300 is about 0.0033, so a level of 112 would
// not pass for 113.
bool volumeBecomes(const char* master, float expected) {
    return soonTrue(
        [=] { return std::abs(RUReredManager::getInstance()->getMasterVolume(master) - expected) < 0.001f; });
}

// Runs once right after the choices are made and once in a new session before the popup is opened,
// so the second pass sees what was loaded at the start, not what the popup's controls set.
void expectChosenSettings() {
    EXPECT_TRUE(volumeBecomes(SoundMaster::Music, 113 / 300.0f));
    EXPECT_TRUE(volumeBecomes(SoundMaster::Effects, 0));
    const ISettingValues* settings = ZVApp::getSettingValues();
    EXPECT_FALSE(settings->getAllNotificationsVal());
    EXPECT_FALSE(settings->getGiftsNotificationVal());
    EXPECT_TRUE(settings->getDailyBonusNotificationVal());
    // It has no switch of its own: only "All notifications" sets it, and the server hears it with the others.
    EXPECT_FALSE(settings->getSpecialEventsNotificationVal());
}

TEST(Settings, SlidersAndSwitchesActAndLastAcrossARestart) {
    // Both runs are given this one folder, which is what carries the choices from the first to the
    // second. It has to outlive them both.
    TemporaryFolder folder;
    const drive::SessionOptions options{.profile = Profile::Early, .dataFolder = folder.path()};
    playOnce(options, [](Session& game) {
        drive::showPopup(game, Popup::Type::Settings);
        // The fraction is dropped towards zero: -37.8 becomes -37, which is level 113, the 113 /
        // 300 expected above. Rounding to the nearest unit would give 112.
        dragThumb(game, "musicSlider", 150, -37.8f);
        // The thumb is now at -37, so this drag starts on bare track and must change nothing.
        dragThumb(game, "musicSlider", 100, 140);
        // Ends 50 units past the track's end, and the level stops at 0.
        dragThumb(game, "soundSlider", 150, -200);
        // The order matters: the switch for all notifications turns every kind off, then the daily
        // bonus is turned on again alone. Tapped the other way round, the daily bonus would end up
        // off.
        for (const char* target : {"notificationButton", "allNotificationsSwitch", "dailyBonusSwitch"})
            game.tap(target);
        expectChosenSettings();
    });
    playOnce(options, [](Session& game) {
        expectChosenSettings();
        drive::showPopup(game, Popup::Type::Settings);
        // The thumb is the slider's last child, and it must return to the whole unit that was
        // kept, not to the -37.8 of the drag.
        EXPECT_NEAR(game.find("musicSlider")->getChildren().back()->getPositionX(), -37, 0.1);
    });
}

TEST(Settings, TheMusicSliderSilencesWhatIsHeardAndBringsItBack) {
    constexpr std::size_t LONGER_THAN_A_REST = 100'000;
    // Written by the sound output and read by the test, hence atomic. It is static because nothing
    // here takes the tap away again, so a block may still arrive after the test's body has ended.
    static std::atomic<std::size_t> silentSamples = 0;
    audio::Output::setTap([](std::span<const std::int16_t> block) {
        const bool silent = std::ranges::all_of(block, [](std::int16_t sample) { return sample == 0; });
        // Counts the samples of an unbroken silence: one sample other than zero sets it back to 0.
        // With blocks of 1,000 samples it takes 100 silent ones in a row to reach the limit, so a
        // short rest in the music does not count as silence.
        silentSamples = silent ? silentSamples + block.size() : 0;
    });
    const auto silent = [] { return silentSamples >= LONGER_THAN_A_REST; };

    Session game({.profile = Profile::Early});
    game.boot();
    drive::showPopup(game, Popup::Type::Settings);
    // The effects go down too, since the tap hears the whole mix and a single effect would break
    // the silence.
    dragThumb(game, "soundSlider", 150, -150);
    dragThumb(game, "musicSlider", 150, -150);
    EXPECT_TRUE(soonTrue(silent));
    dragThumb(game, "musicSlider", -150, 0);
    // Turns true at the first block with any sound in it, as that block resets the count.
    EXPECT_TRUE(soonTrue(std::not_fn(silent)));
}

// A desktop player may turn the mouse wheel anywhere over a slider's track: each notch away from them raises the level
// by a tenth and each notch back lowers it, within the track's ends, and the level is kept as a drag's would be.
TEST(Settings, TheWheelOverASliderTrackNudgesItsLevel) {
    Session game({.profile = Profile::Early});
    game.boot();
    drive::showPopup(game, Popup::Type::Settings);
    dragThumb(game, "musicSlider", 150, 0);
    const engine::Node* slider = game.find("musicSlider");
    // On the track but 120 units from the thumb, which stands at 0 after the drag, so the wheel
    // has to work away from the thumb as well.
    const engine::Vec2 offTheThumb = slider->convertToWorldSpace({-120, 0});
    const ISettingValues* settings = ZVApp::getSettingValues();
    ASSERT_EQ(settings->getBGMval(), 150);

    struct Case {
        float turns;
        int level;
    };
    // Each case starts from the level the one before left, with 30 to a notch: 150 + 30 = 180, 180
    // - 60 = 120, 120 - 15 = 105. Then 105 + 300 is held at 300, and 300 - 600 at 0.
    for (const auto [turns, level] : {Case{1, 180}, Case{-2, 120}, Case{-0.5f, 105}, Case{10, 300}, Case{-20, 0}}) {
        game.wheel(offTheThumb, turns);
        EXPECT_EQ(settings->getBGMval(), level) << turns;
        EXPECT_NEAR(slider->getChildren().back()->getPositionX(), level - 150, 0.1) << turns;
    }
    EXPECT_TRUE(volumeBecomes(SoundMaster::Music, 0));

    // Far below the track the wheel leaves the slider alone.
    game.wheel(slider->convertToWorldSpace({0, -200}), 3);
    // The turn was upwards because the level is already 0: had the slider taken it, the level
    // would be 90, whereas a downward turn would show no difference.
    EXPECT_EQ(settings->getBGMval(), 0);
}

// Each page is known by something that only it shows. One press must bring back the main page with
// its sliders, and only a further press from there closes the popup.
TEST(Settings, TheBackKeyLeavesEachPageAndThenThePopup) {
    Session game({.profile = Profile::Early});
    game.boot();
    drive::showPopup(game, Popup::Type::Settings);
    for (const auto& [button, content] : {std::pair{"accountButton", "restoreButton"},
                                          {"notificationButton", "giftsSwitch"},
                                          {"aboutButton", "GAME ICONS"},
                                          {"creditsButton", "The Zavrelik team"}}) {
        game.tap(button);
        EXPECT_TRUE(game.sees(content)) << content;
        game.back();
        game.wait(0.5);
        EXPECT_FALSE(game.sees(content)) << content;
        EXPECT_TRUE(game.sees("musicSlider"));
    }
    game.back();
    game.untilGone("musicSlider");
}

TEST(Settings, TheAccountRowsKeepTheirStepsAndStayCentredWhetherThreeOrFourAreShown) {
    Session game({.profile = Profile::Early});
    game.boot();
    openTheAccountPage(game);
    auto* popup = game.find<SettingPopup>();
    ASSERT_NE(popup, nullptr);
    const auto y = [&](const char* name) { return game.find(name)->getPositionY(); };
    const auto worldY = [&](const char* name) { return game.find(name)->convertToWorldSpace({0, 0}).y; };
    std::vector<float> middles;
    // Three rows span 2 x 170 = 340 units and four span 3 x 140 = 420. The last round returns to
    // three rows, so that leaving the four-row layout is tested as well as entering it.
    for (const auto& [linked, step] : {std::pair{false, 170.f}, {true, 140.f}, {false, 170.f}}) {
        popup->resetButtons(linked);
        EXPECT_EQ(y("accountInfoNode") - y("fbNode"), step) << linked;
        if (linked) {
            EXPECT_EQ(y("fbNode") - y("gpgsNode"), step);
        }
        EXPECT_EQ(y("accountInfoNode") - y("restoreNode"), (linked ? 3 : 2) * step) << linked;
        // Taken in world space, so that a shift of whatever holds the rows would count too.
        middles.push_back((worldY("accountInfoNode") + worldY("restoreNode")) / 2);
    }
    EXPECT_NEAR(middles[0], middles[1], 0.01f);
    EXPECT_NEAR(middles[0], middles[2], 0.01f);
}

TEST(Settings, TheDetailsFormSurvivesATakenNameAndRenamesTheAccount) {
    Session game({.profile = Profile::Early});
    game.boot();
    openTheAccountPage(game);
    game.tap("detailsButton");
    // The form is reached through the name its box shows at the moment, which need not be the
    // account's name: after the refusal the box still holds "Fenn".
    const auto update = [&](const std::string& shownName, const std::string& name) {
        game.tap(shownName);
        fillIn(game, {name, "tulip-42", "tulip-42"});
        game.tap("doneButton");
    };
    update(AccountManager::getInstance()->getDisplayName(), "Fenn");
    game.until("NAME ALREADY IN USE");
    // Closes only the alert. The form has to stay open for the second attempt.
    game.back();
    update("Fenn", "Mirela");
    game.untilGone("ACCOUNT INFO");
    EXPECT_EQ(AccountManager::getInstance()->getDisplayName(), "Mirela");
}

TEST(Settings, AFirstFacebookLoginIsRewardedAndCanBeUndone) {
    Session game({.profile = Profile::Early});
    game.boot();
    // Counted before the login and compared after the logout, so the reward must also survive
    // logging out.
    const int gems = ZVApp::playerData()->getActualHardCurrency();
    for (const char* target : {"m_settingsButton", "accountButton", "fbButton", "New profile", "button", "LOG OUT"})
        game.tap(target);
    game.until("LOG IN");
    EXPECT_GT(ZVApp::playerData()->getActualHardCurrency(), gems);
    EXPECT_FALSE(ZVSocial::getInstance()->isLoggedIn());
}

TEST(Settings, AFacebookLoginClosedWithoutChoosingGoesBackToTheAccountPage) {
    Session game({.profile = Profile::Early});
    game.boot();
    for (const char* target : {"m_settingsButton", "accountButton", "fbButton", "Cancel"})
        game.tap(target);
    // Leaves time for a late error alert to appear, as the check that follows would pass too
    // easily straight after the tap.
    game.wait(2);
    EXPECT_FALSE(game.sees("FACEBOOK LOGIN ERROR")) << "a cancel is no failed login";
    EXPECT_TRUE(game.sees("ACCOUNT"));
    EXPECT_FALSE(ZVSocial::getInstance()->isLoggedIn());

    const int gems = ZVApp::playerData()->getActualHardCurrency();
    for (const char* target : {"fbButton", "New profile", "button"})
        game.tap(target);
    game.until("LOG OUT");
    EXPECT_GT(ZVApp::playerData()->getActualHardCurrency(), gems) << "the offer still stands after the cancel";
}

TEST(Settings, AFacebookAnswerMayComeAfterThePopupHasGone) {
    Session game({.profile = Profile::Early});
    game.boot();
    drive::showPopup(game, Popup::Type::Settings);
    // A weak handle turns empty when the popup is freed, which is how the test knows that the
    // login's answer comes after that.
    const engine::WeakHandle<SettingPopup> popup = game.find<SettingPopup>();
    game.tap("accountButton");
    game.tap("fbButton");
    popup->doCallback();
    game.until([&] { return !popup; }, "the popup to be freed");
    game.tap("New profile");
    game.until([] { return !AccountManager::getInstance()->getFacebookId().empty(); }, "the pairing");
    game.wait(1);
    EXPECT_FALSE(ZVApp::layerManager()->isShowingPopup());
}

void collectShownLabels(const engine::Node* node, std::vector<const engine::Label*>& labels) {
    // A hidden node ends the descent, so visible labels beneath it are left out as well.
    if (!node->isVisible())
        return;
    if (const auto* label = dynamic_cast<const engine::Label*>(node); label && !label->getString().empty())
        labels.push_back(label);
    for (const engine::Node* child : node->getChildren())
        collectShownLabels(child, labels);
}

/// The account details form, drawn at the settings' scale, keeps every word at the look's least size, and names the
/// box that holds the player's name, which sits under the account id.
class AccountDetailsAtHeight : public testing::TestWithParam<int> {};

TEST_P(AccountDetailsAtHeight, NamesTheNameBoxAndKeepsEveryWordAtTwentyUnits) {
    const drive::Exhibit exhibit = drive::exhibitsMatching("settings/account-details").front();
    Session game(drive::optionsFor(exhibit, GetParam()));
    drive::showExhibit(game, exhibit);
    std::vector<const engine::Label*> labels;
    collectShownLabels(game.find<AccountInfoMenu>(), labels);
    // Without this, a form with no labels found would pass the loop below unchecked.
    ASSERT_FALSE(labels.empty());
    for (const engine::Label* label : labels) {
        EXPECT_GE(letterSize(*label), 19.5f) << label->getString();
    }
    EXPECT_TRUE(game.sees("User name"));
    // A name that reaches the caption takes the box whole.
    game.tap(AccountManager::getInstance()->getDisplayName());
    game.type("WWWWWWWWWWWWWWWWWW");
    EXPECT_FALSE(game.sees("User name"));
}

INSTANTIATE_TEST_SUITE_P(Settings, AccountDetailsAtHeight, testing::Values(853, 960, 1136));

// The node's own content area in world units, with every scale above it applied. Children that
// stick out of it do not widen it.
engine::Rect onScreen(const engine::Node* node) {
    return node->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, node->getContentSize()));
}

/// The account page's panel leaves at most this much of itself bare under the last of its rows, and under the account
/// details form, which opens over it; the form hangs past its foot by no more than a rounding.
constexpr float MOST_BARE_PANEL = 90;
constexpr float ROUNDING = 2;

class AccountPageAtHeight : public testing::TestWithParam<int> {};

TEST_P(AccountPageAtHeight, HoldsItsRowsAndTheDetailsFormWithoutABareBandBelow) {
    Session game({.profile = Profile::Early, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    openTheAccountPage(game);
    const engine::Rect panel = onScreen(game.find("bgdeco"));
    const engine::Rect lastRow = onScreen(game.find("restoreButton"));
    EXPECT_LE(lastRow.getMinY() - panel.getMinY(), MOST_BARE_PANEL)
        << "the last row's foot at " << lastRow.getMinY() << ", the panel's at " << panel.getMinY();
    // The title's ribbon stands across the top edge of the page's panel, and goes back up with the settings' own.
    const auto expectAcross = [&game](const char* panelName) {
        const float top = onScreen(game.find(panelName)).getMaxY();
        const engine::Rect ribbon = onScreen(game.find("headerLabel")->getParent());
        EXPECT_TRUE(ribbon.getMinY() < top && top < ribbon.getMaxY()) << panelName << "'s top at " << top;
    };
    expectAcross("bgdeco");
    game.tap("backButton3");
    expectAcross("popupBg");
    game.tap("accountButton");

    game.tap("detailsButton");
    const auto* form = game.find<AccountInfoMenu>();
    ASSERT_NE(form, nullptr);
    const engine::Node* frame = nullptr;
    // The form's frame is taken to be the tallest sprite among its direct children.
    for (const engine::Node* child : form->getChildren()) {
        if (dynamic_cast<const engine::Sprite*>(child) &&
            (!frame || child->getContentSize().height > frame->getContentSize().height))
            frame = child;
    }
    ASSERT_NE(frame, nullptr);
    // World y grows upwards, so a positive value is panel left bare and a negative one is
    // overhang. With the panel's foot at 100, a form ending at 130 leaves 30 and passes, while one
    // ending at 97 gives -3 and fails.
    const float bare = onScreen(frame).getMinY() - panel.getMinY();
    EXPECT_LE(bare, MOST_BARE_PANEL) << "a band of " << bare << " under the form";
    EXPECT_GE(bare, -ROUNDING) << "the form hangs " << -bare << " past the panel's foot";
}

INSTANTIATE_TEST_SUITE_P(Settings, AccountPageAtHeight, testing::Values(853, 960, 1136));

} // namespace

TEST(Settings, ARestoreAskedForGoesOnWhenTheSettingsAreTakenAwayBeforeItBegins) {
    Session game({.profile = Profile::Early});
    game.boot();
    openTheAccountPage(game);
    // The store must already be open for purchases; the case where it is not yet known to be is
    // tested next.
    ASSERT_TRUE(ZVApp::getShopManager()->getInAppPurchaseAvailable());
    game.tap("restoreButton");
    ASSERT_TRUE(game.sees("Contacting the store..."));
    // A change of screen takes the settings away before the restore has begun.
    ZVApp::layerManager()->replaceWithLayer(ZVLayerType::WorldMap);
    game.untilGone("Contacting the store...");
    EXPECT_FALSE(game.sees("musicSlider"));
}

TEST(Settings, AStoreThatAnswersARestoreAfterTheSettingsHaveGoneStillEndsItsProcessingAlert) {
    Session game({.profile = Profile::Early});
    const std::string activity = AndroidUtil::getAppMainActivityName();
    bool asked = false;
    // Stands in for the store's check and only notes that it was asked, so no answer comes until
    // the test gives one. It is set before the boot so that no earlier check gets answered.
    java::defineMethod(activity, "checkProducts", [&](const java::Strings&) { asked = true; });
    game.boot();
    ASSERT_FALSE(ZVApp::getShopManager()->getInAppPurchaseAvailable());
    openTheAccountPage(game);
    // Cleared so that only the question raised by the restore button counts, not one asked
    // earlier.
    asked = false;
    game.tap("restoreButton");
    ASSERT_TRUE(asked);
    ASSERT_TRUE(game.sees("Contacting the store..."));

    // The screen changes while the store is still being asked whether it sells anything; then it says it does not.
    ZVApp::layerManager()->replaceWithLayer(ZVLayerType::WorldMap);
    // The answer must not come before the popup has really gone, or the test would show nothing
    // new.
    game.untilGone("musicSlider");
    const java::Strings none;
    // Empty lists are the store's answer that it has nothing to sell.
    java::callNative(activity, "requestProductsData", none, none, none, none);
    game.untilGone("Contacting the store...");
    game.until(ZVApp::stringForKey("store_not_available"));
}

TEST(Settings, ARestoreWithNothingBoughtSaysSoAndDoesNotAskToTryAgain) {
    Session game({.profile = Profile::Early});
    game.boot();
    openTheAccountPage(game);
    game.tap("restoreButton");
    game.until(ZVApp::stringForKey("restore_failed"));
    EXPECT_FALSE(ZVApp::playerData()->getInfiniteEnergyAvailable());
    const auto* body = dynamic_cast<const engine::Label*>(game.find("bodyLabel"));
    ASSERT_NE(body, nullptr);
    // The store answered: it holds nothing to give back, and a later try would find the same.
    EXPECT_THAT(body->getString(), testing::Not(testing::HasSubstr("try again")));
    EXPECT_THAT(body->getString(), testing::HasSubstr("Infinite Energy"));
}
