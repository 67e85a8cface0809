/*
 * Checks the rules behind the prize draw after a zone: which drop table covers a zone, which prize
 * a roll hits, and how ten prizes are laid out on ten cards. Tables are written as JSON text and
 * turned into engine values by list(), so each case stands beside its result. The roll tests share
 * DROPS, whose chances of 30, 30 and 40 add up to 100.
 */
#include "map/panels/PostZonePrize.h"
#include "map/zone/PrizeRoll.h"
#include "tests/support/SmallWorld.h"

#include <algorithm>

namespace {

engine::ValueVector list(const std::string& text) {
    return json(R"({"list": )" + text + "}").getVector("list");
}

const char* const DROPS = R"([
    {"Probability": 30, "Prizes": [{"Type": "SC", "Value": "50"}]},
    {"Probability": 30, "Prizes": [{"Type": "HC", "Value": "1"}, {"Type": "MAGIC", "Value": "Late"}]},
    {"Probability": 40, "Prizes": [{"Type": "MAGIC", "Value": "Early"}]}])";

TEST(PrizeRoll, TheLastTableThatCoversTheZoneCounts) {
    const auto tables = list(R"([{"MinZone": 1, "MaxZone": 10}, {"MinZone": 10, "MaxZone": 20}])");
    EXPECT_EQ(PrizeRoll::findZoneTable(tables, 9), 0);
    EXPECT_EQ(PrizeRoll::findZoneTable(tables, 10), 1);
    EXPECT_EQ(PrizeRoll::findZoneTable(tables, -2), std::nullopt);
}

TEST(PrizeRoll, ASharedBoundaryGoesToTheLaterPrizeButTheEarlierDrop) {
    // Added up, the chances end at 30, 60 and 100. A roll of 30 is already the second prize for
    // findPrizeWon, while pickDrop still counts it to the first drop and begins the second at 31.
    EXPECT_EQ(PrizeRoll::findPrizeWon(list(DROPS), 29), 0);
    EXPECT_EQ(PrizeRoll::findPrizeWon(list(DROPS), 30), 1);
    EXPECT_EQ(PrizeRoll::pickDrop(list(DROPS), 30), std::vector{PrizeRoll::coins(50)});
    const std::vector<DailyBonusItemInfo> pair = {{DailyBonusItemType::HardCurrency, "Gems", 1},
                                                  {DailyBonusItemType::Magic, "Late", 1}};
    EXPECT_EQ(PrizeRoll::pickDrop(list(DROPS), 31), pair);
}

TEST(PrizeRoll, ARefusedSpellsChanceIsSharedOut) {
    const auto early = [](const std::string& spell) { return spell == "Early"; };
    // Without the drop that holds Late, its 30 is split evenly between the other two: coins reach
    // 30 + 15 = 45, and Early takes 46 to 100.
    EXPECT_EQ(PrizeRoll::pickDrop(list(DROPS), 45, early).at(0).itemID, "Coins");
    EXPECT_EQ(PrizeRoll::pickDrop(list(DROPS), 46, early).at(0).itemID, "Early");
    EXPECT_EQ(PrizeRoll::pickDrop(list(DROPS), 100, early).at(0).itemID, "Early");
    // A roll above the sum of the chances hits no drop and gives an empty list.
    EXPECT_TRUE(PrizeRoll::pickDrop(list(R"([{"Probability": 40}])"), 41).empty());
}

TEST(PostZonePrize, ThePickedCardHasThePrizeWonAndEveryPrizeShowsOnce) {
    EXPECT_EQ(PostZonePrize::arrangePrizes(0, 5, 0), (std::array{3, 1, 9, 2, 8, 0, 7, 4, 6, 5}));
    const std::array all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const int first : all) {
        for (const int picked : all) {
            const auto order = PostZonePrize::arrangePrizes(first, picked, 7);
            EXPECT_EQ(order[picked], 7);
            EXPECT_TRUE(std::ranges::is_permutation(order, all));
        }
    }
}

} // namespace
