/*
 * Stages the account screens for the gallery: the landing, signing in, playing as a guest, and the
 * popups for linking accounts. An exhibit either walks there by touches from the landing or opens
 * a popup directly with made-up attributes. Those that walk from the landing with no profile find
 * it at once, while the returning player and the guest have to be logged out first.
 */
#include "account/AccountManager.h"
#include "account/dialogs/LinkDialog.h"
#include "drive/Gallery.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

namespace drive {
namespace {

using Conflict = LinkDialog::DialogState;

constexpr const char* PRACTICE_FRIEND = "1";

// Logging out does not by itself change the screen here, so the login layer is switched to
// explicitly. The wait makes sure that the landing's buttons are there before a caller taps one.
void logOut(Session& game) {
    AccountManager::getInstance()->logout();
    ZVApp::layerManager()->switchToAccountLogin();
    game.until("Create Account");
}

// Returns only once the popup shows the guest's label, so callers can tap inside it straight away.
void openGuestPopup(Session& game) {
    logOut(game);
    game.tap("Play as Guest");
    game.until("guestIdLabel");
}

// The state picks which conflict the dialog explains; the names stay the same across the exhibits.
void showFacebookConflict(Session& game, Conflict state) {
    showPopup(game, Popup::Type::Link, LinkDialog::makeAttributesForFB(state, "Mirela", PRACTICE_FRIEND, true, true));
}

// Passes a very long second name, which shows how the dialog copes with text that hardly fits.
void showPlayGamesConflict(Session& game, Conflict state) {
    const std::string longName = "A Player Whose Name Goes On And On And On";
    showPopup(game, Popup::Type::Link, LinkDialog::makeAttributesForGC(state, "Mirela", longName, false, true));
}

const Registered<Exhibit> exhibits[] = {
    Exhibit{"account/landing", [](Session& game) { game.wait(3); }, Profile::None},
    Exhibit{"account/landing-returning", logOut},
    Exhibit{"account/welcome",
            [](Session& game) {
                game.tap("m_optionButton");
                // The exhibit's function should end with the popup up, so it waits for a word from
                // it.
                game.until("Welcome");
            },
            Profile::None, 0.6},
    Exhibit{"account/create", [](Session& game) { game.tap("Create Account"); }, Profile::None},
    Exhibit{"account/sign-in",
            [](Session& game) {
                game.tap("Sign In");
                // The tab goes between the two texts to move from the name to the password.
                for (const char* typed : {"Mirela", "\t", "secret"})
                    game.type(typed);
                game.tap("doneButton");
            },
            Profile::None},
    Exhibit{"account/login-alert", [](Session& game) { showPopup(game, Popup::Type::LoginAlert); }, Profile::None},
    Exhibit{"account/guest-resume", openGuestPopup},
    Exhibit{"account/guest-new-game",
            [](Session& game) {
                openGuestPopup(game);
                // This button belongs to the guest popup, which therefore has to be opened first.
                game.tap("newGameBtn");
                game.wait(1);
            }},
    Exhibit{"account/secure-guest", [](Session& game) { showPopup(game, Popup::Type::SecureGuestAccount); }},
    Exhibit{"account/link-facebook-needed",
            [](Session& game) { showFacebookConflict(game, Conflict::MissingFBAuthForZvKContinue); }},
    Exhibit{"account/link-facebook-wrong", [](Session& game) { showFacebookConflict(game, Conflict::WrongFBForZvK); }},
    Exhibit{"account/link-player-taken",
            [](Session& game) { showPlayGamesConflict(game, Conflict::GCLinkedToDifferentZvK); }},
    // The network's own dialog stands over the landing's button and the "or" under it, whose words it hides whole.
    overlapping(Exhibit{"account/facebook-stand-in", [](Session& game) { game.tap("m_fbButton"); }, Profile::None},
                {{"m_fbLoginText", ""}, {"m_fbRewardsText", ""}, {"m_separatorText", ""}}),
    Exhibit{"account/pair-facebook", [](Session& game) { showPopup(game, Popup::Type::FBLink); }},
    Exhibit{"account/pair-player-signed-out", [](Session& game) { showPopup(game, Popup::Type::GCLink); }},
};

} // namespace
} // namespace drive
