/*
 * Drives the zone map's screen in a small zone written to a temporary folder, so that distances,
 * rewards and enemies are known to the tests. The fixture boots the game, writes the map, the
 * zone's values and the prize table, and reloads the zone data. A test then sets the player's
 * progress, opens the screen with enter() or enterAt(), and acts by taps and drags at places
 * worked out from the nodes. Results are read from the player's data and from what the screen
 * shows. Progress must be set before entering, since the screen is set up from it.
 */
#include "battleui/loadout/PreBattleNode.h"
#include "data/PlayerItemInventory.h"
#include "data/RewardRecordData.h"
#include "data/content/MagicSpellCache.h"
#include "data/content/ZoneData.h"
#include "drive/Finding.h"
#include "drive/Gallery.h"
#include "drive/Sight.h"
#include "liveops/popups/DailyBonusPickerCard.h"
#include "map/panels/PostZonePrize.h"
#include "map/panels/ZoneTotals.h"
#include "map/session/ZoneSessionData.h"
#include "map/zone/CheckpointSpot.h"
#include "map/zone/EnemySpot.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneMapLayer.h"
#include "server/ServerAPI.h"
#include "shell/LayerManager.h"
#include "shell/widgets/ZVControlButton.h"
#include "tests/support/Lettering.h"
#include "tests/support/SmallWorld.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"

#include <fstream>
#include <gmock/gmock.h>

namespace {

using engine::Vec2;

constexpr int ZONE = 4;
// The map file below has 25 rows of 80, which gives this height. Both must change together, as the
// objects' places are counted from it.
constexpr int MAP_HEIGHT = 2000;
constexpr int WALK_FRAMES = 65;
// The values 0, 1 and 2 are written to the map as spot IDs, and the player's current and cleared
// nodes use the same numbers. They are not the path nodes, where the wolf stands at 1, the boar at
// 3 and the chest at 6.
enum Spot { WOLF, BOAR, CHEST };

/// The game in a zone of the test's own, twice as high as the screen:
///     start - wolf - fork - boar - bend - exit, and a chest off the fork
class ZoneScreen : public testing::Test {
protected:
    // The order matters: the game must run before its search paths can be extended, the folder
    // must exist before files go into it, and the zone data is reloaded last so that it comes from
    // the new files.
    ZoneScreen() {
        m_game.boot();
        engine::FileUtils::getInstance()->addSearchPath(m_content.path(), true);
        create_directories(std::filesystem::path(m_content.path() + "plist/zones"));
        writeMap();
        // The sums expected in the tests come from these values: 40 coins from monsters and 100
        // for completion make 140, two bronze treasures at 7 make 14, and full completion adds 3
        // gems.
        write("plist/zones/zone4.plist", R"({"zoneId": 4, "uID": "1000004", "zoneName": "Test Wood", "nextZone": 5,
            "tmxPath": "wood.tmx", "multipliers": {"completion": 100, "bronzeTreasure": 7, "oneTimeFullCompletion": 3}})");
        // One prize of 500 holds the whole chance of 100 and the others name none, so the draw's
        // result is known in advance. The loop fills the table up to one prize per card.
        std::string prizes = R"({"Prize": "500", "Probability": 100})";
        for (int other = 1; other < PostZonePrize::CARD_COUNT; ++other) {
            prizes = R"({"Prize": "11"},)" + prizes;
        }
        write("plist/zones/PostZoneDropTables.plist",
              R"({"ZonePrizes": [{"MinZone": 2, "MaxZone": 2, "Prizes": [)" + prizes + "]}]}");
        player().setCurrentZone(ZONE);
        player().reloadZoneData();
    }

    static PlayerData& player() { return *ZVApp::playerData(); }
    static ZoneMapLayer* screen() { return ZVApp::layerManager()->activeLayer<ZoneMapLayer*>(); }
    static ZoneMap& map() { return *screen()->getZoneMap(); }
    // The point lies 20 units up in the spot's own space and is converted to the screen at the
    // moment of the call, so it has to be asked for again after the map has scrolled.
    static Vec2 placeOf(const engine::Node* spot) { return spot->convertToWorldSpace({0, 20}); }

