/*
 * Covers logging in to Facebook and to the game service, above all when an answer fails, comes
 * late or belongs to another user. Where the timing or content of an answer matters, the test
 * plays the Java side itself, replacing methods or calling the native callbacks directly. The
 * saved login is followed over several sessions that share one data folder.
 */
#include "account/AccountManager.h"
#include "gameserver/GameServer.h"
#include "java/Bridge.h"
#include "shell/AndroidUtil.h"
#include "social/SocialServices.h"
#include "social/screens/RequestPopup.h"
#include "tests/social/SocialGame.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

#include <optional>

using Login = SocialGame;

namespace {

TEST_F(Login, ALinkThatFailsIsAFailedLogin) {
    // Empty until the callback runs, which tells a login that failed from one that never answered.
    std::optional<bool> answer;
    social().loginToFacebook([&answer](bool ok) { answer = ok; }, ZVSocial::LoginOptions::LoadFriends);
    m_game.run("offline");
    // Facebook itself reports success here for user "77". With the game offline the account cannot
    // be linked to that user, so the login as a whole has to fail.
    java::callNative(AndroidUtil::getAppMainActivityName(), "fbCallback", true, true, std::string("77"),
                     std::string("Somebody"), std::string(), java::Strings(), java::Strings());
    m_game.until([&answer] { return answer.has_value(); }, "the login's answer");
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(social().isLoggedIn());
}

TEST_F(Login, LateAnswersSkipAPopupThatHasGone) {
    const std::string activity = AndroidUtil::getAppMainActivityName();
    // These replacements send no friends and grant nothing, which leaves both answers for the test
    // to deliver after the popup has gone.
    java::defineMethod(activity, "getAppFriendsData", [] {});
    java::defineMethod(activity, "hasGrantedPermission", [](const std::string&) { return false; });
    social().loginToFacebook({}, ZVSocial::LoginOptions::LoginOnly);
    m_game.tap("New profile");
    m_game.wait(1);

    drive::showPopup(m_game, Popup::Type::RequestEnergy);
    // A weak handle does not keep the popup alive, so it shows when the popup has really been
    // destroyed.
    const engine::WeakHandle<RequestPopup> popup = m_game.find<RequestPopup>();
    m_game.tap("VIEW FRIENDS");
    m_game.tap("m_closeButton");
    m_game.until([&popup] { return !popup.lock(); }, "the popup to be destroyed");

    // Both answers now arrive with no popup to receive them. The friends must still reach
    // ZVSocial, which outlives it.
    java::callNative(activity, "reqestPermissionJava", true, true);
    java::callNative(activity, "getAppFriendsDataJava", java::Strings{"1"}, java::Strings{"Ann"}, java::Strings{""});
    EXPECT_THAT(social().getAppFriendFacebookIds(), testing::ElementsAre("1"));
}

TEST(SavedLogin, IsDroppedWhenItIsAnotherUsers) {
    TemporaryFolder folder;
    const drive::SessionOptions options{.profile = drive::Profile::Early, .dataFolder = folder.path()};
    // The first session saves a login, the second finds it restored and then switches to another
    // user, and the third must start logged out and without the old friends.
    playOnce(options, drive::logInWithFriends);
    playOnce(options, [](drive::Session& game) {
        game.wait(2);
        EXPECT_FALSE(ZVSocial::getInstance()->getAppFriends().empty());
        // Straight at the bridge, so that the new user is not checked against the account.
        ZVSocial::getInstance()->getFacebook()->login({});
        game.tap("New profile");
        game.wait(1);
    });
    playOnce(options, [](drive::Session& game) {
        game.wait(2);
        EXPECT_FALSE(ZVSocial::getInstance()->isLoggedIn());
        EXPECT_TRUE(ZVSocial::getInstance()->getAppFriends().empty());
    });
}

TEST_F(Login, TheGameServiceAnswersWhenLinkingFails) {
    SocialServices& services = *SocialServices::getInstance();
    m_game.run("offline");
    // Gives the account a different game service id while the server cannot be reached, so linking
    // cannot succeed and the callback must still be told.
    AccountManager::getInstance()->setGooglePlayGamesId("g:another");
    std::optional<bool> answer;
    services.login([&answer](bool ok) { answer = ok; });
    m_game.tap("New profile");
    m_game.until([&answer] { return answer.has_value(); }, "the login's answer");
    EXPECT_FALSE(*answer);
}

TEST_F(Login, AMapAsksTheGameServiceOnlyPastTheFirstFreeBattle) {
    SocialServices& services = *SocialServices::getInstance();
    // Steps the tutorial back until it stands at the first free battle or before it, whatever the
    // profile began with.
    while (player().getCurrentTutorialSequence() > ZVTutorial::Sequence::FirstFreeBattle) {
        player().debug__PrevTutorialSequence();
    }
    // True means that the first attempt is still to be made. signInOnFirstVisit() clears it when
    // it does ask, so the flag shows whether the service was asked.
    services.setFirstLoginAttempt(true);
    services.signInOnFirstVisit();
    EXPECT_TRUE(services.getFirstLoginAttempt()) << "asked during the first free battle";
    player().completeCurrentTutorialSequence();
    services.signInOnFirstVisit();
    EXPECT_FALSE(services.getFirstLoginAttempt()) << "not asked after it";
}

} // namespace
