/*
 * Drives the account screens and popups through a drive::Session, so that tests can share the
 * steps. The taps and typing act on what is on screen, so the starting point matters:
 * createAccount and signIn begin on the landing page, while logOut begins in the game and ends on
 * the landing page.
 */
#pragma once

#include "account/AccountManager.h"
#include "account/AccountSystem.h"
#include "account/screens/AccountLayer.h"
#include "data/PlayerData.h"
#include "desktop/http/HttpClient.h"
#include "drive/Gallery.h"
#include "liveops/TriggeredPopupManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <gtest/gtest.h>

/// Types into the field that has the keyboard and those after it.
inline void fillIn(drive::Session& game, std::initializer_list<std::string> fields) {
    constexpr int LONGEST_FIELD = 40;
    for (const std::string& text : fields) {
        // The first text goes to the field that already has the keyboard; comparing addresses
        // finds it even when two texts are equal.
        if (&text != fields.begin())
            game.type("\t");
        // Clears leftovers first, since a corrected field still holds its earlier text.
        game.erase(LONGEST_FIELD);
        game.type(text);
    }
}

/// The promotions that would greet the account are held back.
inline void untilInGame(drive::Session& game) {
    game.until([] { return !ZVApp::layerManager()->isTopLayer(ZVLayerType::Account); }, "the first screen");
    ZVApp::getTriggeredPopupManager()->setIgnoreOnLoad(true);
    game.untilScreenSettles();
}

inline void untilLandingPage(drive::Session& game) {
    game.until("m_optionButton");
    game.untilScreenSettles();
}

inline void createAccount(drive::Session& game, const std::string& name, const std::string& password) {
    game.tap("Create Account");
    fillIn(game, {name, password, password});
    game.tap("doneButton");
}

inline void signIn(drive::Session& game, const std::string& name, const std::string& password) {
    game.tap("Sign In");
    fillIn(game, {name, password});
    game.tap("doneButton");
}

inline void logOut(drive::Session& game) {
    drive::showPopup(game, Popup::Type::Settings);
    for (const char* target : {"accountButton", "detailsButton", "Logout"})
        game.tap(target);
    untilLandingPage(game);
}

/// Gives the ready-made guest a name and a password.
inline void nameTheGuest(const std::string& name, const std::string& password) {
    // A failed ASSERT_EQ returns from this helper alone; the calling test runs on with the failure
    // recorded.
    ASSERT_EQ(AccountManager::getInstance()->updateAccountDataOnServer(name, password),
              AccountManager::UpdateResult::Updated);
}

inline int coins() {
    return ZVApp::playerData()->getActualSoftCurrency();
}
