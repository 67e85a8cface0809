/*
 * Drives the tower screen by taps, as a player would, and then compares the player's and the zone
 * session's data with what the taps should have changed. The tests boot a Session first, then
 * reach the tower from the world map or straight through showTower, and wait for a named screen or
 * tower state before they read data. Fights have their outcome settled in advance, so a whole
 * floor can be played through. The restart test and the test of two accounts go through playOnce
 * with data folders of their own, since what one run saved is what the next one starts from.
 */
#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "drive/BattleBot.h"
#include "drive/Gallery.h"
#include "drive/Loadout.h"
#include "drive/TowerVisit.h"
#include "engine/io/FileUtils.h"
#include "map/session/ZoneSessionData.h"
#include "menus/StatusBook.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/ZVCrypto.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <gmock/gmock.h>

using namespace drive;
using namespace engine;

namespace {

const SessionOptions MIDDLE{.profile = Profile::Middle};

// Dereferences the app's player data without a check, so call it, and session() which builds on
// it, after boot.
PlayerData& player() {
    return *ZVApp::playerData();
}

ZoneSessionData& session() {
    return *player().getZoneSessionData();
}

// The button has to be on screen and be a ZVControlButton: the result of find is dereferenced at
// once, and the cast to a reference throws std::bad_cast for another type.
bool isEnabled(const Session& game, const std::string& button) {
    return dynamic_cast<ZVControlButton&>(*game.find(button)).isEnabled();
}

void untilScreen(Session& game, ZVLayerType type) {
    game.until([type] { return ZVApp::layerManager()->isTopLayer(type); }, "the next screen");
    game.untilScreenSettles();
}

/// Settles the outcome beforehand, since the fight itself is not what is tried here.
void fightNext(Session& game, BattleBot::Outcome outcome) {
    // The side that is to lose is left with 1 health once the first turn has come. For a loss the
    // bot then passes until no further turn comes, and fight() reports the result; for a win the
    // loop is skipped and fight() plays the turn already awaited.
    const bool win = outcome == BattleBot::Outcome::Won;
    game.tap("main_button");
    game.tap("m_startButton");
    BattleBot bot(game);
    ASSERT_TRUE(bot.awaitTurn());
    CharacterData* opponent = ZVApp::layerManager()->getStatusBook()->getOpponentData();
    (win ? opponent : &player())->setHealth(1);
    while (!win && bot.awaitTurn())
        bot.pass();
    ASSERT_EQ(bot.fight(), outcome);
    untilScreen(game, ZVLayerType::Tower);
    game.wait(1.5);
}

void watchPrizeMovie(Session& game) {
    game.tap("m_button");
    untilScreen(game, ZVLayerType::Story);
    // The condition itself acts: each try waits half a second and taps near the screen's edge to
    // move the story on, then looks whether the tower is back on top.
    game.until(
        [&] {
            game.wait(0.5);
            game.tap(Vec2(320, 20));
            return ZVApp::layerManager()->isTopLayer(ZVLayerType::Tower);
        },
        "the prize movie to end");
    untilTowerState(game, TowerState::FloorSelect);
}

void leaveTower(Session& game) {
    game.tap("closeBtn");
    untilScreen(game, ZVLayerType::WorldMap);
    EXPECT_EQ(player().getCurrentTower(), "");
}

/// Puts a file of the test's own in the place of the forest tower's.
void replaceForestTower(const Session& game, const ValueMap& tower) {
    // The folder goes in front of the other search paths, so its forest.plist is found first,
    // while files it lacks can still come from the paths behind it. The tests call this after boot
    // and before showTower.
    const std::string folder = game.dataFolder() + "/own/";
    std::filesystem::create_directories(folder + "plist/tower");
    ASSERT_TRUE(ZVCrypto().writeEncryptedValueMapToFile(tower, folder + "plist/tower/forest.plist"));
    std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
    paths.insert(paths.begin(), folder);
    FileUtils::getInstance()->setSearchPaths(paths);
}

} // namespace