    void enter() {
        drive::showScreen(m_game, ZVLayerType::ZoneMap);
        m_game.until([] { return !screen()->getIsInEntryFlow(); }, "the entry flow to end");
        m_game.wait(1);
    }

    /// Both foes beaten and no prize won: the exit's totals, then its goals, leave the unlocks to come.
    void leaveThroughTheExitToTheUnlocks() {
        enterAt(ZoneMap::EXIT_NODE, {WOLF, BOAR});
        // Without a prize there is no card draw between the goals and the unlocks.
        player().setPrizeWon(PlayerData::NO_PRIZE);
        tap(map().getExitSpot());
        m_game.tap("m_button");
        // The totals and the goals both have a button of the name m_button. Waiting for the goals'
        // own node keeps the second tap from going to the first panel.
        m_game.until("m_buttonNode");
        m_game.tap("m_button");
    }

    // Takes a spot's ID, or the map's start or exit node, as the place where the knight stands.
    // Both values are stored before the screen opens.
    void enterAt(int node, std::initializer_list<int> cleared) {
        player().addClearedNode(cleared);
        player().setCurrentNode(node);
        enter();
    }

    /// Scrolls it into view first.
    void tap(const engine::Node* spot) {
        map().setPosition(screen()->getOffsetForZoneMapCenteredOnTarget(spot->getPosition()));
        m_game.tap(placeOf(spot));
        // The knight needs these frames to arrive, and the tests read his node straight after the
        // tap.
        m_game.step(WALK_FRAMES);
    }
    void tap(Spot spot) { tap(map().getEnemySpotById(spot)); }

    // Steps back one sequence at a time and never forward: a player who is already at or before
    // the wanted sequence stays there.
    static void rewindTutorialTo(ZVTutorial::Sequence sequence) {
        while (player().getCurrentTutorialSequence() > sequence) {
            player().debug__PrevTutorialSequence();
        }
    }

    void untilWorldMap() {
        m_game.until([] { return ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap); }, "the world map");
    }

    // The folder is declared before the game so that it outlives it: members are destroyed in
    // reverse order, and the game closes while its files still exist.
    TemporaryFolder m_content;
    drive::Session m_game{{.profile = drive::Profile::Early}};

private:
    using Properties = std::map<std::string, std::string>;

    // Parses the JSON and has the engine write it in its own file format. The fatal assertion
    // needs a function that returns nothing, so it cannot stand in the constructor itself.
    void write(const std::string& path, const std::string& text) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(json(text), m_content.path() + path));
    }

    void writeMap() {
        // Each entry is a place, measured from the bottom of the map, and the numbers of the nodes
        // it is joined to. The fork is node 2, joined to 1, 3 and 6. Joins are listed at both
        // ends, so a new path needs two changes.
        const std::pair<Vec2, const char*> nodes[] = {{{320, 300}, "1"},    {{320, 550}, "0 2"},  {{320, 800}, "1 3 6"},
                                                      {{320, 1100}, "2 4"}, {{320, 1350}, "3 5"}, {{320, 1600}, "4"},
                                                      {{500, 800}, "2"}};
        std::ofstream file(m_content.path() + "wood.tmx");
        // The map format measures y from the top, so the height is turned round: the wolf's 550 is
        // written as 2000 - 550 = 1450. The properties come by value, which lets the node's number
        // be added to a copy.
        const auto object = [&](const std::string& name, int node, Properties properties) {
            properties["accessPath"] = std::to_string(node);
            file << "<object name='" << name << "' x='" << nodes[node].first.x << "' y='"
                 << MAP_HEIGHT - nodes[node].first.y << "'><properties>";
            for (const auto& [key, value] : properties) {
                file << "<property name='" << key << "' value='" << value << "'/>";
            }
            file << "</properties></object>";
        };
        // The spot's number also ends the battle ID, so the wolf gets 3000004000, which the first
        // test expects.
        const auto enemy = [&](Spot spot, int node, const std::string& character) {
            const std::string number = std::to_string(spot);
            object("enemy_" + number, node,
                   {{"spotID", number}, {"plist", character + ".plist"}, {"battleID", "300000400" + number}});
        };

        file << "<map orientation='orthogonal' width='8' height='25' tilewidth='80' tileheight='80'>"
             << "<objectgroup name='enemy_spots'>";
        enemy(WOLF, 1, "mob_wolf_forest");
        enemy(BOAR, 3, "mob_boar_forest");
        enemy(CHEST, 6, "chest_bronze");
        file << "</objectgroup><objectgroup name='checkpoint_spots'>";
        object("checkpoint_0", 0, {{"spotID", "-1"}, {"type", "start"}});
        object("checkpoint_1", 5, {{"spotID", "1000"}, {"type", "goal"}});
        file << "</objectgroup><objectgroup name='path_nodes'>";
        for (int node = 0; node < std::ssize(nodes); ++node) {
            object(std::to_string(node), node, {{"con", nodes[node].second}});
        }
        file << "</objectgroup></map>";
    }
};

