/*
 * Plays a guest through being secured with a password, with Facebook or with Play Games, and
 * through the conflicts that arise when the chosen profile and the active account do not belong
 * together. The tests start from the Linking fixture's booted game, tap names on the screen and
 * wait for a text or a state before going on. Results are read from the account and social classes
 * and, for layout and colour, from the nodes themselves through spanOf and inkOf.
 */
#include "account/dialogs/GCLinkDialog.h"
#include "engine/text/Label.h"
#include "shell/LoadingLayer.h"
#include "social/SocialServices.h"
#include "social/ZVSocial.h"
#include "system/Files.h"
#include "tests/account/AccountSteps.h"

using drive::Profile;

namespace {

class Linking : public testing::Test {
protected:
    // m_game is already built when the constructor body runs, so the tests begin with the game
    // booted on the Early profile.
    Linking() { m_game.boot(); }

    void tap(std::initializer_list<const char*> targets) {
        for (const char* target : targets)
            m_game.tap(target);
    }

    // Returns right after the profile is picked. The outcome is left to the caller, because a
    // successful link closes the popup while a conflict brings a disclaimer.
    void secureWithFacebook(const char* profile) {
        drive::showPopup(m_game, Popup::Type::SecureGuestAccount);
        tap({"m_loginButton", profile});
    }

    void untilNoPopup() {
        m_game.until([] { return !ZVApp::layerManager()->isShowingPopup(); }, "the popup to close");
    }

    /// Puts a second guest in the place of the active account, without leaving the world map.
    void changeToNewGuest() {
        std::string id;
        AccountSystem::createGuest([&id](bool, const AccountData& account, auto) { id = account.accountId; });
        // The answer fills id through a reference, so the function has to stay here until it
        // arrives; an empty id means no answer yet.
        m_game.until([&id] { return !id.empty(); }, "a new guest");
        ASSERT_TRUE(AccountSystem::setActive(id, true));
        // Ends the old account's social sign-ins, so the next link starts by choosing a profile
        // again.
        ZVSocial::getInstance()->logout();
        SocialServices::getInstance()->logout();
        SocialServices::getInstance()->setAccountLinked(false);
    }

    void acknowledge(const char* disclaimerKey) {
        m_game.until(ZVApp::stringForKey(disclaimerKey));
        m_game.tap("m_okayButton");
    }

