/*
 * Plays whole zones through the real screens, from the world map over the fights and the exit to
 * the result panels and back. Shortcuts are taken in the player's data, such as the zone, the node
 * and the cleared enemies, and the zone map is shown afterwards so that it comes up in that state.
 * The steps shared by the tests settle a screen before the next tap, since taps during a change of
 * screens could miss. What a run leaves behind is then read from the player's data, the world
 * map's icons, the rankings and the analytics events.
 */
#include "battle/BattlePlayer.h"
#include "drive/BattleBot.h"
#include "drive/Gallery.h"
#include "drive/TowerVisit.h"
#include "liveops/popups/CongratulationsPopup.h"
#include "map/panels/ZoneUnlocks.h"
#include "map/session/ZoneSessionData.h"
#include "map/world/WorldMap.h"
#include "map/world/WorldMapLayer.h"
#include "map/world/ZoneIcon.h"
#include "map/zone/CheckpointSpot.h"
#include "server/ServerAPI.h"
#include "tests/map/ZoneSteps.h"
#include "tests/support/AnalyticsFile.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"
#include "tower/popups/TowerIcon.h"

#include <gmock/gmock.h>

namespace {

void attackNextEnemy(drive::Session& game) {
    faceNextEnemy(game);
    game.tap("m_startButton");
}

/// As a player who has come no further than that zone.
void enterHighestZone(drive::Session& game, int zone, int node) {
    // The progress is made consistent before the screen opens: for zone 15, the highest zone
    // completed is 14 and the highest one open is 15.
    PlayerData* player = ZVApp::playerData();
    player->setMaxZone(zone);
    player->setHighestZoneCompleted(zone - 1);
    player->setLastPlayedZone(zone);
    player->setCurrentZone(zone);
    player->setCurrentNode(node);
    drive::showScreen(game, ZVLayerType::ZoneMap);
}

void untilPopup(drive::Session& game, Popup::Type type) {
    game.until([type] { return ZVApp::layerManager()->isPopupCurrentlyShown(type); }, "the popup");
}

// Counts the filled stars in the tree below a node. A hidden child is left out with all that hangs
// under it, so a visible star inside a hidden group does not count. The visibility of the node
// passed in is not looked at.
int fullStarsOn(const engine::Node* node) {
    int stars = node->getMemberName() == "m_starFull";
    for (const engine::Node* child : node->getChildren()) {
        stars += child->isVisible() ? fullStarsOn(child) : 0;
    }
    return stars;
}

TEST(ZoneRun, LeadsFromTheWorldMapThroughEverySpotToStarsAndTheNextZone) {
    constexpr int ZONE = 4;
    drive::Session game({.profile = drive::Profile::Early});
    game.boot();
    PlayerData* player = ZVApp::playerData();
    game.tap("zone4");
    game.tap("m_startButton");

    settleInZone(game);
    // One point below the maximum gives the refill something to restore, so the check after the
    // tap can fail.
    player->setHealth(player->getMaxHealth() - 1);
    game.tap("m_refillChipButton");
    EXPECT_EQ(player->getHealth(), player->getMaxHealth());

    clearZoneAndLeave(game);
    // The expected payout is noted before the result panels are passed, and compared with the
    // analytics events at the end of the test.
    const ZoneSessionData& run = *player->getZoneSessionData();
    const int coins = run.getTotalScore();
    const int gems = run.gemsEarned + run.fullCompletionBonus;
    const std::string table = std::to_string(player->getLastZonePrizeId());
    // Builds the event's last field as JSON text. Cards are numbered from 1, and a card with two
    // items adds two members under the same key. The closing brace is left off here and added in
    // the comparison.
    std::string prizes = R"({"ZonePrizeId":")" + table + '"';
    const PlayerData::PrizeGroups cards = player->getPrizes();
    for (std::size_t card = 0; card < cards.size(); ++card)
        for (const DailyBonusItemInfo& item : cards[card])
            prizes += ", \"Prize" + std::to_string(card + 1) + "\":\"" + std::to_string(item.amount) + ' ' +
                      item.itemID + '"';
    EXPECT_GE(std::ranges::count(prizes, ','), 10) << "one member for each of the ten cards at least";
    const int prizeWon = player->getPrizeWon();
    passTheResultPanels(game);

