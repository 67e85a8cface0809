/*
 * Takes the landing page through its ways into the game: as a guest, with a new or existing
 * account, with Facebook and with the account last played, including refusals, a server that
 * cannot be reached and sessions ended from elsewhere. Tests that need a restart or a second
 * device run several games in turn with playOnce over chosen data folders, where the saved state
 * of one run is what the next one finds. The others keep one Session, and several set the coins to
 * RICHES to tell one account's progress from another's.
 */
#include "BuildSettings.h"
#include "drive/Newcomer.h"
#include "drive/Sight.h"
#include "engine/Host.h"
#include "shell/LoadingLayer.h"
#include "shell/VersionUtil.h"
#include "shell/popups/Shade.h"
#include "system/Files.h"
#include "tests/account/AccountSteps.h"
#include "tests/support/Lettering.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>

using desktop::HttpClient;
using drive::Profile;
using drive::Session;

namespace {

constexpr const char* PASSWORD = "tulip-42";
constexpr int RICHES = 777000;

/// Two data folders whose games, played in turn, use one server.
struct TwoDevices {
    TwoDevices() {
        std::filesystem::create_directory(first.path() + "server");
        // The second folder's server is a link to the first one's, so accounts made on one device
        // are known on the other while their local data stay apart.
        std::filesystem::create_directory_symlink(first.path() + "server", second.path() + "server");
    }

