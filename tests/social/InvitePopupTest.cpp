// The invitation popup, which has nothing to show and closes by itself.

#include "drive/Session.h"
#include "menus/SettingPopup.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <gtest/gtest.h>

// Settings takes over as soon as the invitation is up. The two seconds spent behind it must not
// count as the invitation's own time or run its callback. Only when Settings closes does the
// invitation show its message again, and then it has to close by itself within the limit of 2.
TEST(InvitePopup, ClosesByItselfAfterAnotherPopupHasTakenItsPlaceForAWhile) {
    drive::Session game({.profile = drive::Profile::Early});
    game.boot();
    LayerManager* screens = ZVApp::layerManager();
    bool closed = false;
    screens->showPopupNotification(Popup::Type::FBInvite, [&closed](int) { closed = true; });
    game.until([screens] { return screens->currentPopupType() == Popup::Type::FBInvite; }, "the invitation");
    screens->showPopupNotification(Popup::Type::Settings);
    game.until("musicSlider");
    game.wait(2);
    EXPECT_FALSE(closed);

    game.find<SettingPopup>()->doCallback(SettingPopup::CLOSED);
    game.until("Inviting your friends...");
    game.until([&closed] { return closed; }, "the invitation to close", 2);
    game.untilGone("Inviting your friends...");
}