    const auto stars = std::ranges::count(player->getStarsFromLastGame(), ZoneIcon::JUST_EARNED);
    ASSERT_GT(stars, 0);
    const ZoneIcon* icon =
        ZVApp::layerManager()->activeLayer<WorldMapLayer*>()->getWorldMap()->getZoneIconForZoneId(ZONE);
    // The icon must start without filled stars and gain the newly earned ones while the world map
    // settles, so it is counted before and after.
    EXPECT_EQ(fullStarsOn(icon), 0);
    settleOn<WorldMapLayer>(game);
    EXPECT_EQ(fullStarsOn(icon), stars);

    const auto ranks = ServerAPI::Zone().getRankedScoreData(ZONE, {"1"});
    const int score = player->getZoneSessionData()->scoreSubtotal;
    // Exactly one entry with this run's score means that the result was ranked, and ranked once.
    EXPECT_EQ(std::ranges::count(ranks, score, &ServerAPI::Zone::RankScore::points), 1);

    game.tap("zone5");
    game.tap("m_startButton");
    settleInZone(game);
    EXPECT_EQ(player->getCurrentZone(), ZONE + 1);
    EXPECT_FALSE(player->hasSessionData());

    // The payout and the card game after the zone, with their exact fields.
    const std::string location = R"(|Economy|||{"location_ID":"ZoneID_4"})";
    EXPECT_THAT(analyticsEventsNamed(game, "Soft_Currency_Rewarded"),
                testing::ElementsAre("|" + std::to_string(coins) + location));
    EXPECT_THAT(analyticsEventsNamed(game, "Hard_Currency_Rewarded"),
                testing::ElementsAre("|" + std::to_string(gems) + location));
    EXPECT_THAT(analyticsEventsNamed(game, "Prize_" + std::to_string(prizeWon + 1)),
                testing::ElementsAre("|1|End_Zone_Gacha|Zone_4|ZonePrize" + table + '|' + prizes + '}'));
}

TEST(ZoneRun, TheFirstWorldEndsWithItsBossesStoryAndAGate) {
    constexpr int ZONE = 15;
    drive::Session game({.profile = drive::Profile::Early});
    game.boot();
    PlayerData* player = ZVApp::playerData();
    enterHighestZone(game, ZONE, ZoneMap::START_NODE);

    ZoneMap& map = settleInZone(game);
    // All enemies but the boss are marked as beaten in the player's data, which leaves the knight
    // on the last of them. The map on screen was built earlier, so it is shown anew afterwards.
    for (int number = 0; number < map.getMaxEnemyCount(); ++number) {
        if (map.getEnemySpotById(number)->getCharacterData()->getName() != "FOREST TITAN") {
            player->addClearedNode(number);
            player->setCurrentNode(number);
        }
    }
    drive::showScreen(game, ZVLayerType::ZoneMap);
    attackNextEnemy(game);
    game.until([] { return ZVApp::layerManager()->isTopLayer(ZVLayerType::Story); }, "the story");
    // The story waits for the player, so each check taps the middle of the screen until the battle
    // has taken its place.
    game.until(
        [&] {
            game.tap(ZVApp::screenCenter());
            return ZVApp::layerManager()->isTopLayer(ZVLayerType::Battle);
        },
        "the battle", 120);
    drive::BattleBot bot(game);
    bot.awaitTurn();
    // With one point of health left the boss falls to the first damage. The bot has waited for its
    // turn first, so the opponent is there to be changed.
    bot.opponent().getCharacterData()->setHealth(1);
    ASSERT_EQ(bot.fight(), drive::BattleBot::Outcome::Won);

    const CheckpointSpot* exit = settleInZone(game).getExitSpot();
    // The first tap walks the knight from the boss to the exit, and the second leaves the zone.
    tapSpot(game, exit);
    tapSpot(game, exit);
    passTheResultPanels(game);
    untilPopup(game, Popup::Type::SocialGate);
    settleOn<WorldMapLayer>(game);
    EXPECT_EQ(player->getCurrentGate(), "gate_forest_0");
    // The gate holds the player back: zone 15 is finished, yet zone 16 stays closed.
    EXPECT_FALSE(player->getZoneAccessible(ZONE + 1));
}

