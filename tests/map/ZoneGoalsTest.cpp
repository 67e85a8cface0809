// A star goal met in a zone's first fight, followed through the status book, a restart and the zone's end.

#include "battle/combatant/AggregateBattleStats.h"
#include "battle/combatant/BattleStats.h"
#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "map/session/StarData.h"
#include "tests/map/ZoneSteps.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// Orchard Lane, whose goals are a clean sweep, two pair and three of a kind.
constexpr int ZONE = 3;
constexpr const char* TWO_PAIR = "Double Date";

const StarData& twoPairGoal() {
    const auto& goals = ZVApp::playerData()->getStars();
    const auto goal = std::ranges::find(goals, TWO_PAIR, &StarData::getName);
    if (goal == goals.end()) {
        throw drive::Failure("the zone has no two pair goal");
    }
    return *goal;
}

int twoPairsPlayed() {
    int played = 0;
    for (const auto& battle : ZVApp::playerData()->getAggregateBattleStats()->getBattleSessionData()) {
        played += battle->getRecordForKey(PokerHand::TwoPair);
    }
    return played;
}

/// The player's first move closes the second column as 5 5 7 A 7.
void playTwoPair(drive::Session& game) {
    using enum CardSuit;
    using enum CardValue;
    drive::BattleBot bot(game);
    ASSERT_TRUE(bot.awaitTurn());
    CardManager& table = bot.table();
    for (const auto& [cell, face] :
         {std::pair{6, PokerCard(Clubs, Five)}, {11, PokerCard(Spades, Seven)}, {16, PokerCard(Diamonds, Ace)}}) {
        table.getCardAt(Source::Board, cell)->set(face);
    }
    table.getCardAt(Source::Player1, 0)->set({Diamonds, Five});
    table.getCardAt(Source::Player1, 1)->set({Hearts, Seven});
    bot.place(Source::Player1, 0, 1);
    bot.place(Source::Player1, 1, 21);
    ASSERT_EQ(bot.fight(), drive::BattleBot::Outcome::Won);
}

} // namespace

TEST(ZoneGoals, TwoPairInTheFirstFightEarnsItsStarWhenTheZoneEnds) {
    TemporaryFolder folder;
    const drive::SessionOptions options{.profile = drive::Profile::Early, .dataFolder = folder.path()};
    playOnce(options, [](drive::Session& game) {
        PlayerData* player = ZVApp::playerData();
        player->setMaxZone(ZONE);
        player->setHighestZoneCompleted(ZONE - 1);
        player->setLastPlayedZone(ZONE);
        player->setCurrentZone(ZONE);
        player->setCurrentNode(ZoneMap::START_NODE);
        drive::showScreen(game, ZVLayerType::ZoneMap);
        faceNextEnemy(game);
        game.tap("m_startButton");
        playTwoPair(game);
        settleInZone(game);

        EXPECT_GE(twoPairsPlayed(), 1);
        // The book shows the goals as they stood when the zone began: they are judged only at its end.
        EXPECT_FALSE(twoPairGoal().getCompleted());
        StarData judged = twoPairGoal();
        EXPECT_TRUE(judged.validate());
    });
    playOnce(options, [](drive::Session& game) {
        settleInZone(game);
        EXPECT_GE(twoPairsPlayed(), 1) << "the fight is kept over a restart";
        const std::string id = twoPairGoal().getId();
        clearZoneAndLeave(game);
        passTheResultPanels(game);
        EXPECT_TRUE(ZVApp::playerData()->isStarIdComplete(id));
    });
}
