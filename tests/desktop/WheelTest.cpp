#include "battleui/loadout/PreBattleNode.h"
#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "drive/Session.h"
#include "map/hud/HUDLayer.h"
#include "map/panels/PreZoneGoals.h"
#include "map/world/WorldMap.h"
#include "map/world/ZoneIcon.h"
#include "map/zone/EnemySpot.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneMapLayer.h"
#include "menus/HelpPopup.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <gtest/gtest.h>

#include <cstdlib>

using drive::Profile;
using drive::Session;
using engine::Vec2;

namespace {

/// Where a picture of the end goes, when asked for, so that someone can look at it.
void keepShot(Session& game, const char* name) {
    if (const char* folder = std::getenv("ZAVRELIK_TEST_SHOTS"))
        game.shot(std::string(folder) + '/' + name);
}

TEST(Wheel, ScrollsTheHelpPopupUnderThePointerAndNothingBesideIt) {
    Session game({.profile = Profile::Early});
    game.boot();
    ZVApp::layerManager()->getHUD()->showHelpPopup();
    game.wait(1);
    game.tap("Poker Hands Rules");
    game.wait(1);
    const auto* view = game.find<VirtualScrollView>();
    const float top = view->getContentOffset().y;

    game.run("wheel 320 300 -3");
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top + 180);
    game.run("wheel 320 300 1");
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top + 120);
    game.run("wheel 320 900 -3");
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top + 120);
    game.wait(1);
    EXPECT_NE(game.find<HelpPopup>(), nullptr);

    // Over a title of the list at its end, the wheel scrolls it back all the same.
    game.run("wheel 320 300 -30");
    const float end = view->getContentOffset().y;
    const engine::Node* title = game.find("World Map");
    game.wheel(title->convertToWorldSpace(Vec2(title->getContentSize() / 2)), 2);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, end - 120);
    keepShot(game, "wheel-help.png");
}

TEST(Wheel, ScrollsTheWorldMapAsADragWould) {
    Session game({.profile = Profile::Middle});
    game.boot();
    const auto* map = game.find<WorldMap>();
    ASSERT_NE(map, nullptr);
    const float start = map->getPositionY();

    game.run("wheel 320 480 -4");
    game.wait(1);
    const float down = map->getPositionY();
    EXPECT_GT(down, start);
    game.run("wheel 320 480 2");
    game.wait(1);
    EXPECT_LT(map->getPositionY(), down);
    keepShot(game, "wheel-world-map.png");

    // Over a zone's button the wheel scrolls the map by as much, both ways, and opens nothing.
    const auto onIcon = [map] {
        const ZVControlButton* button = map->getCurrentFocusedZoneIcon(true)->getButton();
        return button->convertToWorldSpace(Vec2(button->getContentSize() / 2));
    };
    const float before = map->getPositionY();
    game.wheel(onIcon(), -1);
    game.wait(1);
    const float lower = map->getPositionY();
    EXPECT_GT(lower, before);
    game.wheel(onIcon(), 1);
    game.wait(1);
    EXPECT_LT(map->getPositionY(), lower);
    game.wait(1);
    EXPECT_EQ(game.find<PreZoneGoals>(), nullptr);
}

/// The zone that the middle profile has reached.
constexpr int MIDDLE_ZONE = 20;

TEST(Wheel, ScrollsTheZoneMapAsADragWould) {
    Session game({.profile = Profile::Middle});
    game.boot();
    const ZoneMap* map = drive::enterZone(game, MIDDLE_ZONE)->getZoneMap();
    game.wait(1);
    // The map opens at its foot, on the start, and is higher than the screen.
    const Vec2 foot = map->getPosition();
    ASSERT_GT(map->getMapSize().height, ZVApp::screenSize().height);
    keepShot(game, "wheel-zone-map-foot.png");

    game.run("wheel 560 480 -2");
    EXPECT_EQ(map->getPosition(), foot);
    game.run("wheel 560 480 3");
    EXPECT_EQ(map->getPosition(), foot - Vec2(0, 180));
    keepShot(game, "wheel-zone-map-up.png");
    game.drag({560, 300}, {560, 480});
    EXPECT_EQ(map->getPosition(), foot);

    // Over a spot the wheel scrolls both ways all the same, and walks nowhere; a drag that begins on a spot leaves the
    // map where it is, also where it slides off the spot.
    const int node = ZVApp::playerData()->getCurrentNode();
    const EnemySpot* spot = map->getEnemySpotById(0);
    const auto onSpot = [spot] { return spot->convertToWorldSpace({0, 20}); };
    game.wheel(onSpot(), 3);
    EXPECT_EQ(map->getPosition(), foot - Vec2(0, 180));
    game.wheel(onSpot(), -2);
    EXPECT_EQ(map->getPosition(), foot - Vec2(0, 60));
    const Vec2 start = onSpot();
    game.press(start);
    game.move(start + Vec2(0, 10));
    game.move(start + Vec2(0, 150));
    game.release();
    EXPECT_EQ(map->getPosition(), foot - Vec2(0, 60));
    // A touchpad's small turn is not held back like a finger's first jitter.
    game.wheel(onSpot(), -1.f / 32);
    EXPECT_EQ(map->getPosition(), foot - Vec2(0, 60 - 1.875f));
    game.wait(1);
    EXPECT_EQ(ZVApp::playerData()->getCurrentNode(), node);
    EXPECT_EQ(game.find<PreBattleNode>(), nullptr);
}

} // namespace