TEST_F(ZoneScreen, AWalkTowardTheExitStopsAtTheEnemyInTheWayAndTakesItsBattleId) {
    enter();
    // The wolf is the one spot that can be reached from the start. The count of battles is 2 and
    // not 3, as the chest is no fight.
    EXPECT_EQ(player().getNextNodes(), std::vector<int>{WOLF});
    EXPECT_EQ(player().getMaxBattles(), 2);

    tap(map().getExitSpot());
    EXPECT_EQ(player().getCurrentNode(), WOLF);
    EXPECT_EQ(player().getCurrentBattleId(), "3000004000");
    EXPECT_EQ(map().getPlayerIcon()->getPosition(), map().getEnemySpotPosById(WOLF));
    // The player is told why the knight stopped short.
    const std::string blocked = "Grey Prowler blocks the way.\nDefeat it to go on!";
    m_game.wait(0.5);
    ASSERT_TRUE(m_game.sees(blocked)) << m_game.tree();
    // Its outline does not set the letters apart.
    const OutlineSpread spread = outlineSpread(dynamic_cast<engine::Label&>(*m_game.find(blocked)));
    EXPECT_LE(spread.width, 1);
    EXPECT_EQ(spread.extraLines, 0);
    // On a speech bubble, as the map's other hints are.
    const engine::Node* bubble = m_game.find(blocked);
    // Climbs from the label through its parents, and ends with null if none of them is a bubble.
    while (bubble && !dynamic_cast<const TutorialText*>(bubble))
        bubble = bubble->getParent();
    ASSERT_NE(bubble, nullptr);
    // Its lines start at the bubble's left edge, as the zone lessons' lines do.
    EXPECT_EQ(dynamic_cast<const engine::Label&>(*m_game.find(blocked)).getHorizontalAlignment(),
              engine::TextHAlignment::Left);

    tap(map().getStartSpot());
    EXPECT_EQ(player().getCurrentNode(), ZoneMap::START_NODE);
    EXPECT_EQ(player().getCurrentBattleId(), "");
    EXPECT_FALSE(m_game.sees(blocked));

    // A walk that reaches the spot tapped says nothing.
    tap(WOLF);
    EXPECT_EQ(player().getCurrentNode(), WOLF);
    m_game.wait(1);
    EXPECT_FALSE(m_game.sees(blocked));
}

