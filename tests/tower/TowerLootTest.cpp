/*
 * Checks the way from a weighted prize table to a drawn prize and to the panel that lists it.
 * Boosts and running events reshape the weights, prizes already won or owned change what can be
 * drawn or read, and LootTable shows the result. The plain tests need no game, while the fixture
 * boots one because draws and tower data depend on the player and events on the clock.
 */
#include "tower/TowerLoot.h"
#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "drive/Session.h"
#include "engine/scene/Scene.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "system/Clock.h"
#include "tower/EventManager.h"
#include "tower/LootTable.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

PrizeData prize(const std::string& id, float weight, bool unique = false) {
    return {.active = true, .items = {}, .probability = weight, .unique = unique, .id = id};
}

// The weights add up to 100, so a roll reads as a point on that scale: coins below 95, shield from
// 95 to 98, sword from 98. The unique prizes stand last, and the event test below relies on the
// last one being unique.
const TowerLoot::Table TABLE{prize("never", 0), prize("coins", 95), prize("shield", 3, true), prize("sword", 2, true)};

std::vector<float> weightsOf(const TowerLoot::Table& table) {
    std::vector<float> weights;
    std::ranges::transform(table, std::back_inserter(weights), &PrizeData::probability);
    return weights;
}

class TowerLootTest : public testing::Test {
protected:
    void SetUp() override { game.boot(); }
    // Turns a moment in Unix seconds into the span from now that skip() takes.
    void goTo(long time) { game.skip(static_cast<double>(time - sys::Clock::unixSeconds())); }

    drive::Session game{{.profile = drive::Profile::Middle}};
};

} // namespace

TEST(TowerBoost, KeepsTheTableAtAHundredWhateverTheFactor) {
    const auto expectWeights = [](const TowerLoot::Table& table, float factor, const std::vector<float>& weights) {
        EXPECT_THAT(weightsOf(TowerLoot::applyUniqueBoost(table, factor)), Pointwise(FloatNear(0.001f), weights));
    };
    // The unique weights 3 and 2 double to 6 and 4, and the ordinary prize gives up the 5 they
    // gained: 95 becomes 90.
    expectWeights(TABLE, 2, {0, 90, 6, 4});
    // Without unique weights the ordinary prize takes the whole hundred.
    expectWeights(TABLE, 0, {0, 100, 0, 0});
    // No ordinary weight is left to give way, so the unique one stays at 100 instead of growing to
    // 200.
    expectWeights({prize("coins", 0), prize("sword", 100, true)}, 2, {0, 100});
}

TEST(TowerEvents, RunFromAfterTheirStartToTheirEndAndKeepTheFirstOfAName) {
    const auto event = [](const char* name, int start, int end) {
        return ValueMap{
            {"Type", "Tower"}, {"Name", name}, {"Start", start}, {"End", end}, {"ActiveTowers", ValueVector{"fire"}}};
    };
    const EventManager events(ValueMap{
        {"Events", ValueVector{event("c", 0, 100), event("b", 99, 200), event("a", 100, 200), event("c", 0, 1)}}});
    // At 100 the event "a" is only just starting and does not count yet, while "c" is at its end
    // and still does. Had the second "c", which ended at 1, replaced the first, "c" would be
    // missing.
    sys::Clock::stepFrom(100);
    EXPECT_THAT(events.getEventsByType(EventType::Tower, true), ElementsAre("b", "c"));
    // An empty tower name asks about the event alone; a named one must also be among its active
    // towers.
    EXPECT_TRUE(events.isEventActive("b", ""));
    EXPECT_TRUE(events.isEventActive("b", "fire"));
    EXPECT_FALSE(events.isEventActive("b", "water"));
    EXPECT_FALSE(events.isEventActive("unknown", ""));
}

TEST_F(TowerLootTest, AWonUniqueGivesItsWeightToTheOrdinaryPrizes) {
    // The first prize weighs nothing, so even the lowest roll passes over it.
    EXPECT_EQ(TowerLoot::draw(TABLE, 0), "coins");
    EXPECT_EQ(TowerLoot::draw(TABLE, 95), "shield");
    EXPECT_EQ(TowerLoot::draw(TABLE, 99.9f), "sword");
    ZVApp::playerData()->addEventReward("shield");
    // Coins are not unique, so having won them before does not take them out of the draw.
    ZVApp::playerData()->addEventReward("coins");
    // The shield's 3 have gone to the coins, which now reach up to 98; the sword keeps its 2 above
    // that.
    EXPECT_EQ(TowerLoot::draw(TABLE, 97.9f), "coins");
    EXPECT_EQ(TowerLoot::draw(TABLE, 98.1f), "sword");
    EXPECT_EQ(TowerLoot::draw({}, 0), "");
}

