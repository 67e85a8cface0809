#include "data/PlayerItemInventory.h"
#include "data/PlayerSpellInventory.h"
#include "data/content/ShieldData.h"
#include "liveops/GiftManager.h"
#include "liveops/Notification.h"
#include "liveops/popups/DailyBonusLook.h"
#include "shop/ShopManager.h"
#include "social/SocialServices.h"
#include "tests/liveops/LiveGame.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

using Status = GiftManager::DailyBonusStatus;

class DailyBonus : public LiveGame {
protected:
    DailyBonus() { promote({{.type = Kind::DailyBonus, .enabled = true}}); }

    static DailyBonusData calendar() { return ZVApp::getGiftManager()->getDailyBonusData(); }

    /// Everything that the calendar can give, by item id.
    static std::map<std::string, int> holdings() {
        std::map<std::string, int> held = {{"Coins", coins()}, {"Gems", gems()}};
        for (const char* spell : {"Berserk", "Miracle"})
            held[spell] = player().getSpellInventory()->getCountForSpell(spell);
        return held;
    }

    /// Days of 1 to 4 coins, then cards of 10, 20... coins.
    static Status smallCalendar(int today, int cards = 5) {
        Status status{.nextRewardDay = today, .bonusList = std::vector<ServerAPI::DailyBonus::Day>(5)};
        for (int day = 0; day < 4; ++day)
            status.bonusList[day] = {{{"sc", "Coins", day + 1}}};
        for (int card = 1; card <= cards; ++card)
            status.bonusList[4].push_back({{"sc", "Coins", 10 * card}});
        status.guide.resize(5);
        status.guide[4].pick = 2;
        return status;
    }

    /// Claims from the real server, but by this calendar. Gives the coins gained.
    int claimBy(const Status& status) {
        const int before = coins();
        screens().resynchronizeCallable(&promotions());
        ZVApp::getGiftManager()->setDailyBonusData(status);
        m_game.wait(1);
        return coins() - before;
    }

    void claimAndClose() {
        m_game.tap("Claim");
        m_game.tap("OK");
        EXPECT_TRUE(isIdle());
    }

    float xOf(const std::string& name) { return m_game.find(name)->convertToWorldSpaceAR({}).x; }
};

TEST_F(DailyBonus, FiveDaysEndInTheCardPickAndStartOver) {
    SocialServices::getInstance()->loadAchievementData();
    auto expected = holdings();
    for (int day = 0; day < 4; ++day) {
        comeBackAfter(DAY);
        const DailyBonusItemInfo prize = calendar().m_dayItems.at(day);
        expected[prize.itemID] += prize.amount;
        EXPECT_TRUE(m_game.sees("You got " + DailyBonusLook::wordsFor(prize) + "!"));
        EXPECT_FLOAT_EQ(xOf("todayArrowLabel"), xOf("labelDay" + std::to_string(day + 1)));
        EXPECT_FLOAT_EQ(xOf("tomorrowArrowLabel"), xOf("labelDay" + std::to_string(day + 2)));
        claimAndClose();
        EXPECT_EQ(holdings(), expected);
    }

    comeBackAfter(DAY);
    const GiftManager::Items prize = calendar().m_pickerItems.at(calendar().m_pickerSelection);
    for (const DailyBonusItemInfo& item : prize)
        expected[item.itemID] += item.amount;
    EXPECT_FALSE(m_game.sees("mainButton"));
    m_game.tap("card2");
    m_game.tap("Claim");
    m_game.until("You got " + DailyBonusLook::wordsFor(prize.front()));
    m_game.until("Next bonus in 11:5");
    m_game.tap("OK");
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(holdings(), expected);
    EXPECT_THAT(m_game.notifications(), Contains("Special Prize Day! Play now for a chance to get free gems!"));
    EXPECT_TRUE(std::ranges::any_of(ServerAPI::Achievement().getAll(),
                                    [](const auto& item) { return item.id == "DailySpecial" && item.complete; }));

    comeBackAfter(DAY);
    EXPECT_TRUE(m_game.sees("Day 1 Bonus"));
    claimAndClose();
    EXPECT_THAT(events("Day"), ElementsAre("Day1_Display||1|Funnel|First_time_play|Daily_Bonus|",
                                           "Day1_Claim||1|Funnel|First_time_play|Daily_Bonus|",
                                           "Day2_Preview||1|Funnel|First_time_play|Daily_Bonus|"));
}

TEST_F(DailyBonus, AMissedDayRestartsTheSeriesAsTheCalendarSays) {
    comeBackAfter(0);
    claimAndClose();
    comeBackAfter(2 * DAY);
    EXPECT_TRUE(m_game.sees("Day 2 Bonus"));
    EXPECT_FALSE(m_game.sees("tomorrowArrowLabel"));
    m_game.tap("Claim");
    m_game.until("prizeHeaderLabelMissed");
    m_game.wait(1);
    EXPECT_FLOAT_EQ(xOf("tomorrowArrowLabel"), xOf("labelDay1"));
    EXPECT_FALSE(m_game.sees("checkMarkDay1"));
    // What today gave stays marked as today's beside the way back.
    ASSERT_TRUE(m_game.sees("todayArrowLabel"));
    EXPECT_FLOAT_EQ(xOf("todayArrowLabel"), xOf("labelDay2"));
    EXPECT_TRUE(m_game.sees("checkMarkDay2"));
    m_game.skip(DAY);
    m_game.until("Your next bonus is ready!", 2);
    m_game.tap("OK");
    EXPECT_TRUE(isIdle());

    comeBackAfter(0);
    EXPECT_TRUE(m_game.sees("Day 1 Bonus"));
}

