/*
 * Checks which promotions greet a player, in which order, and what ends or repeats them. The
 * fixture starts a placement and declines what appears, while a counter records how often the
 * manager reports the end of a sequence. Tests use the shipped configuration or replace it through
 * promote(), then move the clock, reload the manager, damage its files or cut off the server
 * before they play again. What has been shown carries over from one play to the next, so the order
 * of the plays within a test matters.
 */
#include "BuildSettings.h"
#include "account/AccountSystem.h"
#include "engine/io/KeyValueStore.h"
#include "java/Bridge.h"
#include "liveops/popups/PlacementPopup.h"
#include "shell/Exports.h"
#include "social/ZVSocial.h"
#include "tests/liveops/LiveGame.h"

#include <filesystem>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Placement = TriggeredPopupManager::Placement;
constexpr const char* MONETISATION = "jp/dravik/zvkrealm/PlayHavenBridge";

class Promotions : public LiveGame {
protected:
    // Returns without waiting for popups to come or close; the caller has to let time pass or tap.
    void start(Placement placement = Placement::OnWorldMapResume) {
        promotions().startTriggeredPopupSequence(placement, [this](bool) { ++m_completions; });
    }

    /// Plays the placement and declines all that it offers. Gives the types that the popups report.
    std::vector<Popup::Type> play(Placement placement = Placement::OnWorldMapResume) {
        std::vector<Popup::Type> shown;
        // Compared as a difference, so that play() can run several times in one test.
        const int completions = m_completions;
        start(placement);
        // Each wait gives the next popup time to appear, and the sequence counts as over when none
        // has. The limit of 5 stops a sequence that would never end.
        for (m_game.wait(1.5); screens().isShowingPopup() && shown.size() < 5; m_game.wait(1.5)) {
            shown.push_back(screens().currentPopupType());
            // The daily bonus needs two steps back with a pause between them, where the others
            // need one.
            if (shown.back() == Popup::Type::DailyBonus) {
                m_game.back();
                m_game.wait(3);
            }
            m_game.back();
        }
        // A sequence must report its end exactly once, even when it had nothing to show.
        EXPECT_EQ(m_completions, completions + 1);
        return shown;
    }

    static std::string cachePath(const char* name) { return AccountSystem::getWritablePath() + name; }

    int m_completions = 0;
};

TEST_F(Promotions, TheShippedPlacementsBringEachKindInTurn) {
    using enum Popup::Type;
    // Makes the tower notice due, so that it follows the daily bonus in the first play.
    player().setTowerUnlockedState(1);
    EXPECT_THAT(play(Placement::OnWorldMapLogin), ElementsAre(DailyBonus, TowerUpdate));
    EXPECT_THAT(play(Placement::OnWorldMapLogin), ElementsAre(FBLoginIncentive));
    EXPECT_THAT(play(Placement::OnWorldMapLogin), ElementsAre(PlayHaven));
    // The login kinds are used up by now, yet the next line shows that returning still brings
    // something of its own.
    EXPECT_THAT(play(Placement::OnWorldMapLogin), ElementsAre());
    EXPECT_THAT(play(Placement::OnWorldMapResume), ElementsAre(PlayHaven));
    EXPECT_THAT(play(Placement::OnWorldMapWon), ElementsAre(PushEnable));
    EXPECT_THAT(play(Placement::OnWorldMapWon), ElementsAre(SecureGuestAccount));
    EXPECT_THAT(play(Placement::OnWorldMapWon), ElementsAre(Alert)) << "the rating popup";
    EXPECT_THAT(play(Placement::OnWorldMapWon), ElementsAre());
    EXPECT_THAT(play(Placement::OnWorldMapLost), ElementsAre(InfiniteEnergyUpsell));
    EXPECT_THAT(play(Placement::OnWorldMapLost), ElementsAre(VideoAds));

    // Being connected changes what is due: the login incentive gives way to requests and
    // invitations to friends.
    ZVSocial::getInstance()->loginToFacebook([](bool) {}, ZVSocial::LoginOptions::LoadFriends);
    m_game.tap("New profile");
    m_game.wait(2);
    m_game.skip(30 * DAY);
    EXPECT_THAT(play(Placement::OnWorldMapLogin), ElementsAre(DailyBonus, DailyRequest));
    start(Placement::OnWorldMapResume);
    EXPECT_EQ(screens().currentPopupType(), FBInvite);
}

