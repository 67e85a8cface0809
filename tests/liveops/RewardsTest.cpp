/*
 * Checks that gifts, refunds, rewarded videos and the push incentive pay the right amount, once,
 * and leave the right records. Rewards are set off as in play, through the embedded server, popups
 * and the entry points that the Java side calls, and are then compared with the balance, the
 * ledger and the analytics events. Reports that come late, twice or without a popup are sent on
 * purpose, since none of them may pay again. Several tests go offline first, so that ledger
 * entries stay unconfirmed and can be read.
 */
#include "account/AccountManager.h"
#include "data/ISettingValues.h"
#include "data/PlayerItemInventory.h"
#include "engine/text/Label.h"
#include "gameserver/GameServer.h"
#include "java/Bridge.h"
#include "liveops/GiftManager.h"
#include "liveops/Notification.h"
#include "liveops/VideoADsUtil.h"
#include "shell/AndroidUtil.h"
#include "shell/Exports.h"
#include "social/Request.h"
#include "tests/liveops/LiveGame.h"

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using Gifts = LiveGame;

TEST_F(Gifts, AGiftIsCreditedWhenAcceptedAndARefundAtOnce) {
    const auto deliver = [this](const gameserver::Gift& gift) {
        ASSERT_TRUE(m_game.host().embeddedServer()->sendGift(AccountManager::getInstance()->getZvkId(), gift));
        // The received items have to be fetched before the active requests are brought up to date
        // from them, so each step gets its own second to finish.
        Request().updateReceivedItemsCacheAsync();
        m_game.wait(1);
        Request().updateActiveRequestsAsync();
        m_game.wait(1);
    };
    const auto acceptAll = [this] {
        open(Popup::Type::Messages);
        m_game.tap("m_acceptButton");
        m_game.wait(2);
        // The popup may already have closed by itself after the last message; going back then
        // would act on the screen below.
        if (screens().isShowingPopup())
            m_game.back();
        result();
    };
    const int before = gems();
    deliver({.type = "sent_gift_hc", .amount = 40});
    EXPECT_EQ(gems(), before);
    acceptAll();
    EXPECT_EQ(gems(), before + 40);

    deliver({.type = "sent_refund_hc", .amount = 15, .text = "a cancelled order"});
    // The 15 gems are gone before the message is opened: 40 - 15 leaves 25 above the start.
    // Accepting it afterwards must not take them again.
    EXPECT_EQ(gems(), before + 25);
    acceptAll();
    EXPECT_EQ(gems(), before + 25);
}

TEST_F(Gifts, OnlyGemsEnterTheLedgerAndARefundStopsAtZero) {
    GiftManager& gifts = *ZVApp::getGiftManager();
    const int before = gems();
    gifts.addDailyBonusItems(
        {{DailyBonusItemType::HardCurrency, "Gems", 1}, {DailyBonusItemType::SoftCurrency, "Coins", 9}}, false, false);
    gifts.addDailyBonusItems({{DailyBonusItemType::HardCurrency, "Gems", 2}}, true, true);
    gifts.processGift({.type = RequestType::SentGiftHc, .requestId = "g1", .amount = 3});
    gifts.processGift({.type = RequestType::SentGiftWeapon, .itemId = "Weapon7"});
    // Asks for more than there is. The gifts of 1, 2 and 3 have raised the balance to before + 6,
    // so that is the amount taken and written to the ledger, not before + 100.
    gifts.processRefund({.type = RequestType::SentRefundHc, .requestId = "r1", .amount = before + 100});
    EXPECT_EQ(gems(), 0);
    EXPECT_TRUE(player().getItemInventory()->getIsItemOwned("Weapon7"));
    // The coins and the weapon were handed over too but have no entry here.
    EXPECT_THAT(ledger(), UnorderedElementsAre("dailybonus dailybonus 1", "earned postZoneGacha 2", "servergift g1 3",
                                               "refund r1 " + std::to_string(before + 6)));
}

class Videos : public LiveGame {
protected:
    static int rewardOf(const char* offer) {
        const std::string reward = VideoADsUtil::getVideoADsReward(VideoADsUtil::toOfferId(offer));
        // The number follows the first underscore. Without one, find() gives npos, and adding 1
        // wraps it to 0, so the whole text is read as a number.
        return std::stoi(reward.substr(reward.find('_') + 1));
    }