TEST_F(TowerLootTest, AnEventChangesTheWeightsOnItsFloorsWhileItRuns) {
    const auto boostedFloors = [] {
        std::vector<int> floors;
        for (int floor = 0; floor < 10; ++floor) {
            // The last prize is the unique sword, whose weight rises above its plain 2 only where
            // a boost applies.
            if (TowerLoot::applyActiveEvents(TABLE, floor).back().probability > TABLE.back().probability)
                floors.push_back(floor);
        }
        return floors;
    };
    const EventData event = EventManager::getInstance()->getEventData("spring_2027");
    EXPECT_THAT(boostedFloors(), ElementsAre());
    goTo(event.startTime + 10);
    EXPECT_THAT(boostedFloors(), ElementsAre(0, 1, 2, 3, 4));
    // The boosted floors change within the same event, so both ends of its run are looked at. The
    // moments are visited in rising order, as the clock is skipped forward from one to the next.
    goTo(event.endTime - 10);
    EXPECT_THAT(boostedFloors(), ElementsAre(5, 7, 9));
    goTo(event.endTime + 10);
    EXPECT_THAT(boostedFloors(), ElementsAre());
}

TEST_F(TowerLootTest, EveryPrizeOfEveryTowerCanBeShownAndOwnedGearIsReplaced) {
    for (const std::string& id : ZVApp::getTowerOrder()) {
        const TowerData tower = TowerData::read(id);
        ASSERT_GE(tower.floors.size(), 10u) << id;
        for (const FloorData& floor : tower.floors) {
            for (const PrizeData& entry : floor.lootTable) {
                for (const Story::Item& item : TowerLoot::movieItems(entry))
                    EXPECT_TRUE(item.frame || (item.count == Story::Item::NO_COUNT && !item.text.empty())) << entry.id;
            }
        }
    }
    // Read before the prize is owned: read() takes the player's inventory into account, so the
    // same call afterwards gives a different table.
    const TowerData before = TowerData::read("forest");
    ZVApp::playerData()->getItemInventory()->addOwnedItem(before.bigPrize, false);
    const PrizeData replaced = TowerData::read("forest").floors[0].lootTable.back();
    // The entry keeps its id and only its contents change, to a single HardCurrency item under the
    // alternative id.
    EXPECT_EQ(replaced.id, before.floors[0].lootTable.back().id);
    ASSERT_EQ(replaced.items.size(), 1u);
    EXPECT_EQ(replaced.items[0].itemType, DailyBonusItemType::HardCurrency);
    EXPECT_EQ(replaced.items[0].itemID, PrizeData::ALTERNATIVE_ID);
}

TEST_F(TowerLootTest, AShortListHidesTheOtherButtonsAndSpellsAfterGearStandAlone) {
    PrizeData mixed = prize("mixed", 100);
    mixed.items = {{DailyBonusItemType::Weapon, "Weapon31", 1},
                   {DailyBonusItemType::Magic, "Heal", 1},
                   {DailyBonusItemType::Magic, "Berserk", 1}};
    LootTable* panel = LootTable::createCCB();
    panel->setPosition(ZVApp::screenCenter());
    // The session searches the running scene, so the panel has to hang in it before sees() or
    // find() can reach it.
    ZVApp::layerManager()->getScene()->addChild(panel);
    panel->loadPrizes("Tower", {mixed});
    EXPECT_FALSE(game.sees("prize1"));
    // The weapon is left out of the info text, and the two spells that follow it are listed by id
    // with a comma between them.
    EXPECT_EQ(game.find<PrizeButton>()->getInfoText(), "Heal,Berserk");
}

TEST_F(TowerLootTest, AmountsOfCoinsAndGemsReadWithTheirThousandsMarked) {
    PrizeData purse = prize("purse", 100);
    purse.items = {{DailyBonusItemType::HardCurrency, "", 28}, {DailyBonusItemType::SoftCurrency, "", 4700}};
    PrizeData chest = prize("chest", 100);
    chest.items = {{DailyBonusItemType::SoftCurrency, "", 12500}};
    LootTable* panel = LootTable::createCCB();
    panel->setPosition(ZVApp::screenCenter());
    ZVApp::layerManager()->getScene()->addChild(panel);
    panel->loadPrizes("Tower", {purse, chest});
    // An amount below a thousand has no mark.
    EXPECT_TRUE(game.sees("28"));
    EXPECT_TRUE(game.sees("4,700"));
    EXPECT_TRUE(game.sees("12,500"));
    // The bare number must not appear beside the marked one.
    EXPECT_FALSE(game.sees("4700"));
}