    drive::Session m_game{{.profile = Profile::Early}};
};

TEST_F(Linking, APasswordSecuresTheGuestOnceItIsTypedTwice) {
    drive::showPopup(m_game, Popup::Type::SecureGuestAccount);
    m_game.tap("m_displayNameContainer");
    fillIn(m_game, {"Mirela", "tulip-42", "tulip-43"});
    m_game.tap("m_updateButton");
    m_game.until(ZVApp::stringForKey("account_password_mismatch"));
    EXPECT_TRUE(AccountSystem::doesGuestAccountExist());

    m_game.tap("m_passwordConfirmContainer");
    // The confirmation alone is typed again: the name and the first password are still in their
    // fields from the refused try.
    fillIn(m_game, {"tulip-42"});
    m_game.tap("m_updateButton");
    untilNoPopup();
    EXPECT_FALSE(AccountSystem::doesGuestAccountExist());
    EXPECT_EQ(AccountSystem::getAccountData(AccountSystem::getActiveAccountId()).displayName, "Mirela");
}

/// What the player sees of a label's letters: the node's tint over the text colour.
engine::Color3B inkOf(const drive::Session& game, const std::string& text) {
    const auto* label = dynamic_cast<const engine::Label*>(game.find(text));
    if (!label)
        return engine::Color3B::BLACK;
    const engine::Color3B tint = label->getColor();
    const engine::Color4B letters = label->getTextColor();
    // Scales each channel by the tint: letters of 200 under a tint of 128 show as 200 * 128 / 255
    // = 100. The product is an int, so 255 * 255 does not overflow.
    return {static_cast<uint8_t>(tint.r * letters.r / 255), static_cast<uint8_t>(tint.g * letters.g / 255),
            static_cast<uint8_t>(tint.b * letters.b / 255)};
}

TEST_F(Linking, ThePasswordRuleStandsQuietUntilAnUpdateFindsAFault) {
    drive::showPopup(m_game, Popup::Type::SecureGuestAccount);
    const std::string rule = ZVApp::stringForKey("account_password_length_requirement");
    m_game.until(rule);
    EXPECT_EQ(rule, "Password must be at least 6 characters long.") << "the account forms' words";
    const engine::Color3B standing = inkOf(m_game, rule);

    m_game.tap("m_displayNameContainer");
    fillIn(m_game, {"Mirela", "tulip"});
    m_game.tap("m_updateButton");
    m_game.until([&] { return inkOf(m_game, rule) != standing; }, "the rule to turn into a complaint");
    const engine::Color3B complaint = inkOf(m_game, rule);
    // Red must be more than twice green: 200 against 90 passes, 200 against 100 does not.
    EXPECT_GT(complaint.r, 2 * complaint.g) << "a complaint reads as red";
    EXPECT_LT(standing.r, 2 * standing.g) << "the standing rule does not";
}

TEST_F(Linking, DecliningForGoodEndsTheAsking) {
    constexpr int TWO_DAYS = 2 * 86400;
    // The lasting refusal has to come second, since after it the popup may no longer be shown and
    // the plain one could not be tried.
    for (const bool forGood : {false, true}) {
        drive::showPopup(m_game, Popup::Type::SecureGuestAccount);
        // In the sign-in notice's words.
        EXPECT_TRUE(m_game.sees(ZVApp::stringForKey("account_alert_do_not_show_again")));
        if (forGood)
            m_game.tap("m_checkboxText");
        m_game.back();
        untilNoPopup();
        m_game.skip(TWO_DAYS);
        EXPECT_EQ(ZVApp::playerData()->canShowSecureGuestAccountPopup(), !forGood);
    }
}

TEST_F(Linking, FacebookSecuresTheGuestAndLeadsBackToIt) {
    const std::string account = AccountSystem::getActiveAccountId();
    secureWithFacebook("New profile");
    untilNoPopup();
    EXPECT_FALSE(AccountSystem::doesGuestAccountExist());
    m_game.until([] { return !ZVSocial::getInstance()->getAppFriends().empty(); }, "the practice friends");
    const std::string token = ZVSocial::getInstance()->getAccessToken();
    // The access token must not stand in readable form in the saved social data.
    EXPECT_EQ(sys::Files::read(m_game.dataFolder() + "social.json").value().find(token), std::string::npos);

    logOut(m_game);
    tap({"m_fbButton", "Local profile 1"});
    // Either a greeting or a question may follow the sign-in, so the wait accepts both and the
    // button is pressed if it is there.
    m_game.until([&] { return m_game.sees("Welcome") || m_game.sees("m_continueButton"); }, "the server's answer");
    if (m_game.sees("m_continueButton"))
        m_game.tap("m_continueButton");
    untilInGame(m_game);
    EXPECT_EQ(AccountSystem::getActiveAccountId(), account);
}

TEST_F(Linking, ThePairingPopupNamesTheFacebookUserAndHasNoEmptyWellWithoutOne) {
    drive::showPopup(m_game, Popup::Type::FBLink);
    EXPECT_FALSE(m_game.sees("stripe"));
    m_game.tap("okayButton");
    untilNoPopup();

    secureWithFacebook("New profile");
    untilNoPopup();
    const std::string name = ZVSocial::getInstance()->getUserData().name;
    ASSERT_FALSE(name.empty());
    drive::showPopup(m_game, Popup::Type::FBLink);
    EXPECT_TRUE(m_game.sees("stripe"));
    EXPECT_TRUE(m_game.sees(name));
}

/// A node's lowest and highest y on the screen.
struct Span {
    float bottom;
    float top;
};

Span spanOf(const drive::Session& game, const char* name) {
    const engine::Node* node = game.find(name);
    // A function that returns a value cannot use ASSERT, so the failure is recorded and an empty
    // span lets the caller go on.
    EXPECT_NE(node, nullptr) << name;
    if (!node)
        return {0, 0};
    const float height = node->getContentSize().height;
    return {node->convertToWorldSpace({0, 0}).y, node->convertToWorldSpace({0, height}).y};
}

/// The shown nodes, from the top down, follow each other without touching and all lie on the panel.
void expectStacked(const drive::Session& game, std::initializer_list<const char*> names) {
    const Span panel = spanOf(game, "m_bgWindow");
    const char* above = nullptr;
    for (const char* name : names) {
        const Span span = spanOf(game, name);
        EXPECT_LT(span.top, panel.top) << name;
        EXPECT_GT(span.bottom, panel.bottom) << name;
        if (above) {
            // World y grows upwards, so the lower node's top must be below the upper node's
            // bottom: 290 under 300 passes, 300 under 300 touches and fails.
            EXPECT_LT(span.top, spanOf(game, above).bottom) << name << " under " << above;
        }
        above = name;
    }
}

TEST_F(Linking, ThePairingPopupIsAsTallAsItsTextsWithOrWithoutTheName) {
    drive::showPopup(m_game, Popup::Type::FBLink);
    expectStacked(m_game, {"topLabel", "bottomLabel", "okayButton"});
    // Measured before linking, because afterwards the popup carries the name and its stripe.
    const Span nameless = spanOf(m_game, "m_bgWindow");
    m_game.tap("okayButton");
    untilNoPopup();

    secureWithFacebook("New profile");
    untilNoPopup();
    drive::showPopup(m_game, Popup::Type::FBLink);
    expectStacked(m_game, {"topLabel", "stripe", "bottomLabel", "okayButton"});
    const Span named = spanOf(m_game, "m_bgWindow");
    EXPECT_LT(nameless.top - nameless.bottom, named.top - named.bottom);
}

TEST_F(Linking, APlayGamesNoticeSitsOnAPanelOfItsOwnSize) {
    drive::showPopup(m_game, Popup::Type::GCLink);
    m_game.until(GCLinkDialog::addGCName(ZVApp::stringForKey("gc_disabled")));
    expectStacked(m_game, {"topLabel", "okayButton"});
    const Span panel = spanOf(m_game, "m_bgWindow");
    const Span text = spanOf(m_game, "topLabel");
    EXPECT_LT(text.top, spanOf(m_game, "headerLabel").bottom);
    // With a text 100 high the panel must stay under 400.
    EXPECT_LT(panel.top - panel.bottom, text.top - text.bottom + 300) << "no wide blank above or below the notice";
    EXPECT_LT(panel.top - text.top, text.bottom - panel.bottom) << "the notice hangs under the ribbon, not mid-panel";
}

TEST_F(Linking, APairedAccountIsEnteredEvenWithTheWrongUserOrNone) {
    secureWithFacebook("New profile");
    untilNoPopup();
    // The wrong user comes first, then a cancelled choice. Both rounds must end in the game, as
    // logOut starts from there.
    for (const bool cancel : {false, true}) {
        logOut(m_game);
        tap({"m_optionButton", cancel ? "Cancel" : "New profile"});
        acknowledge("link_disclaimer_fb_req_paired");
        untilInGame(m_game);
        EXPECT_FALSE(ZVSocial::getInstance()->isLoggedIn());
    }
}

TEST_F(Linking, RenewingATokenAsTheWrongUserLeavesThePageUsable) {
    secureWithFacebook("New profile");
    untilNoPopup();
    // Acts as if the server had refused the device token, which brings the player back to the
    // landing page.
    AccountManager::getInstance()->handleInvalidDeviceToken();
    m_game.tap("OK");
    untilLandingPage(m_game);

    tap({"m_optionButton", "m_continueButton", "New profile"});
    m_game.until("m_disclaimer");
    // Lets a second pass, so that the loading layer is checked in its settled state.
    m_game.wait(1);
    EXPECT_FALSE(ZVApp::layerManager()->getLoadingLayer()->isActive());
    acknowledge("link_disclaimer_fb_req_paired_for_auth");

    tap({"m_optionButton", "m_continueButton", "Local profile 1"});
    untilInGame(m_game);
    EXPECT_TRUE(ZVSocial::getInstance()->isLoggedIn());
}

TEST_F(Linking, BothFacebookConflictsAreExplained) {
    // Read now, since changeToNewGuest later makes another account the active one.
    const std::string owner = AccountManager::getInstance()->getDisplayName();
    secureWithFacebook("New profile");
    untilNoPopup();
    // Signs out of Facebook but leaves the account paired, so choosing another new profile meets
    // the first conflict: the account already has its own user.
    ZVSocial::getInstance()->logout();
    drive::showPopup(m_game, Popup::Type::Settings);
    tap({"accountButton", "fbButton", "New profile"});
    m_game.until(ZVApp::stringForKey("link_label1_fb_to_zvk"));
    acknowledge("link_disclaimer_fb_req_paired");
    tap({"backButton3", "closeBtn"});
    untilNoPopup();

    // For the second conflict the roles change: the guest is unpaired, while the chosen profile
    // belongs to the first account.
    changeToNewGuest();
    secureWithFacebook("Local profile 1");
    m_game.until(owner);
    EXPECT_FALSE(ZVApp::layerManager()->getLoadingLayer()->isActive());
    acknowledge("link_disclaimer_fb_req_unpaired");
    m_game.tap("m_cancelButton");
    EXPECT_TRUE(AccountSystem::doesGuestAccountExist());
    EXPECT_FALSE(ZVSocial::getInstance()->isLoggedIn());
}

TEST_F(Linking, APlayGamesPlayerIsPairedOnceAndBothConflictsAreExplained) {
    const std::string owner = AccountManager::getInstance()->getDisplayName();
    drive::showPopup(m_game, Popup::Type::Settings);
    tap({"iconGooglePlayGames", "New profile", "okayButton"});
    m_game.until("now paired");
    const std::string player = SocialServices::getInstance()->sayMyName();
    tap({"okayButton", "iconGooglePlayGames"});
    m_game.until("of 40 unlocked");
    // The wait matches whatever number stands before the words, so a count of zero is ruled out
    // separately.
    EXPECT_FALSE(m_game.sees("0 of 40 unlocked"));

    tap({"Close", "accountButton", "gpgsButton", "backButton3", "iconGooglePlayGames", "New profile"});
    m_game.until(ZVApp::stringForKey("link_label2_zvk_to_gpgs"));
    EXPECT_TRUE(m_game.sees(player));
    acknowledge("link_disclaimer_gpgs_req_paired");
    EXPECT_FALSE(SocialServices::getInstance()->isLoggedIn());

    changeToNewGuest();
    // The settings popup is still open, so its icon can be tapped at once; the profile now chosen
    // belongs to the first account.
    tap({"iconGooglePlayGames", "Local profile 1", "okayButton"});
    m_game.until(owner);
    acknowledge("link_disclaimer_gpgs_req_unpaired");
    m_game.tap("closeBtn");
    untilNoPopup();
}

} // namespace
