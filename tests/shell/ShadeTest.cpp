#include "account/screens/AccountCreateMenu.h"
#include "drive/Gallery.h"
#include "shell/popups/LayerBlocker.h"

#include <gtest/gtest.h>

using drive::Session;

namespace {

/// How dark a shade makes the screen under it, after the fades of its layer and of the layers above it.
int darknessOf(const engine::Node* shade) {
    const auto* blocker = dynamic_cast<const LayerBlocker*>(shade);
    return blocker ? blocker->getColorSprite()->getDisplayedOpacity() : -1;
}

constexpr int ROUNDING = 2;

TEST(Shade, PopupsAndAlertsDarkenTheScreenByTheOneShade) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    drive::showPopup(game, Popup::Type::Settings);
    EXPECT_NEAR(darknessOf(game.find("NotificationLayer Background")), LayerBlocker::SHADE_OPACITY, ROUNDING);
    drive::showAlert(game, Popup::AlertType::NotEnoughCoins);
    EXPECT_NEAR(darknessOf(game.find("NotificationLayer Alert Background")), LayerBlocker::SHADE_OPACITY, ROUNDING);
}

TEST(Shade, AnAccountFormDarkensTheLandingAsAPopupDoes) {
    Session game;
    game.boot();
    game.tap("Create Account");
    game.wait(1);
    const auto* form = game.find<AccountCreateMenu>();
    ASSERT_TRUE(form);
    const engine::Node* backdrop = nullptr;
    for (const engine::Node* child : form->getChildren())
        backdrop = dynamic_cast<const LayerBlocker*>(child) ? child : backdrop;
    EXPECT_NEAR(darknessOf(backdrop), LayerBlocker::SHADE_OPACITY, ROUNDING);
}

} // namespace
