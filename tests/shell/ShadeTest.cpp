#include "account/screens/AccountCreateMenu.h"
#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "drive/Loadout.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/LootPopup.h"
#include "map/session/ZoneSessionData.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "tests/support/Brightness.h"
#include "tutorial/LessonOverlay.h"

#include <gtest/gtest.h>

#include <functional>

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
/// How dark an account form's backdrop is.
constexpr int FORM_BACKDROP = 127;
constexpr int ZONE = 3;

TEST(Shade, PopupsAndAlertsDarkenTheScreenByTheOneShade) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    drive::showPopup(game, Popup::Type::Settings);
    EXPECT_NEAR(darknessOf(game.find("NotificationLayer Background")), LayerBlocker::SHADE_OPACITY, ROUNDING);
    drive::showAlert(game, Popup::AlertType::NotEnoughCoins);
    EXPECT_NEAR(darknessOf(game.find("NotificationLayer Alert Background")), LayerBlocker::SHADE_OPACITY, ROUNDING);
}

/// A form's backdrop is its own, lighter than a popup's shade, and ends its fade at that.
TEST(Shade, AnAccountFormDarkensTheLandingByItsBackdrop) {
    Session game;
    game.boot();
    game.tap("Create Account");
    game.wait(1);
    const auto* form = game.find<AccountCreateMenu>();
    ASSERT_TRUE(form);
    const engine::Node* backdrop = nullptr;
    for (const engine::Node* child : form->getChildren())
        backdrop = dynamic_cast<const LayerBlocker*>(child) ? child : backdrop;
    EXPECT_NEAR(darknessOf(backdrop), FORM_BACKDROP, ROUNDING);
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

/// How bright an area of the screen is drawn now, as the mean of its pixels' channels. The area is in design units
/// from the bottom left, as the game places things.
double brightnessOf(Session& game, const engine::Rect& area) {
    return brightness(game.picture(), area);
}

/// What one popup lets through of the screen under it.
constexpr double ONE_SHADE = 1 - LayerBlocker::SHADE_OPACITY / 255.0;
constexpr double SHADE_TOLERANCE = 0.03;
constexpr float SETTLING_SECONDS = 1.5f;

/// The world map's right edge, which neither the popups nor the book cover.
const engine::Rect SCREEN_EDGE(616, 200, 24, 400);

struct Stacked {
    const char* name;
    /// Opens the lower popup.
    std::function<void(Session&)> lower;
    /// Opens what comes over it.
    std::function<void(Session&)> upper;
    /// A part of the lower popup that the upper one leaves uncovered.
    engine::Rect lowerPart;
    /// What the darker of the two shades lets through.
    double through = ONE_SHADE;
};

/// What the status book's shade lets through, and that of the information popups over it.
constexpr double BOOK_SHADE = 1 - 127 / 255.0;

const Stacked STACKED[] = {
    {"AnAlertOverTheSettings",
     [](Session& game) { drive::showPopup(game, Popup::Type::Settings); },
     [](Session& game) { drive::showAlert(game, Popup::AlertType::NotEnoughCoins); },
     {56, 130, 40, 40}},
    {"TheNetworksDialogOverTheSettings",
     [](Session& game) { drive::showPopup(game, Popup::Type::Settings); },
     [](Session& game) { game.tap("iconGooglePlayGames"); },
     {56, 130, 40, 40}},
    {"TheMagicListOverTheStatusBook",
     drive::openStatusBook,
     [](Session& game) { game.tap("m_magicButton"); },
     {16, 60, 12, 300},
     BOOK_SHADE},
};

class StackedShade : public testing::TestWithParam<Stacked> {};

TEST_P(StackedShade, DimsThePopupUnderneathAndLeavesTheScreenUnderOneShade) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    game.wait(SETTLING_SECONDS);
    const double bare = brightnessOf(game, SCREEN_EDGE);
    GetParam().lower(game);
    game.wait(SETTLING_SECONDS);
    const double lowerPopup = brightnessOf(game, GetParam().lowerPart);
    EXPECT_NEAR(brightnessOf(game, SCREEN_EDGE) / bare, GetParam().through, SHADE_TOLERANCE) << "one popup";

    GetParam().upper(game);
    game.wait(SETTLING_SECONDS);
    EXPECT_NEAR(brightnessOf(game, SCREEN_EDGE) / bare, GetParam().through, SHADE_TOLERANCE) << "the screen under both";
    EXPECT_NEAR(brightnessOf(game, GetParam().lowerPart) / lowerPopup, GetParam().through, SHADE_TOLERANCE)
        << "the popup underneath";
}