TEST(ZoneRun, TheZoneBeforeATowerOpensIt) {
    drive::Session game({.profile = drive::Profile::Early});
    game.boot();
    drive::prepareTower(game, "forest");
    // Placed on the exit from the start, the knight needs a single tap to leave.
    enterHighestZone(game, WorldMap::getTowerUnlockZone("forest"), ZoneMap::EXIT_NODE);
    tapSpot(game, settleInZone(game).getExitSpot());
    passTheResultPanels(game);
    EXPECT_EQ(ZVApp::playerData()->getTowerUnlockedState(), 1);

    // The tower icons are children of the world map among other nodes, so they are picked out by
    // type and then by the tower's ID.
    for (engine::Node* node : settleOn<WorldMapLayer>(game).getWorldMap()->getChildren()) {
        if (const auto* tower = dynamic_cast<TowerIcon*>(node); tower && tower->getTowerID() == "forest") {
            game.tap(tower->getButton());
        }
    }
    untilPopup(game, Popup::Type::Tower);
}

TEST(ZoneRun, TheLastZoneIsCelebratedOnlyTheFirstTime) {
    drive::Session game({.profile = drive::Profile::Late});
    game.boot();
    drive::prepareTower(game, "chaos");
    // Both wins take the same path with the same data set beforehand, so a difference between them
    // can come only from the first win being remembered.
    const auto leaveLastZone = [&] {
        enterHighestZone(game, WorldMap::LAST_ZONE_ID, ZoneMap::EXIT_NODE);
        tapSpot(game, settleInZone(game).getExitSpot());
        passTheResultPanels(game);
    };
    leaveLastZone();
    const int firstWin = ZVApp::playerData()->getZoneWinStatus();
    game.until([&] { return game.find<CongratulationsPopup>() != nullptr; }, "the congratulations");
    settleOn<WorldMapLayer>(game);

    leaveLastZone();
    EXPECT_NE(ZVApp::playerData()->getZoneWinStatus(), firstWin);
}

TEST(ZoneRun, GoesOnAfterARestartAndEndsWithALostBattle) {
    TemporaryFolder folder;
    const drive::SessionOptions options{.profile = drive::Profile::Early, .dataFolder = folder.path()};
    // Both sessions use the same data folder, so the second one starts from what the first one
    // saved.
    playOnce(options, [](drive::Session& game) {
        game.tap("zone4");
        game.tap("m_startButton");
        attackNextEnemy(game);
        ASSERT_EQ(drive::BattleBot(game).fight(), drive::BattleBot::Outcome::Won);
        settleInZone(game);
    });
    playOnce(options, [](drive::Session& game) {
        PlayerData* player = ZVApp::playerData();
        // The saved node is that of the enemy beaten before the restart. The pointer is checked
        // first because the node could also be one without an enemy.
        const EnemySpot* beaten = settleInZone(game).getEnemySpotById(player->getCurrentNode());
        ASSERT_NE(beaten, nullptr);
        EXPECT_TRUE(beaten->getCleared());
        EXPECT_TRUE(player->hasSessionData());
        EXPECT_TRUE(player->hasValidPrize());

        attackNextEnemy(game);
        loseTheBattle(game);
        game.until([] { return ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap); }, "the world map");
        // A defeat ends the run: the session and the cleared enemies are both gone once the world
        // map is back.
        EXPECT_FALSE(player->hasSessionData());
        EXPECT_TRUE(player->getClearedNodes().empty());
    });
}

} // namespace
