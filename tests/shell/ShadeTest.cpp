#include "account/screens/AccountCreateMenu.h"
#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "map/hud/LootPopup.h"
#include "map/session/ZoneSessionData.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"

#include <gtest/gtest.h>

using drive::Session;

namespace {

/// How dark a shade makes the screen under it, after the fades of its layer and of the layers above it; none while it
/// or a layer above it is hidden.
int darknessOf(const engine::Node* shade) {
    const auto* blocker = dynamic_cast<const LayerBlocker*>(shade);
    if (!blocker)
        return -1;
    for (const engine::Node* node = blocker; node; node = node->getParent())
        if (!node->isVisible())
            return 0;
    return blocker->getColorSprite()->getDisplayedOpacity();
}

constexpr int ROUNDING = 2;
constexpr int ZONE = 3;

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

/// A reward picked up on the way is announced by the zone itself, over the zone.
TEST(Shade, AZoneRewardDarkensTheZoneAsAnyPopupDoes) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    PlayerData* player = ZVApp::playerData();
    player->setCurrentZone(ZONE);
    player->loadDataForZone(ZONE);
    player->getZoneSessionData()->rewardsQueue.push_back(
        {.type = ZoneSession::RewardType::Coins, .isNew = true, .value = engine::Value(1250)});
    drive::showScreen(game, ZVLayerType::ZoneMap);
    game.until([&] { return game.find<LootPopup>() != nullptr; }, "the reward's popup");
    game.wait(1.5);
    EXPECT_NEAR(darknessOf(game.find("NotificationLayer Background")), LayerBlocker::SHADE_OPACITY, ROUNDING);
}

} // namespace
