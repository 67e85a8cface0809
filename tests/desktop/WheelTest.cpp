#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "drive/Session.h"
#include "map/hud/HUDLayer.h"
#include "map/world/WorldMap.h"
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

    // A drag that begins on a spot leaves the map where it is, and so does the wheel there; nor does it walk.
    const int node = ZVApp::playerData()->getCurrentNode();
    game.wheel(map->getEnemySpotById(0)->convertToWorldSpace({0, 20}), 3);
    game.wait(1);
    EXPECT_EQ(map->getPosition(), foot);
    EXPECT_EQ(ZVApp::playerData()->getCurrentNode(), node);
}

} // namespace