TEST_F(ZoneScreen, DraggingScrollsWithinTheMapUnlessItBeginsOnASpot) {
    enter();
    // The drag begins on the wolf, so the map must not move at all.
    m_game.drag(placeOf(map().getEnemySpotById(WOLF)), placeOf(map().getEnemySpotById(WOLF)) - Vec2(0, 30));
    EXPECT_EQ(map().getPosition(), Vec2::ZERO);
    // Three drags of 500 ask for more than the map can scroll, so it must stop where its top edge
    // meets the top of the screen.
    for (int drags = 0; drags < 3; ++drags) {
        m_game.drag({200, 800}, {180, 300});
    }
    EXPECT_EQ(map().getPosition(), Vec2(0, ZVApp::screenSize().height - MAP_HEIGHT));
}

TEST_F(ZoneScreen, ASecondTapOnAnEnemyLeadsToItsBattle) {
    enter();
    tap(WOLF);
    // The player stands by the monster that he has walked up to, and leaves its face to be seen and tapped.
    EXPECT_FALSE(map().getPlayerIcon()->getBoundingBox().containsPoint(map().getEnemySpotById(WOLF)->getPosition()));
    tap(WOLF);
    m_game.tap("m_closeButton");
    // The map ignores touches while the battle's screen closes, and a tap sent too early would be
    // lost.
    m_game.until([] { return map().getTouchEnabled(); }, "the map to unlock");
    // The knight still stands by the wolf, so one tap is enough to open the screen again.
    tap(WOLF);
    m_game.tap("m_startButton");
    m_game.until([] { return ZVApp::layerManager()->isTopLayer(ZVLayerType::Battle); }, "the battle");
    m_game.wait(3);
}

TEST_F(ZoneScreen, ThePreBattleScreensCloseMarkGivesWayToAPopupOverIt) {
    const auto closeMarkShows = [this] {
        // A node is drawn only if it and all its parents are visible, so the whole chain up to the
        // root is checked, not just the button.
        for (const engine::Node* node = m_game.find<PreBattleNode>()->getCloseButton(); node;
             node = node->getParent()) {
            if (!node->isVisible()) {
                return false;
            }
        }
        return true;
    };
    player().setMaxZone(ZONE);
    // A quarter of the full health is low enough to bring up the warning before the battle.
    player().setHealth(static_cast<float>(player().getMaxHealth()) / 4);
    enter();
    tap(WOLF);
    tap(WOLF);
    // The warning is narrower than the screen under it, whose close mark would stand out beside its ribbon.
    m_game.until("LOW HEALTH");
    m_game.wait(1);
    EXPECT_FALSE(closeMarkShows());

    m_game.tap("cancelButton");
    m_game.until([] { return !ZVApp::layerManager()->isShowingPopup(); }, "LOW HEALTH to close");
    m_game.wait(1);
    EXPECT_TRUE(closeMarkShows());
    m_game.tap("m_closeButton");
    m_game.until([] { return map().getTouchEnabled(); }, "the map to unlock");
}

TEST_F(ZoneScreen, AChestOpensOnTheSpotAndStaysOpenInLaterRuns) {
    enterAt(WOLF, {WOLF});
    // Past the wolf the path forks, so boar and chest are both next. The exit shows no indicator,
    // because the boar still bars the way.
    EXPECT_EQ(player().getNextNodes(), (std::vector<int>{BOAR, CHEST}));
    EXPECT_FALSE(map().getExitSpot()->getIndicator()->isVisible());
    tap(CHEST);
    tap(CHEST);
    m_game.tap("m_startButton");
    m_game.until("m_acceptButton");
    // The chest may bring several rewards, each in a popup of its own, so they are accepted until
    // none is left. The pause lets one close and the next appear.
    while (ZVApp::layerManager()->isShowingPopup()) {
        m_game.tap("m_acceptButton");
        m_game.wait(1.5);
    }
    EXPECT_TRUE(map().getEnemySpotById(CHEST)->getCleared());
    EXPECT_TRUE(map().getTouchEnabled());
    EXPECT_TRUE(player().getZoneSessionData()->rewardsQueue.empty());

    // The rewards recorded in this run are merged before the session is cleared, as the chest has
    // to be remembered beyond it. The wolf is forgotten with the run.
    player().getRewardRecordData()->mergeTemp();
    player().clearSessionDataOnLoss(true);
    player().setCurrentZone(ZONE);
    enter();
    // A second entry shows that the opened chest is put among the cleared nodes once and not again
    // with each visit.
    enter();
    EXPECT_EQ(player().getClearedNodes(), std::vector<int>{CHEST});
}

