/*
 * Plays the friend bar in a running game: logging in from it, asking a friend for energy, and
 * showing ranked scores with whatever follows the boxes. Some tests go through taps alone, while
 * others hand answers straight to showRankedScores(), which lets them choose the zone, the error
 * and the rows. The last one works on a single FriendBox without any bar.
 */
#include "social/screens/FriendBar.h"
#include "drive/Finding.h"
#include "shell/widgets/ScrollBar.h"
#include "social/screens/FriendBox.h"
#include "social/screens/FriendNode.h"
#include "tests/social/SocialGame.h"

using FriendBarTest = SocialGame;

namespace {

constexpr int ZONE = 4;
// The error value that goes with an answer that succeeded; the tests pass 400 for one that failed.
constexpr int NO_ERROR = -1;

TEST_F(FriendBarTest, ALoginAfterACancelledOnePaysOnceAndShowsTheFriends) {
    drive::openFriendBar(m_game, ZONE);
    m_game.tap("freeGemButton");
    m_game.tap("Cancel");
    untilNoPopup(m_game);
    m_game.wait(1);
    EXPECT_FALSE(m_game.sees("FACEBOOK LOGIN ERROR"));

    // Read after the cancelled login and before the one that succeeds. The 60 gems are then
    // counted from here, and the second login further down must leave the same total.
    const int gems = player().getActualHardCurrency();
    m_game.tap("freeGemButton");
    m_game.tap("New profile");
    m_game.tap("buttonLabel");
    m_game.until("Wulf");
    EXPECT_EQ(player().getActualHardCurrency(), gems + 60);
    EXPECT_EQ(allShown<FriendBox>().front()->getName(), "Wulf");
    EXPECT_FALSE(allShown<FriendNode>().empty());

    // Once the reward has been paid, a request for the popup that offers it must show nothing.
    ZVApp::layerManager()->showPopupNotification(Popup::Type::FBLoginIncentive);
    m_game.wait(1);
    EXPECT_FALSE(ZVApp::layerManager()->isShowingPopup());

    social().logout();
    m_game.tap("m_loginButton");
    m_game.tap("Local profile 1");
    m_game.until("Wulf");
    EXPECT_EQ(player().getActualHardCurrency(), gems + 60);
}

TEST_F(FriendBarTest, ARefusedPermissionCanBeAskedForAgain) {
    drive::logInWithoutPermission(m_game);
    drive::openFriendBar(m_game, ZONE);
    // The second round needs the button to have come back after the first refusal, and the check
    // below needs it back after the second.
    for (int refusal = 0; refusal < 2; ++refusal) {
        m_game.tap("facebook_view_button");
        m_game.wait(1);
    }
    EXPECT_TRUE(isEnabled("facebook_view_button"));
}

TEST_F(FriendBarTest, AFriendAskedForEnergyCannotBeAskedAgain) {
    drive::logInWithFriends(m_game);
    drive::openFriendBar(m_game, ZONE);
    // Drags the list to the left so that the last box is in view and can be tapped.
    m_game.drag({500, 120}, {100, 120});
    m_game.wait(2);
    FriendBox* last = allShown<FriendBox>().back();
    ASSERT_EQ(last->getFacebookId(), "1");
    m_game.tap(last->getChildren().back());
    m_game.wait(0.2);

    Request::Ids ids = social().getAppFriendFacebookIds();
    // Strips the friends who are still cooling down. Of the five, only "1" was asked, so the other
    // four remain.
    Request::removeInvalidIdsForEnergyAsking(&ids);
    EXPECT_THAT(ids, testing::UnorderedElementsAre("2", "3", "4", "5"));
}

TEST_F(FriendBarTest, TheAnswerDecidesWhatFollowsTheBoxesAndAFreshScoreIsRanked) {
    drive::logInWithFriends(m_game);
    drive::openFriendBar(m_game, ZONE);
    FriendBar& bar = *ZVSocial::getFriendBar();
    // The bar already shows this zone, so there is nothing to change and the call says so.
    EXPECT_FALSE(bar.setZoneId(ZONE, false));

    bar.showRankedScores(ZONE, 400, {});
    EXPECT_TRUE(m_game.sees("m_connectivityNode"));
    bar.showRankedScores(ZONE, NO_ERROR, {{.fbId = "1", .points = 500}});
    // An answer for a zone that is not on show must be ignored. Were this error taken up, the
    // connectivity notice would replace the bonus cards that the answer before it brought.
    bar.showRankedScores(ZONE + 1, 400, {});
    EXPECT_TRUE(m_game.sees("m_bonusCardNode"));

    bar.setForcedRankScore(900, 3);
    // The row without an fbId is the player's own. Its 100 points and one star give way to the
    // forced 900 and three, which puts it above the friend's 500 and makes it rank 1.
    bar.showRankedScores(ZONE, NO_ERROR, {{.fbId = "1", .points = 500}, {.points = 100, .stars = 1}});
    EXPECT_TRUE(m_game.sees("m_inviteNode"));
    const FriendBox& first = *allShown<FriendBox>().front();
    EXPECT_EQ(first.getName(), social().getUserData().name);
    EXPECT_EQ(std::tuple(first.getRank(), first.getPoints(), first.getStarCount()), std::tuple(1, 900, 3));
    // The same call returned false at the start of the test; after the forced score it must return
    // true, though the zone is the same.
    EXPECT_TRUE(bar.setZoneId(ZONE, false));
}

TEST_F(FriendBarTest, TheScrollBarLiesWithinTheListWhateverFollowsTheBoxes) {
    drive::logInWithFriends(m_game);
    drive::openFriendBar(m_game, ZONE);
    FriendBar& bar = *ZVSocial::getFriendBar();
    auto* list = drive::findShown<VirtualScrollView>(&bar);
    ASSERT_NE(list, nullptr);
    // Looks the bar up among the container's children at each use, so that no pointer to it is
    // kept across a call that changes the rows.
    const auto scrollBar = [list]() -> const ScrollBar* {
        for (engine::Node* child : list->getContainer()->getChildren()) {
            if (const auto* found = dynamic_cast<const ScrollBar*>(child)) {
                return found;
            }
        }
        return nullptr;
    };
    ASSERT_NE(scrollBar(), nullptr);

    const ServerAPI::Zone::RankScore row{.fbId = "1", .points = 500};
    struct Case {
        const char* what;
        int error;
        std::size_t rows;
    };
    // Six boxes run on past the frame; one or two with their notice fit in less than its width.
    for (const Case& each : {Case{"six boxes", NO_ERROR, 6}, Case{"two and the invitation", NO_ERROR, 2},
                             Case{"one and the bonus cards", NO_ERROR, 1}, Case{"the notice alone", 400, 0},
                             Case{"six again", NO_ERROR, 6}}) {
        bar.showRankedScores(ZONE, each.error, FriendBar::RankScores(each.rows, row));
        const float view = list->getViewSize().width;
        const float content = list->getContentSize().width;
        const engine::Rect shown = scrollBar()->getBoundingBox();
        EXPECT_GE(shown.getMinX(), 0) << each.what;
        EXPECT_LE(shown.getMaxX(), view) << each.what;
        // While the content is wider than the view, the bar takes the share of the view that the
        // view takes of the content: content twice as wide gives a bar half the view's width.
        // Otherwise it fills the view.
        EXPECT_FLOAT_EQ(shown.size.width, content > view ? view * view / content : view) << each.what;
    }
    // Held while six boxes ran on, the bar that the narrower list gets fades as a list that fits lets it.
    bar.showRankedScores(ZONE, NO_ERROR, FriendBar::RankScores(2, row));
    m_game.wait(2);
    EXPECT_FALSE(scrollBar()->isVisible());
}

TEST_F(FriendBarTest, ANameTooLongForItsBoxEndsInDotsAtFullSize) {
    FriendBox* box = FriendBox::createCCB();
    ASSERT_NE(box, nullptr);
    // The box is never added to a parent, so the test holds a reference of its own until the
    // release() at the end.
    box->retain();
    auto* label = drive::findShown<engine::Label>(
        box, [](const engine::Label& each) { return each.getMemberName() == "m_name"; });
    ASSERT_NE(label, nullptr);
    const float room = label->getParent()->getContentSize().width;
    // Measured before the long name goes in. An unchanged height afterwards shows that the name
    // was cut and not scaled down to fit.
    const float fullHeight = label->getBoundingBox().size.height;

    box->setData("7", "Bartholomew Winterbourne-Ashcombe", 1, 0, 0, nullptr);
    const std::string shown = label->getString();
    EXPECT_TRUE(shown.ends_with("...")) << shown;
    EXPECT_LT(label->getBoundingBox().size.width, room);
    EXPECT_FLOAT_EQ(label->getBoundingBox().size.height, fullHeight);

    // The same box is filled again, so nothing of the shortened name or its dots may linger.
    box->setData("7", "Isla", 1, 0, 0, nullptr);
    EXPECT_EQ(label->getString(), "Isla");
    box->release();
}

} // namespace
