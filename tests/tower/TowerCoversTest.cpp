// The tower's popups, its loot table and its floor summary stand over part of its page; what they would cut of its
// words at their edges makes way.

#include "drive/Gallery.h"
#include "drive/Sight.h"
#include "drive/TextCover.h"
#include "drive/TowerVisit.h"
#include "engine/scene/Scale9Sprite.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/ZoneHealth.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tests/support/Ancestry.h"
#include "tower/TowerMain.h"

#include <gmock/gmock.h>

#include <memory>
#include <tuple>

using namespace engine;

namespace {

std::vector<std::string> cutWordsOfThePage() {
    std::vector<std::string> cut;
    for (const drive::CoveredText& found : drive::findCutText())
        if (isWithin<TowerMain>(found.text.node.get()))
            cut.push_back(found.describe());
    return cut;
}

/// A game at that height showing the exhibit, settled.
std::unique_ptr<drive::Session> showing(const std::string& name, int height) {
    const drive::Exhibit exhibit = drive::exhibitsMatching(name).front();
    auto game = std::make_unique<drive::Session>(
        drive::SessionOptions{.profile = exhibit.profile, .size = desktop::PixelSize{640, height}});
    game->boot();
    exhibit.show(*game);
    game->wait(exhibit.settleSeconds);
    return game;
}

class TowerCover : public testing::TestWithParam<std::tuple<std::string, int>> {};

/// The middle, across the screen, of what shows of the health gauge's panel, and of the floor page.
std::pair<float, float> middlesOfGaugeAndPage(const drive::Session& game) {
    const Node* gauge = ZVApp::layerManager()->getHUD()->getZoneHealth();
    Rect panel;
    const drive::Sight sight;
    for (const drive::SeenNode& seen : sight.nodes()) {
        if (dynamic_cast<const Scale9Sprite*>(seen.node.get()) &&
            isWithin(seen.node.get(), [gauge](const Node* above) { return above == gauge; }))
            panel = seen.rectangle;
    }
    const Node* page = game.find("content");
    const float pageMiddle = page->getParent()->convertToWorldSpace(Vec2(page->getBoundingBox().getMidX(), 0)).x;
    return {panel.getMidX(), pageMiddle};
}

class TowerGauge : public testing::TestWithParam<int> {};

} // namespace

TEST_P(TowerCover, LeavesNoWordOfThePageCutBesideIt) {
    const auto& [name, height] = GetParam();
    const auto game = showing(name, height);
    EXPECT_THAT(cutWordsOfThePage(), testing::IsEmpty());
}

// Where the floor captions and the coin count were cut.
INSTANTIATE_TEST_SUITE_P(Exhibits, TowerCover,
                         testing::Values(std::tuple{"tower/leaderboard-friends", 853}, std::tuple{"tower/loot", 853},
                                         std::tuple{"tower/loot", 1136}));

TEST_P(TowerGauge, StandsUnderTheFloorPageAndFollowsItIntoAFloor) {
    const auto game = showing("tower/floors", GetParam());
    const auto [listGauge, listPage] = middlesOfGaugeAndPage(*game);
    EXPECT_NEAR(listGauge, listPage, 1) << "beside the floor list";
    game->tap("main_button");
    drive::untilTowerState(*game, TowerState::EnemySelect);
    game->wait(1);
    const auto [floorGauge, floorPage] = middlesOfGaugeAndPage(*game);
    EXPECT_LT(floorPage, listPage) << "the page slides left as the list goes";
    EXPECT_NEAR(floorGauge, floorPage, 1) << "inside the floor";
}

INSTANTIATE_TEST_SUITE_P(Heights, TowerGauge, testing::Values(853, 960, 1136));

TEST(TowerCovers, TheWordsThatMadeWayComeBackWhenTheLootTableCloses) {
    const auto game = showing("tower/loot", 1136);
    ASSERT_THAT(cutWordsOfThePage(), testing::IsEmpty());
    game->tap("closeBtn");
    game->wait(1);
    EXPECT_TRUE(game->sees("Floor 8"));
}

TEST(TowerCovers, TheSummaryOfAClearedFloorLeavesNoEmptyFrameOfThePageBesideIt) {
    const auto game = showing("tower/summary", 1136);
    // The page's frame holds these two rows under the enemies or the boss.
    EXPECT_FALSE(game->sees("suggested_health_value_label"));
    EXPECT_FALSE(game->sees("revives_value_label"));
}

TEST(TowerCovers, TheHealthGaugeStepsAsideWhileTheFloorSummaryStandsAndComesBackAfter) {
    const auto game = showing("tower/summary", 960);
    EXPECT_FALSE(game->sees("m_healthCurrentLabelBM")) << "the gauge stands bright beside the summary's shade";
    game->tap("m_button");
    game->wait(2);
    // The prize now shows over the whole screen; the gauge is back in its place behind it, for the page that follows.
    const ZoneHealth* gauge = ZVApp::layerManager()->getHUD()->getZoneHealth();
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(gauge->isOpen());
}

TEST(TowerCovers, TheLootTableStandsBelowThePagesHeaderOnAShortScreen) {
    const auto game = showing("tower/loot", 853);
    // Neither is cut by the ribbon, and so neither makes way.
    EXPECT_TRUE(game->sees("sc_amount_label"));
    EXPECT_TRUE(game->sees("header_label"));
}