TEST_F(ZoneScreen, TheExitShowsEveryPanelAndPaysOnce) {
    player().getZoneSessionData()->accrueMonsterDrop(40, ZoneSession::RewardSource::Battle);
    player().getZoneSessionData()->accrueBronzeTreasure(2, ZoneSession::RewardSource::Battle);
    player().getZoneSessionData()->itemUnlocks.push_back(ZoneSessionData::GATE_KEY_ID);
    // The balances are noted before the exit is reached, so the sums at the end cover all that the
    // panels pay.
    const int coins = player().getActualSoftCurrency();
    const int gems = player().getActualHardCurrency();
    enterAt(BOAR, {WOLF, BOAR, CHEST});
    tap(map().getExitSpot());
    tap(map().getExitSpot());
    m_game.until("x 3");

    // A restart during the panels must not lose the gems.
    ZoneSessionData* session = player().getZoneSessionData();
    // Writing the session out and reading it back takes the place of a restart. The knight now
    // stands at the exit, so one tap brings the panels back, where two were needed before.
    session->importData(session->exportData());
    enter();
    tap(map().getExitSpot());
    m_game.until("x 3");

    // The goals' button stays enabled while its panel closes.
    m_game.tap("m_button");
    m_game.back();
    m_game.until("m_zoneTotalValueLabelBM");
    m_game.tap(Vec2(20, 500));
    // No time passes between the tap and this check, so the tap itself must bring the total to its
    // final 140.
    EXPECT_TRUE(m_game.sees("140"));
    m_game.wait(6);
    // After six seconds the totals are still there: the panel waits for its button and does not
    // close by itself.
    ASSERT_NE(m_game.find<ZoneTotals>(), nullptr);
    EXPECT_TRUE(m_game.sees("14"));
    m_game.tap("m_button");

    // The face-up prizes say what they are for, and the prompt takes the caption's place.
    m_game.until("Watch the cards!");
    m_game.until("pickACard");
    EXPECT_FALSE(m_game.sees("Watch the cards!"));
    m_game.tap("cardBack");
    // Once a card is picked the prompt goes, while the cards still turn.
    m_game.wait(1);
    EXPECT_FALSE(m_game.sees("pickACard"));
    m_game.until("500 Coins");
    m_game.tap("okButton");
    m_game.until("Shop Key");
    m_game.wait(1);
    EXPECT_TRUE(m_game.sees("A check mark means it is yours already."));
    m_game.tap("m_closeButton");
    m_game.back();
    untilWorldMap();

    // Coins come from the total of 140, the treasures' 14 and the card's 500. The panels were
    // opened twice, so a second payment would show here.
    EXPECT_EQ(player().getActualSoftCurrency(), coins + 140 + 14 + 500);
    EXPECT_EQ(player().getActualHardCurrency(), gems + 3);
    EXPECT_TRUE(player().getRewardRecordData()->hasZoneId("1000004", RewardRecordData::ZoneType::FullCompletion));
    EXPECT_EQ(player().getMaxZone(), ZONE + 1);
    EXPECT_EQ(player().getCurrentZone(), -1);

    m_game.step();
    const auto ranks = ServerAPI::Zone().getRankedScoreData(ZONE, {"1"});
    // The ranked score is the 140 alone, without the treasures or the prize, and it is entered
    // once.
    EXPECT_EQ(std::ranges::count(ranks, 140, &ServerAPI::Zone::RankScore::points), 1);
}

