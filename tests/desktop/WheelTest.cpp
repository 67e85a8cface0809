#include "drive/Session.h"
#include "map/hud/HUDLayer.h"
#include "map/world/WorldMap.h"
#include "menus/HelpPopup.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <gtest/gtest.h>

#include <cstdlib>

using drive::Profile;
using drive::Session;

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

} // namespace
