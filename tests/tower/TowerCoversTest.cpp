// The tower's popups, its loot table and its floor summary stand over part of its page; what they would cut of its
// words at their edges makes way.

#include "drive/Gallery.h"
#include "drive/TextCover.h"
#include "tower/TowerMain.h"

#include <gmock/gmock.h>

#include <tuple>

using namespace engine;

namespace {

bool isOnTowerPage(const Node* node) {
    for (; node; node = node->getParent())
        if (dynamic_cast<const TowerMain*>(node))
            return true;
    return false;
}

std::vector<std::string> cutWordsOfThePage() {
    std::vector<std::string> cut;
    for (const drive::CoveredText& found : drive::findCutText())
        if (isOnTowerPage(found.text.node.get()))
            cut.push_back(found.describe());
    return cut;
}

drive::Exhibit exhibit(const std::string& name) {
    return drive::exhibitsMatching(name).front();
}

drive::SessionOptions atHeight(const drive::Exhibit& shown, int height) {
    return {.profile = shown.profile, .size = desktop::PixelSize{640, height}};
}

void show(drive::Session& game, const drive::Exhibit& shown) {
    game.boot();
    shown.show(game);
    game.wait(shown.settleSeconds);
}

class TowerCover : public testing::TestWithParam<std::tuple<std::string, int>> {};

} // namespace

TEST_P(TowerCover, LeavesNoWordOfThePageCutBesideIt) {
    const auto& [name, height] = GetParam();
    const drive::Exhibit shown = exhibit(name);
    drive::Session game(atHeight(shown, height));
    show(game, shown);
    EXPECT_THAT(cutWordsOfThePage(), testing::IsEmpty());
}

// Where the floor captions and the coin count were cut.
INSTANTIATE_TEST_SUITE_P(Exhibits, TowerCover,
                         testing::Values(std::tuple{"tower/leaderboard-friends", 853}, std::tuple{"tower/loot", 853},
                                         std::tuple{"tower/loot", 1136}));

TEST(TowerCovers, TheWordsThatMadeWayComeBackWhenTheLootTableCloses) {
    const drive::Exhibit loot = exhibit("tower/loot");
    drive::Session game(atHeight(loot, 1136));
    show(game, loot);
    ASSERT_THAT(cutWordsOfThePage(), testing::IsEmpty());
    game.tap("closeBtn");
    game.wait(1);
    EXPECT_TRUE(game.sees("Floor 8"));
}

TEST(TowerCovers, TheSummaryOfAClearedFloorLeavesNoEmptyFrameOfThePageBesideIt) {
    const drive::Exhibit summary = exhibit("tower/summary");
    drive::Session game(atHeight(summary, 1136));
    show(game, summary);
    // The page's frame holds these two rows under the enemies or the boss.
    EXPECT_FALSE(game.sees("suggested_health_value_label"));
    EXPECT_FALSE(game.sees("revives_value_label"));
}