TEST_F(Promotions, DelaysOneTimeKindsAndResetsHold) {
    // The disabled news and the one-time offer bring no popup here. The rating has showNext, so
    // the push popup follows it within the same play.
    std::vector<TriggeredPopupItem> items = {
        {.type = Kind::News, .enabled = false},
        {.type = Kind::OneTimeOffer, .enabled = true},
        {.type = Kind::RateMe, .enabled = true, .showNext = true, .oneTime = true},
        {.type = Kind::PushNotificationIncentive, .enabled = true, .showDelay = DAY}};
    promote(items);
    EXPECT_THAT(play(), ElementsAre(Popup::Type::Alert, Popup::Type::PushEnable));
    // Reloads the manager, so the second play depends on what was saved about the first.
    promotions().init();
    EXPECT_THAT(play(), ElementsAre()) << "also when read back from the files";
    // After a day the delay of the push popup is over, while the rating stays away because it is a
    // one-time kind.
    m_game.skip(DAY);
    EXPECT_THAT(play(), ElementsAre(Popup::Type::PushEnable));

    // The rating was shown more than a day ago, before this stamp of one second ago, so its record
    // is void and it comes once more. That new showing is later than the stamp, so sending the
    // same reset again brings nothing.
    items[2].reset = static_cast<int>(sys::Clock::unixSeconds()) - 1;
    promote(items);
    EXPECT_THAT(play(), ElementsAre(Popup::Type::Alert));
    promote(items);
    EXPECT_THAT(play(), ElementsAre());
}

TEST_F(Promotions, AnAccountWithoutAHistoryStartsWithNone) {
    promote({{.type = Kind::RateMe, .enabled = true, .oneTime = true}});
    play();
    // Removes the history but leaves the configuration, so the one-time rating is still listed and
    // counts as never shown.
    std::filesystem::remove(cachePath("triggered_popup_data.plist"));
    promotions().init();
    EXPECT_THAT(play(), ElementsAre(Popup::Type::Alert));
}

TEST_F(Promotions, DamagedCachesAndADeadServerLetThePlayerGoOn) {
    m_game.run("offline");
    const int before = coins();
    // One text breaks off in the middle of a key. The last is well formed but has the wrong types:
    // a truth value where the items belong and a string where a placement's list belongs.
    for (const char* damage : {"", "<plist><dict><key>popupItems", R"(<plist><dict><key>popupItems</key><true/>
             <key>placements</key><dict><key>C</key><string>5</string></dict></dict></plist>)"}) {
        ASSERT_TRUE(sys::Files::write(cachePath("triggered_popup_config.plist"), damage));
        ASSERT_TRUE(sys::Files::write(cachePath("triggered_popup_data.plist"), damage));
        promotions().init();
        EXPECT_THAT(play(), ElementsAre());
    }
    // Both kinds stay away while the server is unreachable, and no coins may be paid for a bonus
    // that was not shown.
    promote({{.type = Kind::DailyBonus, .enabled = true}, {.type = Kind::Offer, .enabled = true}});
    EXPECT_THAT(play(), ElementsAre());
    EXPECT_EQ(coins(), before);

    // The missed bonus was not recorded as shown, so it comes as soon as the server answers.
    m_game.run("online");
    EXPECT_THAT(play(), ElementsAre(Popup::Type::DailyBonus));
}