    // Takes the place of the Android activity's report that a video has ended.
    static void reportEnd() { Java_jp_dravik_zvkrealm_ZVKActivity_videoADsDone(nullptr, nullptr, true); }
};

TEST_F(Videos, PayUpToTheDaysLimit) {
    const int before = coins();
    open(Popup::Type::VideoAds, "GET_COINS");
    const int reward = rewardOf("GET_COINS");
    const int views = VideoADsUtil::getVideoADsRemaining(VideoADsUtil::toOfferId("GET_COINS"));
    // More than one view is needed for the loop to show that the payments add up.
    ASSERT_GT(views, 1);
    for (int view = 1; view <= views; ++view) {
        m_game.tap("m_yesButton");
        m_game.until("Here are " + std::to_string(reward) + " COINS");
        // The reward is already on the screen, so this is a further report for the same view. The
        // balance below proves that it pays nothing more.
        reportEnd();
        m_game.tap("after_video_close_button");
        EXPECT_EQ(result(), 1);
        EXPECT_EQ(coins(), before + view * reward);
        // Opens the popup for the next round. After the last view it is the one that has no video
        // left to offer.
        open(Popup::Type::VideoAds, "GET_COINS");
    }
    m_game.tap("no_video_close_button");
    result();

    const auto event = [](const std::string& step, int value) {
        return "SC_WatchAd" + step + "|20|" + std::to_string(value) +
               R"(|Funnel|Economy|Ads_Coins|{"Zone_ID":"20", "Battle_ID":")" + player().getCurrentBattleId() + "\"}";
    };
    Texts expected;
    // Each view leaves three events. The opening beyond the limit adds the last two, with
    // Unavailable written before Offer.
    for (int view = 0; view < views; ++view)
        expected.insert(expected.end(), {event("Offer", 1), event("Confirm", 1), event("Success", reward)});
    expected.insert(expected.end(), {event("Unavailable", 1), event("Offer", 1)});
    EXPECT_EQ(events("WatchAd"), expected);

    // The limit belongs to a day, so the next one offers a video again.
    m_game.skip(DAY);
    open(Popup::Type::VideoAds, "GET_COINS");
    EXPECT_TRUE(m_game.sees("m_yesButton"));
}

TEST_F(Videos, PayEnergyWithEventsAndGemsWithALedgerEntry) {
    // Empties the energy first, so that the count afterwards is the reward itself.
    player().consumeEnergyCount(player().getEnergyCount());
    open(Popup::Type::VideoAds, "GET_BATTLE_ENERGY");
    EXPECT_FALSE(m_game.sees("checkbox_button"));
    m_game.tap("m_yesButton");
    m_game.tap("after_video_close_button");
    result();
    EXPECT_EQ(player().getEnergyCount(), rewardOf("GET_BATTLE_ENERGY"));

    open(Popup::Type::VideoAds, "GET_GEMS");
    m_game.tap("m_yesButton");
    // Goes offline before the reward comes, or the server could confirm the ledger entry before it
    // is read.
    m_game.run("offline");
    m_game.until("after_video_body_label");
    EXPECT_THAT(ledger(), Contains("earned Video_ADs : offerID:2 " + std::to_string(rewardOf("GET_GEMS"))));
    const std::string fields =
        R"(|Funnel|Energy||{"Zone_ID":"-1", "Battle_ID":")" + player().getCurrentBattleId() + "\"}";
    // Exactly two events are expected, both for energy: the video for gems shows up in the ledger
    // instead.
    EXPECT_THAT(events("WatchAd"),
                ElementsAre("Energy_WatchAdConfirm|-1|1" + fields, "Energy_WatchAdSuccess|-1|2" + fields));
}

TEST_F(Videos, NameOneGemInTheSingular) {
    const auto text = [this](const char* name) {
        const auto* label = dynamic_cast<engine::Label*>(m_game.find(name));
        // A missing label gives a text that names it, so the comparison fails with a useful
        // message.
        return label ? label->getString() : "no " + std::string(name);
    };
    open(Popup::Type::VideoAds, "GET_GEMS");
    ASSERT_EQ(rewardOf("GET_GEMS"), 1);
    EXPECT_EQ(text("video_body_label2"), "and get 1 GEM?");
    m_game.tap("m_yesButton");
    reportEnd();
    m_game.until("after_video_body_label");
    EXPECT_EQ(text("after_video_body_label"), "Here is 1 GEM for you.");
}