TEST(TowerScreen, ALockedTowerSaysSo) {
    Session game({.profile = Profile::Early});
    game.boot();
    // The notice is raised twice, with a wait for it to go between, so that the last check cannot
    // be met by the first notice.
    game.tap("chestButton");
    game.until("opens after Zone");
    game.untilGone("opens after Zone");
    game.tap("chestButton");
    game.until("opens after Zone");
}

TEST(TowerScreen, AFloorIsPaidForFoughtAndRewarded) {
    Session game(MIDDLE);
    game.boot();
    // The first opening is closed again and the second one entered; two NEXT taps and DONE then
    // step through the lesson pages.
    game.tap("chestButton");
    game.until("100%");
    game.tap("CLOSE");
    game.tap("chestButton");
    game.tap("ENTER");
    game.tap("nextBtn");
    game.tap("nextBtn");
    game.tap("doneBtn");

    // The expected balance is worked out before the floor is paid for: with 500 coins and a cost
    // of 100, 400 must be left. The energy is noted here too, as it must be the same after all the
    // fights.
    const FloorData floor = TowerData::read("forest").floors[0];
    const int coins = player().getActualSoftCurrency() - floor.cost;
    const int energy = player().getEnergyCount();
    game.tap("main_button");
    EXPECT_FALSE(isEnabled(game, "main_button")) << "a second press would pay again";
    untilTowerState(game, TowerState::EnemySelect);
    EXPECT_EQ(player().getActualSoftCurrency(), coins);

    // The bound is inclusive because one more fight follows the listed enemies: with three of
    // them, i runs from 0 to 3, which makes four fights. A fatal assertion in fightNext leaves
    // that helper alone, so the macro is needed to stop the test as well.
    for (std::size_t i = 0; i <= floor.enemies.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(fightNext(game, BattleBot::Outcome::Won));
    untilTowerState(game, TowerState::FloorSummary);
    const PrizeData* drawn = floor.findPrize(session().towerFloorPrize);
    ASSERT_NE(drawn, nullptr);
    EXPECT_GT(session().getTotalScore(), 0);
    watchPrizeMovie(game);

    // Sums the soft currency alone. A prize of 50 coins and another item adds 50, and one without
    // coins leaves the expected balance as it was after paying.
    int won = 0;
    for (const DailyBonusItemInfo& item : drawn->items)
        won += item.itemType == DailyBonusItemType::SoftCurrency ? item.amount : 0;
    EXPECT_EQ(player().getActualSoftCurrency(), coins + won);
    EXPECT_TRUE(player().hasEventReward(drawn->id));
    EXPECT_EQ(player().getEnergyCount(), energy);
    // Clearing floor 0 raises the status to 1, the index of "Floor 2", which the tap below then
    // makes the last played floor. The tap lands 50 units above the label's anchor point.
    EXPECT_EQ(player().getTowerStatus("forest"), 1);

    game.tap(game.find("Floor 2")->convertToWorldSpaceAR(Vec2(0, 50)));
    EXPECT_EQ(player().getLastPlayedFloor(), 1);
    leaveTower(game);
}

TEST(TowerScreen, ALossEndsTheFloor) {
    Session game(MIDDLE);
    game.boot();
    showTower(game, "forest", 3, 2);
    fightNext(game, BattleBot::Outcome::Lost);
    untilTowerState(game, TowerState::FloorSelect);
    // The first enemy stands again after the loss. fightNext had set the player's health to 1, so
    // anything above that shows it was refilled.
    EXPECT_TRUE(session().isEnemyAlive(0));
    EXPECT_GT(player().getHealth(), 1);
}

TEST(TowerScreen, ACancelledForfeitLeavesTheHudAliveAndAConfirmedOneEndsTheFloor) {
    Session game(MIDDLE);
    game.boot();
    showTower(game, "forest", 0, 1);
    // The forfeit is cancelled first from the tower screen and then from the screen that
    // main_button opens. After each cancel the settings are opened and closed again, which shows
    // that the buttons still answer. The second pass leaves its screen open, and the steps after
    // the loop start there.
    for (const bool fromPreBattle : {false, true}) {
        if (fromPreBattle)
            game.tap("main_button");
        game.wait(1.5);
        openStatusBook(game);
        game.tap("m_forfeitButton");
        game.tap("m_cancelButton");
        game.wait(2);
        game.tap("m_settingsButton");
        game.wait(1);
        game.back();
        EXPECT_EQ(player().getCurrentFloor(), 0);
    }
    game.tap("closeBtn");
    game.tap("m_exitButton");
    untilTowerState(game, TowerState::FloorSelect);
    EXPECT_EQ(player().getCurrentFloor(), Towers::NO_FLOOR);
    EXPECT_TRUE(session().isEnemyAlive(0));
}

TEST(TowerScreen, ARestartKeepsTheFloorAndTheDrawnPrize) {
    // Declared ahead of the three runs and shared by them, so the folder outlasts them all.
    const TemporaryFolder folder;
    const SessionOptions options{.profile = Profile::Middle, .dataFolder = folder.path()};
    playOnce(options, [](Session& game) {
        showTower(game, "forest", 0, 3);
        fightNext(game, BattleBot::Outcome::Won);
    });
    playOnce(options, [](Session& game) {
        // No showTower here: the saved floor has to bring the tower back by itself, with the
        // enemies already beaten.
        untilTowerState(game, TowerState::BossSelect);
        fightNext(game, BattleBot::Outcome::Won);
        // Replaces the drawn prize by a fixed one, so that the last run knows which item to
        // expect. It is saved at once for that run to read.
        session().towerFloorPrize = "forest_weapon";
        player().saveDataLocal();
    });
    playOnce(options, [](Session& game) {
        untilTowerState(game, TowerState::FloorSummary);
        watchPrizeMovie(game);
        EXPECT_TRUE(player().getItemInventory()->getIsItemOwned(TowerData::read("forest").bigPrize));
    });
}

TEST(TowerScreen, TheFloorListScrollsToTheTopFloor) {
    Session game(MIDDLE);
    game.boot();
    // Has to be set before the tower is shown. Status 9 opens index 9, which is labelled "Floor
    // 10".
    player().setTowerStatus("forest", 9);
    showTower(game, "forest");
    game.drag({72, 800}, {72, 100});
    game.wait(1);
    ASSERT_TRUE(game.sees("Floor 10"));
    game.tap(game.find("Floor 10")->convertToWorldSpaceAR(Vec2(0, 50)));
    EXPECT_EQ(player().getLastPlayedFloor(), 9);
}

// The parameter is the screen's height in pixels, beside a fixed width of 640.
class TowerAtHeight : public testing::TestWithParam<int> {};

TEST_P(TowerAtHeight, TheLowestFloorsFrameStandsClearOfTheScreensFoot) {
    // Each floor's frame is 124 high in a place 132 high: neighbouring frames stand 8 apart.
    constexpr float FRAME_GAP = 8;
    Session game({.profile = Profile::Middle, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    showTower(game, "forest");
    const Node* frame = game.find("highlight");
    ASSERT_NE(frame, nullptr) << "the first floor is chosen";
    // The frame's box is taken into world space, where y counts up from the screen's foot: a lower
    // edge at 8 passes, one at 7 fails.
    const Rect box = frame->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, frame->getContentSize()));
    EXPECT_GE(box.getMinY(), FRAME_GAP);
}

INSTANTIATE_TEST_SUITE_P(Heights, TowerAtHeight, testing::Values(853, 960, 1136));

TEST(TowerScreen, ASavedFloorThatIsGoneOpensTheFloorList) {
    Session game(MIDDLE);
    game.boot();
    // Both the last played floor, 77, and the floor asked for, 99, lie beyond the tower's end, so
    // the choice must fall back to floor 0.
    player().setLastPlayedFloor(77);
    session().setEnemyStatus(0, true);
    showTower(game, "forest", 99);
    EXPECT_EQ(player().getLastPlayedFloor(), 0);
    EXPECT_TRUE(session().isEnemyAlive(0));
    leaveTower(game);
}

TEST(TowerScreen, AFloorWithoutNameOrLootCannotBeEntered) {
    Session game(MIDDLE);
    game.boot();
    // The tower's one floor has a chest type and nothing else, so there is neither a name nor loot
    // to show.
    replaceForestTower(game, {{"Floors", ValueVector{ValueMap{{"ChestType", "0"}}}}});
    showTower(game, "forest");
    EXPECT_FALSE(isEnabled(game, "main_button"));
    EXPECT_EQ(game.find<PrizeButton>(), nullptr);
    leaveTower(game);
}

TEST(TowerScreen, ATowerWithoutFloorsCanBeLeft) {
    Session game(MIDDLE);
    game.boot();
    replaceForestTower(game, {});
    showTower(game, "forest", 0);
    EXPECT_FALSE(isEnabled(game, "main_button"));
    EXPECT_FALSE(isEnabled(game, "allPrizes"));
    game.tap("leaderboard_button");
    game.until("Total");
    game.tap("closeBtn");
    // The leaderboard and the tower both have a "closeBtn", so the first must be gone before
    // leaveTower taps the second.
    game.untilGone("Total");
    leaveTower(game);
}

TEST(TowerLeaderboard, OrdersTwoAccountsOfOneServer) {
    const TemporaryFolder first;
    const TemporaryFolder second;
    const auto clearFloorWith = [](Session& game, int score) {
        showTower(game, "forest", 0, 5);
        // Sets the score on the summary, before the movie is watched, so that the leaderboard
        // shows a known number.
        session().monsterDrop = score;
        watchPrizeMovie(game);
    };
    playOnce({.profile = Profile::Middle, .dataFolder = first.path()},
             [&](Session& game) { clearFloorWith(game, 90000); });
    // Must come between the runs: the first account's score is stored by then, and the second
    // account has not yet started on its own copy of the server.
    std::filesystem::copy(first.path() + "server", second.path() + "server", std::filesystem::copy_options::recursive);
    playOnce({.profile = Profile::Middle, .dataFolder = second.path()}, [&](Session& game) {
        clearFloorWith(game, 80000);
        game.tap("leaderboard_button");
        game.until("Floor 1");
        game.wait(1);
        // World y grows upward, so the greater height is the better place in the list.
        const auto heightOf = [&](const char* text) { return game.find(text)->convertToWorldSpaceAR({}).y; };
        ASSERT_TRUE(game.sees("90000"));
        EXPECT_GT(heightOf("90000"), heightOf("80000"));
        EXPECT_EQ(dynamic_cast<Label&>(*game.find("highscore_value_label")).getString(), "80000");

        game.tap("left_button");
        game.until("Total");
        EXPECT_TRUE(game.sees("90000"));
        game.tap("friends_tab");
        game.until("friend_invite_node");
        game.tap("global_tab");
        EXPECT_FALSE(game.sees("friend_invite_node"));
    });
}

TEST(TowerLeaderboard, ClosesWhenTheServerNeverAnswers) {
    Session game(MIDDLE);
    game.boot();
    showTower(game, "forest");
    // Locked before the leaderboard opens, so that its request stays unanswered. The last tap
    // shows that the tower takes touches again once the leaderboard is gone.
    ServerAPI::API::lockApis();
    game.tap("leaderboard_button");
    game.wait(11);
    game.back();
    game.untilGone("LEADERBOARD");
    game.tap("allPrizes");
}

TEST(TowerLeaderboard, ListsTheFriendsAfterASignIn) {
    Session game(MIDDLE);
    game.boot();
    showTower(game, "forest");
    // The order is the way through the screens, each button being reached by way of the one
    // before.
    for (const char* button : {"leaderboard_button", "friends_tab", "facebook_login_button", "New profile"})
        game.tap(button);
    game.until("Wulf");
    EXPECT_FALSE(game.sees("friend_invite_node"));
}
