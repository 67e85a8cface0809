/*
 * Runs whole battles through the app, from boot to the screen that follows, and checks what the
 * battle screen does around the table. The fixture starts a battle against a monster and hands
 * over once the player may act; the test for two players builds its own session instead. Tests
 * steer either by touches through the session or by calls on the layer and its manager, and wait
 * for conditions with game.until where the time needed is not fixed.
 */
#include "battleui/BattleLayer.h"

#include "battle/BattleManager.h"
#include "battle/combatant/CharacterData.h"
#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "battleui/PokerChipFountain.h"
#include "battleui/SidebarUI.h"
#include "battleui/result/BattleResult.h"
#include "drive/Arena.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using engine::Vec2;

class BattleScreen : public testing::Test {
protected:
    void SetUp() override {
        game.boot();
        drive::Match match;
        match.monster = "mob_rat_forest";
        drive::startBattle(game, match);
        game.untilScreenSettles();
        battle = game.find<BattleLayer>();
        table = battle->getCardManager();
        // Both have to hold: the table must take the player's touches, and the battle manager must
        // be waiting for a move.
        game.until([this] { return table->getCurrentMode() == Source::Player1 && isWaiting(); }, "the player's turn");
        game.wait(1);
    }

    bool isWaiting() const {
        return battle->getBattleManager()->getBattleState() == BattleManager::BattleState::WaitingForInput;
    }

    drive::Session game{{.profile = drive::Profile::Middle}};
    BattleLayer* battle = nullptr;
    CardManager* table = nullptr;
};

TEST_F(BattleScreen, TheStatusBookHoldsCardsInFlight) {
    const Card* card = table->getCardAt(Source::Player1, 0);
    game.press(card->getPosition());
    // The card floats 78 above the finger, so at release it is level with cell 10 but 30 to its
    // left. It still has that way to go, and the book opens while it moves.
    game.move(table->getBoardPositionAt(10) - Vec2(30, 78));
    game.release();
    battle->statusBookEnabled();
    // Enabled twice on purpose: a single statusBookDisabled must still set the card moving again.
    battle->statusBookEnabled();
    game.wait(1);
    EXPECT_NE(card->getPosition(), table->getBoardPositionAt(10));

    battle->statusBookDisabled();
    game.wait(1);
    EXPECT_EQ(card->getPosition(), table->getBoardPositionAt(10));
    EXPECT_EQ(table->getCurrentMode(), Source::Player1);
}

// The second message starts 2.5 after the first. It is still there 2.5 later, so the timer of the
// first has not removed it, and it is gone 3.6 after its own start.
TEST_F(BattleScreen, ANewMessageStartsItsTimeAgainAndFinishingLeaves) {
    battle->showBattleInfo("first");
    game.wait(2.5);
    battle->showBattleInfo("second");
    game.wait(2.5);
    EXPECT_TRUE(game.sees("second"));
    game.wait(1.1);
    EXPECT_FALSE(game.sees("second"));

    // Tells when the table is freed, which the plain pointer in the fixture cannot do.
    const engine::WeakHandle<CardManager> oldTable = table;
    battle->finishBattle(ZVLayerType::WorldMap, false);
    game.until([&] { return !oldTable; }, "the table to be freed");
}

TEST_F(BattleScreen, TheResultIsDrawnOverChipsStillInFlight) {
    // What the layer draws later lies on top: children go by depth, then by when they arrived.
    const auto drawOrder = [](const engine::Node* node) {
        // Pairs compare by depth first and by arrival when the depths are equal, which is the
        // drawing order.
        return std::pair(node->getLocalZOrder(), node->getOrderOfArrival());
    };
    BattleManager* sequencer = battle->getBattleManager();
    sequencer->forfeit();
    game.until([this] { return game.find<BattleResult>() != nullptr; }, "the result overlay");
    int fountains = 0;
    for (const engine::Node* child : battle->getChildren()) {
        if (dynamic_cast<const PokerChipFountain*>(child)) {
            ++fountains;
            // The chips are measured against the battle manager, which is itself a child of the
            // layer with a depth and an arrival of its own.
            EXPECT_LT(drawOrder(child), drawOrder(sequencer));
        }
    }
    // Without this count, the loop would pass just as well if no fountain had been found.
    EXPECT_EQ(fountains, 2);
}

TEST(TwoPlayers, TakeTurnsWithoutHintsUntilOneGivesUp) {
    drive::Session game({.profile = drive::Profile::Middle});
    game.boot();
    const std::string fighter = drive::contentPath("characters", "player_default");
    LayerManager* screens = ZVApp::layerManager();
    screens->pushLayer(ZVLayerType::Battle, new CharacterData(fighter), new CharacterData(fighter),
                       BattleSettings("pvp", "forest"));
    game.untilScreenSettles();
    BattleManager* battle = game.find<BattleLayer>()->getBattleManager();
    const auto awaitTurnOf = [&](Source side) {
        game.until(
            [&] {
                // The state alone does not tell whose turn it is, so the wait asks for the active
                // player as well.
                return battle->getBattleState() == BattleManager::BattleState::WaitingForInput &&
                       battle->getActivePlayer()->getId() == side;
            },
            "the turn");
    };

    awaitTurnOf(Source::Player1);
    game.tap(battle->getActivePlayer()->getSidebarUI()->getPassButton());
    awaitTurnOf(Source::Player2);
    // The second player sits on the other side of the screen, so banners are turned upside down
    // for that turn.
    EXPECT_EQ(battle->getBannerRotationForActivePlayer(), 180);
    battle->forfeit();
    game.wait(3);
    game.tap(ZVApp::screenCenter());
    game.until([&] { return screens->isTopLayer(ZVLayerType::WorldMap); }, "the battle to end");
    game.untilScreenSettles();
}

TEST_F(BattleScreen, FadesOutWholeWhenItGivesWay) {
    // Holds the layer after it has been replaced, so that it can still be examined when it leaves
    // the scene.
    const engine::Handle<BattleLayer> screen(battle);
    ZVApp::layerManager()->replaceWithLayer(ZVLayerType::ZoneMap);
    game.wait(0.3);
    ASSERT_TRUE(screen->getParent()) << "the screen is still fading";
    std::vector<std::string> bright;
    // Walks the tree and collects the parts that show brighter than the screen itself, as a child
    // does that does not take over its parent's fading. A hidden node ends the walk for everything
    // below it; a node whose own opacity is 0 is skipped, but its children are still visited. The
    // 1 allows for rounding.
    const std::function<void(const engine::Node*)> look = [&](const engine::Node* node) {
        if (!node->isVisible()) {
            return;
        }
        if (node->getOpacity() > 0 && node->getDisplayedOpacity() > screen->getDisplayedOpacity() + 1) {
            bright.push_back(typeid(*node).name());
        }
        for (const engine::Node* child : node->getChildren()) {
            look(child);
        }
    };
    look(screen.get());
    // Makes sure the fade is well under way: at full opacity no part could be brighter, and the
    // search would prove nothing.
    EXPECT_LT(screen->getDisplayedOpacity(), 200);
    // The message is built only when the check fails, so bright[0] is read only when the list has
    // an entry.
    EXPECT_TRUE(bright.empty()) << bright.size() << " parts stay brighter than their screen, such as " << bright[0];
}

} // namespace