TEST_F(DailyBonus, ASecondClaimIsRefusedAndItsCalendarForgotten) {
    comeBackAfter(0);
    claimAndClose();
    EXPECT_TRUE(Notification::isScheduled(Notification::DailyBonus));
    const auto held = holdings();
    player().setDailyBonusChecked(false);
    comeBackAfter(60);
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(claimBy(smallCalendar(0)), 0);
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(holdings(), held);

    m_game.skip(DAY);
    Status next = smallCalendar(0);
    next.bonusList[0] = {{{"sc", "Coins", 77}}};
    EXPECT_EQ(claimBy(next), 77);
}

TEST_F(DailyBonus, AMalformedCalendarIsNotClaimed) {
    std::vector<Status> malformed = {smallCalendar(-1), smallCalendar(5), smallCalendar(0), smallCalendar(0), Status()};
    malformed[2].bonusList[3].clear();
    malformed[3].guide[1] = {.pick = 1, .variation = 4, .fallback = 0};
    for (const Status& status : malformed) {
        EXPECT_EQ(claimBy(status), 0);
        EXPECT_FALSE(screens().isShowingPopup());
    }
    EXPECT_EQ(claimBy(smallCalendar(2)), 3) << "the day's claim is still open";
}

TEST_F(DailyBonus, AnOwnedWeaponGivesWayToItsFallback) {
    player().getItemInventory()->addOwnedItem("Weapon7", false);
    Status status = smallCalendar(1);
    status.bonusList[1] = {{{"weapon", "Weapon7", 1}}, {{"sc", "Coins", 55}}};
    status.bonusList[2] = {{{"shield", "Shield9", 1}}, {{"sc", "Coins", 66}}};
    status.bonusList[3] = {{{"magic", "NoSuchSpell", 1}}};
    status.guide[1] = status.guide[2] = {.pick = 1, .variation = 0, .fallback = 1};
    EXPECT_EQ(claimBy(status), 55);
    m_game.tap("Claim");
    m_game.until("a " + ZVApp::getShopManager()->getShieldDataFromID("Shield9")->getName() + "!");
}

TEST_F(DailyBonus, TheWrongNumberOfCardsNeverTrapsThePlayer) {
    EXPECT_EQ(claimBy(smallCalendar(4, 0)), 0);
    EXPECT_FALSE(screens().isShowingPopup());
    for (const int cards : {2, 6}) {
        m_game.skip(DAY);
        EXPECT_EQ(claimBy(smallCalendar(4, cards)), 10);
        claimAndClose();
    }
}

TEST_F(DailyBonus, TheButtonComesBackAfterAnotherPopupInterrupts) {
    const auto interrupt = [this] {
        open(Popup::Type::Congratulations);
        m_game.back();
        result();
    };
    claimBy(smallCalendar(0));
    m_game.tap("Claim");
    interrupt();
    m_game.tap("mainButton");
    EXPECT_TRUE(isIdle());

    m_game.skip(DAY);
    claimBy(smallCalendar(4));
    m_game.tap("card0");
    interrupt();
    claimAndClose();
}

TEST_F(DailyBonus, ASpellIdIsNeverAPath) {
    auto expected = holdings();
    ++expected["Miracle"];
    ZVApp::getGiftManager()->addDailyBonusItems({{DailyBonusItemType::Magic, "../spells/Berserk", 5},
                                                 {DailyBonusItemType::Unknown, "Coins", 5},
                                                 {DailyBonusItemType::Magic, "Miracle", 1}},
                                                false, false);
    EXPECT_EQ(holdings(), expected);
}

TEST(DailyBonusWords, NameOneGemOrCoinInTheSingular) {
    using Item = DailyBonusItemInfo;
    const std::pair<Item, std::string> cases[] = {
        {{DailyBonusItemType::HardCurrency, "Gems", 1}, "1 Gem"},
        {{DailyBonusItemType::HardCurrency, "Gems", 2}, "2 Gems"},
        {{DailyBonusItemType::SoftCurrency, "Coins", 1}, "1 coin"},
        {{DailyBonusItemType::SoftCurrency, "Coins", 250}, "250 coins"},
    };
    for (const auto& [item, words] : cases) {
        EXPECT_EQ(DailyBonusLook::wordsFor(item), words);
    }
}

TEST(DailyBonusAtLaunch, IsPaidOnceAcrossARestart) {
    const TemporaryFolder folder;
    const drive::SessionOptions options{
        .profile = drive::Profile::Early, .dataFolder = folder.path(), .promotions = true};
    const std::string balance = folder.path() + "balance";
    playOnce(options, [&](drive::Session& game) {
        game.until("Day 1 Bonus");
        ASSERT_TRUE(sys::Files::write(balance, std::to_string(ZVApp::playerData()->getActualSoftCurrency())));
    });
    playOnce(options, [&](drive::Session& game) {
        game.wait(5);
        EXPECT_FALSE(game.sees("Day 1 Bonus"));
        EXPECT_EQ(std::to_string(ZVApp::playerData()->getActualSoftCurrency()), sys::Files::read(balance));
    });
}

} // namespace