TEST_F(ZoneScreen, ALoneSpellsPictureStandsAloneAtTheCentreOfItsCard) {
    using Item = DailyBonusItemInfo;
    // All cards hold coins except card 0, whose lone spell is the case under test.
    PlayerData::PrizeGroups prizes(PostZonePrize::CARD_COUNT, {Item{DailyBonusItemType::SoftCurrency, "Coins", 20}});
    prizes[0] = {Item{DailyBonusItemType::Magic, "Berserk", 1}};
    player().setPrizes(prizes);
    player().setPrizeWon(0);
    enter();
    // The draw is put on the screen directly, so no zone has to be finished for it. Its high order
    // keeps it above the map.
    auto* draw = PostZonePrize::createCCB();
    screen()->addChild(draw, 3000);
    m_game.wait(1);
    const auto* card = drive::findShown<DailyBonusPickerCard>(
        draw, [](const DailyBonusPickerCard& each) { return each.getCardId() == 0; });
    ASSERT_NE(card, nullptr);
    const engine::Node* anchor = card->getItemAnchor();
    ASSERT_GE(anchor->getChildrenCount(), 1);
    // Half the anchor's size is its centre, whatever size the card has.
    EXPECT_EQ(anchor->getChildren().front()->getPosition(), Vec2(anchor->getContentSize() / 2));
    // Some spells' names take two lines under the picture, so no card names its spell: the picture has the face alone.
    EXPECT_EQ(anchor->getChildrenCount(), 1);
    EXPECT_FALSE(m_game.sees("Berserk"));
}

TEST_F(ZoneScreen, TheLuckyDrawNamesOneGemOrCoinInTheSingular) {
    using Item = DailyBonusItemInfo;
    // The second case mixes 25 gems with one coin, so the singular must be chosen for each item by
    // its own amount and not once for the whole text.
    const std::pair<std::vector<Item>, std::string> cases[] = {
        {{Item{DailyBonusItemType::HardCurrency, "Gems", 1}}, "You received:\n1 Gem"},
        {{Item{DailyBonusItemType::HardCurrency, "Gems", 25}, Item{DailyBonusItemType::SoftCurrency, "Coins", 1}},
         "You received:\n25 Gems\n1 Coin"},
    };
    enter();
    for (const auto& [won, words] : cases) {
        PlayerData::PrizeGroups prizes(PostZonePrize::CARD_COUNT,
                                       {Item{DailyBonusItemType::SoftCurrency, "Coins", 20}});
        prizes[0] = won;
        player().setPrizes(prizes);
        player().setPrizeWon(0);
        auto* draw = PostZonePrize::createCCB();
        draw->setPosition(ZVApp::screenCenter());
        screen()->addChild(draw, 3000);
        draw->startAnimation([] {});
        m_game.until("pickACard");
        m_game.tap("cardBack");
        m_game.until("resultLabel");
        EXPECT_EQ(dynamic_cast<const engine::Label&>(*m_game.find("resultLabel")).getString(), words);
        // The next round's panel has nodes of the same names, so the old one must be gone before
        // they are looked for.
        draw->removeFromParent();
    }
}

TEST_F(ZoneScreen, AForfeitAsksBeforeGainsAreLost) {
    player().getZoneSessionData()->accrueMonsterDrop(40, ZoneSession::RewardSource::Battle);
    const int coins = player().getActualSoftCurrency();
    enterAt(WOLF, {WOLF});
    screen()->zoneForfeitBegan();
    m_game.tap("m_cancelButton");
    m_game.wait(2);
    // After the cancelled forfeit the map must take taps again and the run go on, which the walk
    // to the boar shows.
    tap(BOAR);
    EXPECT_EQ(player().getCurrentNode(), BOAR);

    screen()->zoneForfeitBegan();
    m_game.tap("m_exitButton");
    untilWorldMap();
    EXPECT_FALSE(player().hasSessionData());
    // The 40 coins gathered in the run never reach the balance, and no further zone is opened.
    EXPECT_EQ(player().getActualSoftCurrency(), coins);
    EXPECT_EQ(player().getMaxZone(), ZONE);
}