TEST_F(Videos, PayNothingWithoutAVideoOrAPopup) {
    const int before = coins();
    open(Popup::Type::VideoAds, "GET_COINS");
    m_game.tap("m_yesButton");
    // Closes the popup while its video runs. The wait then lets the video reach its end with
    // nothing there to receive it.
    screens().terminatePopupNotification();
    m_game.wait(6);

    open(Popup::Type::VideoAds, "GET_COINS");
    // The video was there when the popup opened and is gone at the tap, so the report that follows
    // has no view to pay for.
    java::defineMethod(AndroidUtil::getAppMainActivityName(), "checkAdAvailable", [] { return false; });
    m_game.tap("m_yesButton");
    reportEnd();
    m_game.tap("no_video_close_button");
    result();

    m_game.run("offline");
    open(Popup::Type::VideoAds, "GET_COINS");
    m_game.tap("no_video_close_button");
    // The popup answers 1 here as well as after a paid view, so only the balance shows whether
    // coins were given.
    EXPECT_EQ(result(), 1);
    EXPECT_EQ(coins(), before);
}

using Notifications = LiveGame;

TEST_F(Notifications, PushPaysOnceAlsoAfterARefusal) {
    m_game.run("offline");
    const int before = gems();
    const auto answer = [](const std::string& id) {
        Java_jp_dravik_zvkrealm_ZVKActivity_notifyDeviceIdToCPP(nullptr, nullptr, id);
    };
    // Keeps the device from answering by itself, so the test decides when each answer comes.
    java::defineMethod(AndroidUtil::getAppMainActivityName(), "requestRegistrationId", [] {});
    open(Popup::Type::PushEnable);
    m_game.tap("YES!");
    answer("");
    EXPECT_TRUE(m_game.sees("Notifications are disabled"));
    m_game.tap("OK");
    EXPECT_EQ(result(), Popup::NO_CHOICE);
    EXPECT_EQ(gems(), before);

    open(Popup::Type::PushEnable);
    m_game.tap("YES!");
    answer("id");
    // A refusal that arrives after the id must not take back the success already reached.
    answer("");
    m_game.tap("Thanks!");
    result();
    // Once paid, the popup closes by itself without a choice, and the balance and ledger show a
    // single payment of 5.
    open(Popup::Type::PushEnable);
    EXPECT_EQ(result(), Popup::NO_CHOICE);
    EXPECT_EQ(gems(), before + 5);
    EXPECT_THAT(ledger(), Contains("earned PushEnablePopup 5").Times(1));
}

TEST_F(Notifications, APlayerWhoHasRegisteredOnlyClaims) {
    const int before = gems();
    // The id is known before the popup opens, so it skips the question and offers the gems
    // directly.
    Java_jp_dravik_zvkrealm_ZVKActivity_notifyDeviceIdToCPP(nullptr, nullptr, "id");
    open(Popup::Type::PushEnable);
    m_game.tap("Claim");
    result();
    EXPECT_EQ(gems(), before + 5);
}

TEST_F(Notifications, AreSetInTheBackgroundAndCancelledInTheForeground) {
    // Leaves no promotions, so that no popup greets the returns below.
    promote({});
    const auto scheduled = [] {
        // Adds two truth values, so 2 means that both are scheduled and 0 that neither is.
        return Notification::isScheduled(Notification::EnergyFull) + Notification::isScheduled(Notification::ComeBack);
    };
    // With full energy there would be nothing to wait for, and so no reason to announce that it is
    // full.
    player().consumeEnergyCount(2);
    m_game.background();
    EXPECT_EQ(scheduled(), 2);
    m_game.foreground();
    EXPECT_EQ(scheduled(), 0);

    // Two days in the background are enough for both notifications to fall due and be shown.
    comeBackAfter(2 * DAY);
    EXPECT_THAT(m_game.notifications(), ElementsAre("You're fully energized! Go slay some monsters!",
                                                    "Monsters are taking over the land! Help us take it back!"));
    // With the setting off, going to the background must schedule neither, though it did so
    // before.
    ZVApp::getSettingValues()->setAllNotificationsVal(false);
    m_game.background();
    EXPECT_EQ(scheduled(), 0);
}

} // namespace