TEST_F(Promotions, ARefusedPopupEndsTheSequenceUnrecorded) {
    start(Placement::OnWorldMapWon);
    // The session changes after the start, so the popup asked for in the old one is refused. The
    // sequence still reports its end, but the kind stays unrecorded and can come again.
    screens().incrementCallableSession();
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(m_completions, 1);
    EXPECT_FALSE(promotions().checkPopupIsAlreadyShown(Kind::DailyBonus));

    // An answer that comes when the screen has been replaced.
    m_game.skip(DAY);
    start(Placement::OnWorldMapWon);
    screens().replaceWithLayer(ZVLayerType::Shop);
    EXPECT_TRUE(isIdle());
    // The count stays at 1: a sequence whose screen is gone ends without reporting to it.
    EXPECT_EQ(m_completions, 1);
}

TEST_F(Promotions, ATowerNoticeTakenLeadsToTheTowerAndDropsTheRest) {
    player().setTowerUnlockedState(1);
    // With showNext the push popup would follow if this notice were declined, so its absence below
    // shows that going to the tower drops it.
    promote({{.type = Kind::TowerChallengeUnlocked, .enabled = true, .showNext = true},
             {.type = Kind::PushNotificationIncentive, .enabled = true}});
    start();
    // The first tap leads to a progress display that has to reach 100%; the second, after closing
    // it, goes to the tower.
    m_game.tap("btnLabel");
    m_game.until("100%");
    m_game.tap("CLOSE");
    m_game.tap("btnLabel");
    m_game.until([] { return screens().isTopLayer(ZVLayerType::Tower); }, "the tower");
    m_game.wait(2);
    EXPECT_FALSE(promotions().getIsInTriggeredPopupFlow());
    EXPECT_EQ(m_completions, 0) << "the map that started it is gone";
    EXPECT_NE(screens().currentPopupType(), Popup::Type::PushEnable);
    EXPECT_EQ(player().getTowerUnlockedState(), 0);
}

TEST_F(Promotions, TheNewsFollowsItsLinkAndEndsTheSequence) {
    // The rating is next in line, so finding the game idle at the end proves that following the
    // link cut the sequence short.
    promote({{.type = Kind::News, .enabled = true, .showNext = true}, {.type = Kind::RateMe, .enabled = true}});
    start();
    m_game.tap("Show me");
    m_game.until("You have no bonus cards.");
    m_game.tap("m_closeButton");
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(promotions().getCurrentPlayHavenDeeplink(), "");
}

TEST_F(Promotions, ASaleLeadsThroughTheStore) {
    const int before = gems();
    promote({{.type = Kind::GeneralSale, .enabled = true}});
    start();
    m_game.tap("Get it");
    m_game.tap("Buy");
    // Waits for the gems themselves, since the purchase is finished only when they have arrived.
    m_game.until([&] { return gems() > before; }, "the pack");
    m_game.tap("OK");
    m_game.wait(2);
    ASSERT_EQ(screens().currentPopupType(), Popup::Type::SecureGuestAccount) << "as after any guest's purchase";
    m_game.back();
    m_game.wait(2);
    EXPECT_TRUE(isIdle());
}

TEST_F(Promotions, ContentPopupsCloseWithoutContent) {
    open(Popup::Type::PlayHaven);
    EXPECT_EQ(result(), Popup::NO_CHOICE) << "no placement";

    // The replacement shows nothing and reports nothing, so the player has to close the popup by
    // going back.
    java::defineMethod(MONETISATION, "showContent", [](const std::string&) {});
    open(Popup::Type::News);
    m_game.back();
    EXPECT_EQ(result(), Popup::NO_CHOICE);
    m_game.wait(1);
    // Delivers the report after its popup has gone, which must not disturb what follows.
    Java_jp_dravik_zvkrealm_PlayHavenBridge_handleCallback(nullptr, nullptr, "w_appload_news", "NoThanks", "");

    // With the method gone the news cannot be shown. It has to close by itself and let the rating
    // follow.
    java::remove(java::Side::Host, MONETISATION, "showContent");
    promote({{.type = Kind::News, .enabled = true, .showNext = true}, {.type = Kind::RateMe, .enabled = true}});
    start();
    m_game.until("rateButton", 3);
}