TEST_F(ZoneScreen, TheTutorialLetsOnlyItsMonsterBeTappedAlsoOnAScrolledMap) {
    rewindTutorialTo(ZVTutorial::Sequence::WalkToSecondBattle);
    enterAt(WOLF, {WOLF});
    m_game.until("Tap the next monster");
    // The rest proves its point only on a scrolled map, so the test stops if the map has not
    // moved.
    ASSERT_NE(map().getPosition(), Vec2::ZERO);
    // The chest could be reached from here, so it is the tutorial alone that holds the tap back.
    // The fixture's own tap() is avoided because it would scroll the map.
    m_game.tap(placeOf(map().getEnemySpotById(CHEST)));
    EXPECT_EQ(player().getCurrentNode(), WOLF);

    m_game.tap(placeOf(map().getEnemySpotById(BOAR)));
    m_game.until("Tap the monster again");
    m_game.wait(1);
    m_game.tap(placeOf(map().getEnemySpotById(BOAR)));
    EXPECT_TRUE(map().getEnemySpotById(BOAR)->getSelected());
}

TEST_F(ZoneScreen, TheTutorialLeadsOutOfTheVillage) {
    rewindTutorialTo(ZVTutorial::Sequence::LeaveVillage);
    // This is the village from the game's own data, with its enemies 0, 1 and 2 beaten and the
    // knight standing at the last of them.
    player().setCurrentZone(0);
    enterAt(2, {0, 1, 2});
    for (int taps = 0; taps < 2; ++taps) {
        m_game.tap(placeOf(map().getExitSpot()));
        m_game.wait(1.5);
    }
    ZoneSessionData* session = player().getZoneSessionData();
    // The weapon that the knight has carried from the start is not among the wares that the village's end opens in
    // the shop.
    const std::string ownWeapon = PlayerItemInventory::DEFAULT_EQUIPPED_WEAPON;
    EXPECT_THAT(session->coinShopUnlocks, testing::Not(testing::Contains(ownWeapon)));
    EXPECT_THAT(session->gemShopUnlocks, testing::Not(testing::Contains(ownWeapon)));
    // The same ware in both shops' lists must give a single tile, so m_itemSpot1 may not be seen.
    session->coinShopUnlocks = {"Weapon1"};
    session->gemShopUnlocks = {"Weapon1"};
    m_game.tap("m_button");
    m_game.until("m_itemName");
    EXPECT_FALSE(m_game.sees("m_itemSpot1"));
    // A lone tile stands in the middle of the panel, not at the left of its row.
    m_game.untilScreenSettles();
    const engine::Node* name = m_game.find("m_itemName");
    const Vec2 middle = name->convertToWorldSpace(Vec2(name->getContentSize().width / 2, 0));
    EXPECT_NEAR(middle.x, ZVApp::screenCenter().x, 2);
    // No tile has a check mark, so the line that explains it is hidden. The lesson leads to the close button and
    // disables the shop's, which is not shown as a button that does nothing; no empty band is left where it stood:
    // the panel's foot lies no further below the tile than the panel's top lies above it.
    EXPECT_FALSE(m_game.sees("m_footer"));
    EXPECT_FALSE(m_game.sees("m_shopButton"));
    const drive::Sight sight;
    // The rectangles are taken as shown on the screen, so the distances compared below include all
    // scaling.
    const float tile = sight.find("m_itemSpot0").front().rectangle.getMidY();
    const engine::Rect panel = sight.find("m_panel").front().rectangle;
    EXPECT_LE(tile - panel.getMinY(), panel.getMaxY() - tile)
        << "from " << panel.getMinY() << " to " << panel.getMaxY() << ", the tile at " << tile;
    m_game.tap("m_closeButton");
    untilWorldMap();
    EXPECT_TRUE(player().hasCompletedTutorialVillage1());
}