/// The loading screen's shade, lighter than a popup's, over the map it loads from.
TEST(Shade, TheLoadingScreenDimsTheMapByItsOwnShade) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    game.wait(SETTLING_SECONDS);
    const double bare = brightnessOf(game, SCREEN_EDGE);
    ZVApp::layerManager()->showLoadingWithText("Loading", true, false);
    game.wait(SETTLING_SECONDS);
    EXPECT_NEAR(brightnessOf(game, SCREEN_EDGE) / bare, 1 - 127 / 255.0, SHADE_TOLERANCE);
}

/// The zone's shade behind its pre-battle panel, which the panel's lessons dim no further.
constexpr double PRE_BATTLE_SHADE = 1 - 178 / 255.0;
/// A lake of zone 6, which neither the panel, the HUD nor the lessons' spotlights cover.
const engine::Rect LAKE(110, 100, 100, 50);

TEST(Shade, ThePreBattleLessonsLeaveTheMapUnderThePanelsOneShade) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    ZoneMapLayer* zone = drive::enterZone(game, 6);
    game.wait(SETTLING_SECONDS);
    const double bare = brightnessOf(game, LAKE);
    drive::rewindTutorialTo(ZVTutorial::Sequence::MagicPreBattle);
    zone->createPreBattle(drive::characterNamed("mob_wolf_forest"));
    // The spotlight on the slot row, then on the free slot, then on the gem slot, each with a press between.
    for (const char* step : {"Players can equip", "one FREE magic", "with GEMS"}) {
        game.until(step);
        game.wait(SETTLING_SECONDS);
        EXPECT_NEAR(brightnessOf(game, LAKE) / bare, PRE_BATTLE_SHADE, SHADE_TOLERANCE) << step;
        for (int press = 0; press < 2 && !game.sees("with GEMS"); ++press) {
            game.tap("Next");
            game.wait(1);
        }
    }
}

TEST(Shade, TheBookLessonsSpotlightLightsTheMapAroundTheBookTab) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    ZoneMapLayer* zone = drive::enterZone(game, 6);
    drive::rewindTutorialTo(ZVTutorial::Sequence::StatusBook);
    zone->createPreBattle(drive::characterNamed("mob_wolf_forest"));
    game.until("size up your opponent");
    game.wait(SETTLING_SECONDS);
    // The band of map in the hole above the tab, and as much of the map beside the hole, under the panel's shade.
    const engine::Rect hole = LessonOverlay::spotlight()->getHole();
    const engine::Rect tab = LessonOverlay::worldRectOf(ZVApp::layerManager()->getHUD()->getLaunchButton());
    const engine::Rect band(hole.getMinX() + 2, tab.getMaxY() + 1, hole.size.width - 4,
                            hole.getMaxY() - tab.getMaxY() - 3);
    ASSERT_GT(band.size.height, 4);
    const engine::Rect beside(hole.getMaxX() + 20, band.getMinY(), band.size.width, band.size.height);
    EXPECT_GT(brightnessOf(game, band), brightnessOf(game, beside));
}

INSTANTIATE_TEST_SUITE_P(Shade, StackedShade, testing::ValuesIn(STACKED),
                         [](const testing::TestParamInfo<Stacked>& info) { return std::string(info.param.name); });

} // namespace