TEST_F(Promotions, TwoShowingsOfOneSaleEachCloseTheirOwnPopup) {
    int closed = 0;
    // Both popups share one placement, so its name alone cannot tell which of them a report
    // belongs to.
    promotions().setCurrentPlayHavenPlacement(PlacementGeneralSale);
    for (int popups = 0; popups < 2; ++popups)
        screens().showPopupNotification(Popup::Type::PlayHaven, [&closed](int) { ++closed; });
    for (int offers = 0; offers < 2; ++offers) {
        m_game.tap("No thanks");
        m_game.wait(1);
    }
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(isIdle()) << "a popup waits for the end of a showing that went to the other";

    // Repeats the placement after both have closed, to show that nothing left from them answers
    // the new popup.
    promotions().setCurrentPlayHavenPlacement(PlacementGeneralSale);
    open(Popup::Type::PlayHaven);
    m_game.tap("No thanks");
    EXPECT_EQ(result(), PlacementPopup::DISMISSED) << "a later showing";
}

TEST_F(Promotions, DeepLinksOpenTheirPopups) {
    using enum Popup::Type;
    // The part after the last slash chooses the popup, even when a question mark comes before it.
    // Case counts, so "Gems" opens nothing, and a gift link needs "bonus" in its query, alone or
    // as the type.
    const std::pair<const char*, Popup::Type> LINKS[] = {{"z://a/gems?x=1", BuyGems},
                                                         {"z://a/gift?a=b&type=bonus", BonusCard},
                                                         {"z://a/gift?bonus", BonusCard},
                                                         {"z://a?b/settings", Settings},
                                                         {"z://a/gift", None},
                                                         {"gems", None},
                                                         {"z://a/Gems", None}};
    for (const auto& [link, popup] : LINKS) {
        PlayHavenManager().processDeeplink(link);
        EXPECT_EQ(screens().currentPopupType(), popup) << link;
        // Clears the screen, or the popup of one link would be taken for the result of the next.
        screens().terminatePopupNotification();
    }
}

TEST_F(Promotions, RatingLeavesForAPageAndTheReturnIsQuiet) {
    const auto stamp = [] { return engine::KeyValueStore::getInstance()->getInt("ratingTime"); };
    promote({{.type = Kind::RateMe, .enabled = true}});
    comeBackAfter(0);
    m_game.back();
    EXPECT_TRUE(isIdle());
    // The stamp is the years since 1900 times 1000 plus the days already gone in the year: 125 *
    // 1000 + 31 + 28 + 2.
    EXPECT_EQ(stamp(), 125'061) << "3 March 2025";

    for (const char* button : {"feedbackButton", "rateButton"}) {
        // This return brings the popup again. The one after the tap comes from the page that the
        // button opened and must stay quiet.
        comeBackAfter(5);
        m_game.tap(button);
        m_game.wait(1);
        comeBackAfter(5);
        EXPECT_TRUE(isIdle());
    }
    // Rating replaces the day's stamp with -1, where declining had left a day.
    EXPECT_EQ(stamp(), -1);
    EXPECT_THAT(m_game.openedUrls(), ElementsAre(settings::SUPPORT_URL, HasSubstr("/store/apps/details?id=")));
}

TEST_F(Promotions, TheTickStopsTheVideoOffer) {
    promote({{.type = Kind::Offer, .enabled = true}});
    start();
    // The tick works together with declining: the offer stays away even after a day has passed.
    m_game.tap("checkbox_button");
    m_game.tap("m_noButton");
    EXPECT_TRUE(isIdle());
    m_game.skip(DAY);
    EXPECT_THAT(play(), ElementsAre());
}

} // namespace