TEST_F(ZoneScreen, TheVillageTutorialGoesOnOnlyWithATapThatReachesTheExit) {
    rewindTutorialTo(ZVTutorial::Sequence::LeaveVillage);
    player().setCurrentZone(0);
    enterAt(2, {0, 1, 2});
    const auto* arrow = ZVApp::layerManager()->getTutorialLayer()->getLeftArrow(false);
    m_game.until([&] { return arrow->isVisible(); }, "the arrow at the exit");

    const CheckpointSpot* exit = map().getExitSpot();
    // The exit's position is relative to its parent, so the parent converts it to the screen.
    const Vec2 foot = exit->getParent()->convertToWorldSpace(exit->getPosition());
    const engine::Size size = exit->getBoundingBox().size;
    // The blocker's opening reaches above the exit's picture.
    m_game.tap(foot + Vec2(-size.width / 2 + 3, size.height - 3));
    m_game.wait(1.5);
    // A drag that starts on the exit must not count as a tap either.
    m_game.drag(placeOf(exit), placeOf(exit) + Vec2(0, -300));
    m_game.wait(1.5);
    EXPECT_EQ(player().getCurrentNode(), 2);
    EXPECT_TRUE(arrow->isVisible()) << "the guidance went on without the player";

    for (int taps = 0; taps < 2; ++taps) {
        m_game.tap(placeOf(exit));
        m_game.wait(1.5);
        // After the first tap the arrow must still point at the exit, as a second one is needed.
        // After the second tap nothing is asked of it.
        EXPECT_TRUE(taps == 1 || arrow->isVisible()) << "no arrow to the exit's second tap";
    }
    m_game.until("m_button");
}

TEST_F(ZoneScreen, TheUnlocksSayNothingOfACheckMarkThatNoTileShows) {
    // Any spell will do, so the first one in the lookup is taken. The player does not own it,
    // which leaves its tile without a check mark.
    const MagicSpellCache::Data& spell = MagicSpellCache::getInstance()->getLookup().begin()->second;
    player().getZoneSessionData()->magicUnlocks.push_back({spell.id, spell.spriteFrameName});
    leaveThroughTheExitToTheUnlocks();
    m_game.until("m_shopButton");
    // Not even while the panel comes in, before its tiles do.
    EXPECT_FALSE(m_game.sees("A check mark means it is yours already."));
    m_game.wait(1);
    EXPECT_TRUE(m_game.sees("m_itemSpot0"));
    EXPECT_FALSE(m_game.sees("A check mark means it is yours already."));
    // One row of tiles leaves no room of a second one above the button.
    const auto worldY = [this](const std::string& name) {
        const engine::Node* node = m_game.find(name);
        return node->convertToWorldSpaceAR(Vec2::ZERO).y;
    };
    // The gap is measured in screen units, so the limit of 250 is scaled from the design's size to
    // the screen's.
    EXPECT_LT(worldY("m_itemSpot0") - worldY("m_shopButton"), 250 * ZVApp::designScalar());
}

TEST_F(ZoneScreen, TheTutorialsSecondZoneEndsInTheShop) {
    rewindTutorialTo(ZVTutorial::Sequence::CompleteSecondZone);
    // The key gives the unlocks panel something to show, and the way to the shop leads through
    // that panel's button.
    player().getZoneSessionData()->itemUnlocks.push_back(ZoneSessionData::GATE_KEY_ID);
    leaveThroughTheExitToTheUnlocks();
    m_game.tap("m_shopButton");
    m_game.until([] { return ZVApp::layerManager()->isTopLayer(ZVLayerType::Shop); }, "the shop");
    EXPECT_TRUE(player().hasCompletedTutorialSequence(ZVTutorial::Sequence::OpenSecondShop));
}

} // namespace