    TemporaryFolder first;
    TemporaryFolder second;
};

/// The loading layer's shade and those of the host's dialogs that draw one.
int shadesOnScreen() {
    int shades = ZVApp::layerManager()->getLoadingLayer()->isActive() ? 1 : 0;
    for (const engine::Node* dialog : engine::host::overlay().getChildren())
        for (const engine::Node* child : dialog->getChildren())
            shades += dynamic_cast<const Shade*>(child) && child->getOpacity() > 0 ? 1 : 0;
    return shades;
}

/// A popup's panel covers each of the landing's big buttons whole or leaves it clear: no cut edge of one peeks out.
void expectBigButtonsCoveredOrClear(const Session& game, const engine::Node* panel) {
    const auto span = [](const engine::Node* node) {
        return std::pair(node->convertToWorldSpace({0, 0}).y,
                         node->convertToWorldSpace({0, node->getContentSize().height}).y);
    };
    const auto [foot, head] = span(panel);
    for (const char* name : {"m_fbButton", "m_optionButton"}) {
        const auto [bottom, top] = span(game.find(name));
        // A panel from 200 to 700 may hold a button from 300 to 400 or miss one from 750 to 850,
        // but one from 650 to 750 would be cut.
        EXPECT_TRUE((foot <= bottom && head >= top) || foot >= top || head <= bottom)
            << name << " from " << bottom << " to " << top << " under a panel from " << foot << " to " << head;
    }
}

void expectNoFileHolds(const std::string& folder, const std::string& secret) {
    // The iterator visits subfolders but does not follow directory links. An entry that cannot be
    // read counts as empty text.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        EXPECT_EQ(sys::Files::read(entry.path()).value_or("").find(secret), std::string::npos) << entry.path();
}

TEST(Landing, AGuestStartsAndIsStillThereAfterARestart) {
    TemporaryFolder folder;
    playOnce({.dataFolder = folder.path()}, [](Session& game) {
        game.wait(1);
        // The two links are words inside one label, so they are tapped by position, the terms
        // first and then the privacy page.
        game.tap(engine::Vec2(388, 948));
        game.tap(engine::Vec2(547, 948));
        EXPECT_EQ(game.openedUrls(), (std::vector<std::string>{settings::TERMS_URL, settings::PRIVACY_URL}));
        game.tap("Play as Guest");
        untilInGame(game);
    });
    playOnce({.dataFolder = folder.path()}, [](Session& game) {
        // The second run finds the saved guest and goes past the account screen.
        EXPECT_FALSE(game.find<AccountLayer>());
        EXPECT_TRUE(AccountSystem::isLastActiveAccountGuest());
        EXPECT_NE(AccountManager::getAccountToken(), "");
    });
}

// A form opens with its first field taking the typing. No keyboard shows on the screen, so one press of the back key
// closes the form, and only the form.
TEST(Landing, OneBackPressClosesAFormWhoseFieldTakesTheTyping) {
    Session game;
    game.boot();
    untilLandingPage(game);
    for (const char* form : {"Sign In", "Create Account"}) {
        game.tap(form);
        // Back is pressed while the field has the typing, the case in which one press might end
        // the typing alone.
        game.until(engine::host::isTextInputActive, "the first field to take the typing");
        game.back();
        // Half a second gives a wrongly opened exit question time to appear.
        game.wait(0.5);
        EXPECT_FALSE(game.sees("doneButton")) << form;
        EXPECT_FALSE(engine::host::isTextInputActive()) << form;
        EXPECT_FALSE(game.sees("Would you like to exit?")) << form;
        EXPECT_TRUE(game.sees("m_optionButton")) << form;
    }
}

TEST(Landing, TheLegalLineUnderlinesTheLinkWordsFromTheirFirstLetter) {
    Session game;
    game.boot();
    game.wait(1);
    const std::string legal = ZVApp::stringForKey("legal_text_on_account");
    auto* label = dynamic_cast<engine::Label*>(game.find(legal));
    ASSERT_TRUE(label);
    const engine::Sprite* underline = nullptr;
    // The underline is recognised by its shape: a sprite beside the label, at most 1 high and more
    // than 100 wide.
    for (engine::Node* sibling : label->getParent()->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(sibling);
            sprite && sprite->getBoundingBox().size.height <= 1 && sprite->getBoundingBox().size.width > 100)
            underline = sprite;
    ASSERT_TRUE(underline);

    // Measured from the left this time: the words before the links, up to their last letter.
    const std::string before = "By playing the game you accept our";
    // rfind from position 0 can match just at the start, so this checks that the text begins with
    // these words.
    ASSERT_EQ(legal.rfind(before, 0), 0u);
    auto* measure = engine::Label::createWithTTF(before, "fonts/Zerudar-Bold.ttf", 20);
    auto* space = engine::Label::createWithTTF("a a", "fonts/Zerudar-Bold.ttf", 20);
    auto* letters = engine::Label::createWithTTF("aa", "fonts/Zerudar-Bold.ttf", 20);
    // The width of a space is the difference of the two labels: 30 for "a a" and 24 for "aa" would
    // give 6, and the line must then begin more than 3 past the last word before the links.
    const float spaceWidth = space->getContentSize().width - letters->getContentSize().width;
    const engine::Rect text = label->getBoundingBox();
    const engine::Rect line = underline->getBoundingBox();
    EXPECT_GT(line.getMinX(), text.getMinX() + measure->getContentSize().width + spaceWidth / 2);
    EXPECT_NEAR(line.getMaxX(), text.getMaxX(), 2);
}

/// Room between a line of the LOG IN button and the button's side, and the least size of its letters.
constexpr float BUTTON_MARGIN = 20;
constexpr float SMALLEST_LETTERS = 20;

// The parameter is the window's height at a fixed width of 640.
class LogInButton : public testing::TestWithParam<int> {};

TEST_P(LogInButton, KeepsItsWordsClearOfItsEdgeAndReadable) {
    Session game({.size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    game.wait(1);
    const drive::Sight sight;
    const auto rectangleOf = [&](const char* name) {
        const std::vector<drive::SeenNode> seen = sight.find(name);
        // A node that is not seen gives an empty rectangle, which the width assertions then
        // report.
        return seen.empty() ? engine::Rect::ZERO : seen.front().rectangle;
    };
    const engine::Rect button = rectangleOf("m_fbButton");
    ASSERT_GT(button.size.width, 0);
    for (const char* name : {"m_fbLoginText", "m_fbRewardsText"}) {
        const engine::Rect words = rectangleOf(name);
        ASSERT_GT(words.size.width, 0) << name;
        EXPECT_GE(words.getMinX() - button.getMinX(), BUTTON_MARGIN) << name;
        EXPECT_GE(button.getMaxX() - words.getMaxX(), BUTTON_MARGIN) << name;
        EXPECT_GE(letterSize(*static_cast<const engine::Label*>(game.find(name))), SMALLEST_LETTERS) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Landing, LogInButton, testing::Values(853, 960, 1136));

TEST(Landing, AnUnknownFacebookUserGetsAnAccountAndTheReward) {
    Session game;
    game.boot();
    game.tap("m_fbButton");
    game.until("New profile");
    // shadesOnScreen counts the loading layer's shade and the dialog's alike, so a second one on
    // top would give 2.
    EXPECT_EQ(shadesOnScreen(), 1) << "the network's dialog over the landing's loading shade";
    game.tap("New profile");
    untilInGame(game);
    EXPECT_NE(AccountManager::getInstance()->getFacebookId(), "");
    EXPECT_FALSE(AccountSystem::doesGuestAccountExist());
    EXPECT_NE(ZVApp::playerData()->getFBLoginRewarded(), PlayerData::LoginRewardNone);
}

TEST(Landing, AGuestIsResumedOrReplacedOnlyAfterConfirming) {
    Session game({.profile = Profile::Early});
    game.boot();
    const std::string guest = AccountSystem::getGuestAccountId();
    // Adding the difference sets the balance exactly: from 500 coins, 776,500 are added.
    ZVApp::playerData()->addSoftCurrency(RICHES - coins());
    ZVApp::playerData()->saveDataLocal();
    logOut(game);

    game.tap("Play as Guest");
    game.until("777,000");
    expectBigButtonsCoveredOrClear(game, game.find("mainNode")->getChildren().front());
    game.tap("closeBtn");
    // Asks for a new game, steps back from the confirmation and continues, which must leave the
    // old guest's coins alone.
    for (const char* target : {"Play as Guest", "newGameBtn", "backBtn", "continueBtn"})
        game.tap(target);
    untilInGame(game);
    EXPECT_EQ(coins(), RICHES);

    logOut(game);
    for (const char* target : {"Play as Guest", "newGameBtn", "confirmBtn"})
        game.tap(target);
    untilInGame(game);
    // A confirmed new game brings a guest with another id, not the old one emptied.
    EXPECT_NE(AccountSystem::getGuestAccountId(), guest);
    EXPECT_NE(coins(), RICHES);
}

TEST(Landing, TheCreateFormRefusesBadInputAndKeepsTwoAccountsApart) {
    Session game({.profile = Profile::Early});
    game.boot();
    nameTheGuest("Mirela", PASSWORD);
    ZVApp::playerData()->addSoftCurrency(RICHES - coins());
    logOut(game);

    // The first row breaks three rules at once and expects the complaint about the name, so it
    // also fixes which check speaks first. In the third row both entries are the same five
    // characters, so the length is the sole fault.
    const struct {
        std::string name, password, confirmation, message;
    } attempts[] = {{"", "short", "other", "The user name is required."},
                    {"Ad-min", PASSWORD, PASSWORD, "That user name is restricted."},
                    {"Pavo", "12345", "12345", "Password must be at least 6 characters long."},
                    {"Pavo", PASSWORD, "tulip-43", "Passwords do not match."},
                    {"Mirela", PASSWORD, PASSWORD, ZVApp::stringForKey("account_displayname_in_use")}};
    for (const auto& attempt : attempts) {
        game.tap("Create Account");
        fillIn(game, {attempt.name, attempt.password, attempt.confirmation});
        game.tap("doneButton");
        game.until(attempt.message);
        // Closes the form, since the next round opens it again from the landing page.
        game.back();
    }
    EXPECT_FALSE(AccountSystem::isActiveAccountSet());

    createAccount(game, "Pavo", PASSWORD);
    untilInGame(game);
    EXPECT_EQ(AccountManager::getInstance()->getDisplayName(), "Pavo");
    EXPECT_NE(coins(), RICHES);

    AccountManager::getInstance()->logout();
    ZVApp::layerManager()->switchToAccountLogin();
    untilLandingPage(game);
    signIn(game, "Mirela", PASSWORD);
    game.until([&] { return game.sees("Welcome") || game.sees("m_continueButton"); }, "the server's answer");
    if (game.sees("m_continueButton"))
        game.tap("m_continueButton");
    untilInGame(game);
    EXPECT_EQ(coins(), RICHES);
    expectNoFileHolds(game.dataFolder(), PASSWORD);
}

// The coins are never saved before the logout, so only its backup can carry them.
TEST(Landing, ProgressFollowsTheAccountToASecondDeviceAndTheFirstSignsInAgain) {
    TwoDevices devices;
    playOnce({.profile = Profile::Early, .dataFolder = devices.first.path()}, [](Session& game) {
        nameTheGuest("Mirela", PASSWORD);
        ZVApp::playerData()->addSoftCurrency(RICHES - coins());
        logOut(game);
    });
    playOnce({.dataFolder = devices.second.path()}, [](Session& game) {
        signIn(game, "Mirela", "not-hers");
        game.until("Your account was not found");
        game.back();
        signIn(game, "Mirela", PASSWORD);
        // Turning down the question after a correct sign-in must leave no account active.
        game.tap("m_cancelButton");
        EXPECT_FALSE(AccountSystem::isActiveAccountSet());
        signIn(game, "Mirela", PASSWORD);
        game.tap("m_continueButton");
        untilInGame(game);
        EXPECT_EQ(coins(), RICHES);
        ZVApp::playerData()->addSoftCurrency(RICHES);
        logOut(game);
    });
    playOnce({.dataFolder = devices.first.path()}, [](Session& game) {
        for (const char* target : {"m_optionButton", "m_checkboxButton", "m_continueButton"})
            game.tap(target);
        untilInGame(game);
        // 777,000 from the first device and as many again from the second make 1,554,000, so the
        // first device must have taken the newer progress over its own copy.
        EXPECT_EQ(coins(), 2 * RICHES);
        EXPECT_TRUE(VersionUtil::getNoLoginAlert());
    });
}

// Another device's sign-in ends this one's session as it comes back to the zone, whose guidance must not follow the
// player to the account screen.
TEST(Landing, ASessionEndedElsewhereLeavesTheZoneMapsGuidanceBehind) {
    constexpr const char* HINT = "Your goal is to get past the monsters";
    TwoDevices devices;
    playOnce({.profile = Profile::NewGuest, .dataFolder = devices.first.path()}, [&](Session& game) {
        drive::Newcomer(game).playUntil([&game] { return game.sees(HINT); }, "the zone map's first hint");
        nameTheGuest("Mirela", PASSWORD);
    });
    playOnce({.dataFolder = devices.second.path()}, [](Session& game) {
        signIn(game, "Mirela", PASSWORD);
        game.tap("m_continueButton");
        untilInGame(game);
    });
    playOnce({.dataFolder = devices.first.path()}, [&](Session& game) {
        game.until("session is no longer active");
        // Letting the screen settle gives a hint that was still waiting the chance to appear;
        // checked at once, its absence would prove little.
        game.untilScreenSettles();
        EXPECT_FALSE(game.sees(HINT));
        game.tap("OK");
        untilLandingPage(game);
        game.tap("Sign In");
        game.untilScreenSettles();
        EXPECT_FALSE(game.sees(HINT));
    });
}

// The parameter is a pointer to the AccountData member to spoil, so one body covers the access
// token and the device token.
class RejectedToken : public testing::TestWithParam<std::string AccountData::*> {};

TEST_P(RejectedToken, EndsTheSessionAndTheStoredHashRenewsIt) {
    Session game({.profile = Profile::Early});
    game.boot();
    nameTheGuest("Mirela", PASSWORD);
    AccountData spoilt = AccountManager::getInstance()->getData();
    spoilt.*GetParam() = "stale";
    // Put in place before the request below, whose answer does not matter: it is sent so that the
    // server meets the spoilt token.
    AccountManager::setAccountTokenFromData(spoilt);
    ServerAPI::Account().getLinkedFacebookIdAsync({});

    game.until("session is no longer active");
    game.tap("OK");
    untilLandingPage(game);
    // The refused token has been cleared from the stored account, yet the account can be entered
    // again below without typing a password.
    EXPECT_EQ(AccountManager::getAccountToken(AccountSystem::getAccountData(spoilt.accountId)), "");
    game.tap("m_optionButton");
    game.tap("m_continueButton");
    untilInGame(game);
    EXPECT_EQ(AccountSystem::getActiveAccountId(), spoilt.accountId);
    EXPECT_NE(AccountManager::getAccountToken(), "");
}

// The names follow the order of the values, so index 0 has to stay the access token.
INSTANTIATE_TEST_SUITE_P(Landing, RejectedToken, testing::Values(&AccountData::accessToken, &AccountData::deviceToken),
                         [](const auto& info) { return info.index == 0 ? "Access" : "Device"; });

TEST(Landing, WithoutAServerEveryWayInExplainsItselfAndCanBeTriedAgain) {
    Session game;
    game.boot();
    HttpClient::setOffline(true);
    // Waits until the message is gone as well, so that the next tap does not land on the closing
    // popup.
    const auto dismiss = [&](const std::string& message) {
        game.until(message);
        game.back();
        game.untilGone(message);
    };
    signIn(game, "Mirela", PASSWORD);
    dismiss("Your account was not found");
    game.tap("m_fbButton");
    game.tap("New profile");
    dismiss("FACEBOOK LOGIN ERROR");
    game.tap("Create Account");
    game.tap("Play as Guest");
    dismiss(ZVApp::stringForKey("account_create_guest_error_body"));
    createAccount(game, "Mirela", PASSWORD);
    game.until(ZVApp::stringForKey("account_create_failure_general"));

    HttpClient::setOffline(false);
    // The form is still open with its three fields filled, so pressing the button again is enough.
    game.tap("doneButton");
    untilInGame(game);
}

TEST(Landing, ContinuingWithoutAServerCanBeTriedAgain) {
    Session game({.profile = Profile::Early});
    game.boot();
    const std::string account = AccountSystem::getActiveAccountId();
    nameTheGuest("Mirela", PASSWORD);
    logOut(game);

    HttpClient::setOffline(true);
    for (const char* target : {"m_optionButton", "m_continueButton"})
        game.tap(target);
    game.until(ZVApp::stringForKey("account_login_error_not_found"));
    game.wait(1);
    game.back();
    HttpClient::setOffline(false);
    // This time one tap leads into the game, without the question that m_continueButton answered
    // before.
    game.tap("m_optionButton");
    untilInGame(game);
    EXPECT_EQ(AccountSystem::getActiveAccountId(), account);
}

TEST(Landing, AnAccountThatCannotBeActivatedDoesNotEnterTheGame) {
    Session game({.profile = Profile::Early});
    game.boot();
    logOut(game);
    // The account is still known by its id but its folder is gone, so the landing page offers it
    // and activation fails.
    std::filesystem::remove_all(AccountSystem::getDirectoryPathForAccount(AccountSystem::getGuestAccountId()));
    game.tap("m_optionButton");
    game.until("ACCOUNT LOGIN FAILED");
    game.back();
    game.tap("Sign In");
    game.until("doneButton");
    EXPECT_FALSE(AccountSystem::isActiveAccountSet());
}

} // namespace
