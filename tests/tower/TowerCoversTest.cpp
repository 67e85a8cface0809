// The tower's popups, its loot table and its floor summary stand over part of its page; what they would cut of its
// words at their edges makes way.

#include "drive/Gallery.h"
#include "drive/Sight.h"
#include "drive/TextCover.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/ZoneHealth.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVGradientBM.h"
#include "tests/support/Ancestry.h"
#include "tests/support/Brightness.h"
#include "tower/LootTable.h"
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
    auto game = std::make_unique<drive::Session>(drive::optionsFor(exhibit, height));
    drive::showExhibit(*game, exhibit);
    return game;
}

class TowerCover : public testing::TestWithParam<std::tuple<std::string, int>> {};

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

class TowerHeader : public testing::TestWithParam<std::string> {};

TEST_P(TowerHeader, TheTowersNameStandsBesideTheCoinCountOrElseInTheMiddleOfTheBar) {
    const auto game = showing(GetParam(), 960);
    const auto box = [](const Node* node) {
        return node->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, node->getContentSize()));
    };
    const Node* name = game->find("header_label");
    ASSERT_NE(name, nullptr);
    if (game->sees("sc_amount_label"))
        EXPECT_GE(box(name).getMinX(), box(game->find("addScBtn")).getMaxX());
    else
        EXPECT_NEAR(box(name).getMidX(), ZVApp::screenSize().width / 2, 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, TowerHeader, testing::Values("tower/floors", "tower/enemies", "tower/boss"));

class LootTableOverThePage : public testing::TestWithParam<int> {};

/// Under the table's shade the page stays whole beside it: its title above the ribbon, where on the tallest screen the
/// ribbon's top ran through "Choose a floor".
TEST_P(LootTableOverThePage, ItsRibbonLeavesThePagesTitleWhole) {
    const auto game = showing("tower/loot", GetParam());
    ASSERT_NE(game->find("description_label"), nullptr);
    for (const drive::CoveredText& cut : drive::findCutText(drive::UnderShade::LookedAt)) {
        EXPECT_NE(cut.text.name(), "description_label") << cut.describe();
    }
}

/// The tower's rune and its mirror mark the panel's two lower corners: clear of the words under the prizes, where the
/// rune lay behind GOLDEN PRIZES, inside the panel's gold edge, where it hung half off its top left corner, and both in
/// the tower's colour.
TEST_P(LootTableOverThePage, ItsRuneAndItsMirrorLieInsideThePanelClearOfItsWords) {
    constexpr float GOLD_EDGE = 8;
    const auto game = showing("tower/loot", GetParam());
    const Node* runeNode = game->find("rune");
    ASSERT_NE(runeNode, nullptr);
    ASSERT_EQ(runeNode->getChildren().size(), 1U);
    const Node* mirrorNode = runeNode->getChildren().front();
    const drive::Sight sight;
    Rect rune;
    Rect mirror;
    Rect panel;
    std::vector<drive::SeenNode> words;
    for (const drive::SeenNode& seen : sight.nodes()) {
        if (!isWithin<LootTable>(seen.node.get())) {
            continue;
        }
        if (seen.node.get() == runeNode) {
            rune = seen.rectangle;
        } else if (seen.node.get() == mirrorNode) {
            mirror = seen.rectangle;
        } else if (!seen.text.empty() && seen.isOnScreen()) {
            words.push_back(seen);
            // The golden line is drawn half its width to the left of its node.
            if (dynamic_cast<ZVGradientBM*>(seen.node.get())) {
                words.back().rectangle.origin.x -= seen.rectangle.size.width / 2;
            }
        }
        // The panel is the largest thing the table draws.
        if (seen.rectangle.size.width * seen.rectangle.size.height > panel.size.width * panel.size.height) {
            panel = seen.rectangle;
        }
    }
    ASSERT_GT(mirror.size.width, 0) << "the mirror is not shown";
    for (const Rect& mark : {rune, mirror}) {
        for (const drive::SeenNode& word : words) {
            EXPECT_FALSE(mark.intersectsRect(word.rectangle)) << word.describe();
        }
        EXPECT_GE(mark.getMinX(), panel.getMinX() + GOLD_EDGE);
        EXPECT_LE(mark.getMaxX(), panel.getMaxX() - GOLD_EDGE);
        EXPECT_GE(mark.getMinY(), panel.getMinY() + GOLD_EDGE);
        EXPECT_LE(mark.getMaxY(), panel.getMaxY() - GOLD_EDGE);
    }
    EXPECT_NEAR(mirror.getMidX() - panel.getMidX(), panel.getMidX() - rune.getMidX(), 1);
    EXPECT_NEAR(mirror.getMidY(), rune.getMidY(), 1);
    EXPECT_NE(runeNode->getDisplayedColor(), Color3B::WHITE) << "the rune keeps no colour of the tower";
    EXPECT_EQ(mirrorNode->getDisplayedColor(), runeNode->getDisplayedColor());
}

/// The rune is cut into the panel as an ornament, flat and faint: its brightest is nearer the panel's ground than the
/// words' white, where it stood as bright as they, an edged badge that read as something to tap.
TEST_P(LootTableOverThePage, ItsRuneStandsFaintBesideTheWords) {
    const auto game = showing("tower/loot", GetParam());
    const drive::Sight sight;
    ASSERT_FALSE(sight.find("rune").empty());
    ASSERT_FALSE(sight.find("descriptionLabel3").empty());
    const Rect rune = sight.find("rune").front().rectangle;
    const Rect words = sight.find("descriptionLabel3").front().rectangle;
    const Image picture = game->picture();
    // The bare panel between the rune and the words.
    const float gap = (rune.getMaxX() + words.getMinX()) / 2;
    const double ground = brightness(picture, Rect(gap - 5, rune.getMidY() - 5, 10, 10));
    const double white = peakBrightness(picture, words);
    EXPECT_LT(peakBrightness(picture, rune) - ground, (white - ground) / 2)
        << "ground " << ground << ", words " << white;
}

INSTANTIATE_TEST_SUITE_P(Heights, LootTableOverThePage, testing::Values(853, 960, 1136));
