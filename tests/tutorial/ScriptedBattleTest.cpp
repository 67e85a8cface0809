#include "battle/combatant/CharacterData.h"
#include "battle/table/Card.h"
#include "battleui/SidebarUI.h"
#include "data/PlayerData.h"
#include "data/content/WeaponData.h"
#include "drive/BattleBot.h"
#include "drive/Newcomer.h"
#include "shell/ZVApp.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialBattleManager.h"
#include "tutorial/TutorialCardManager.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

namespace {

using Step = ZVTutorial::TutorialVillage1Battle1Step;

class FirstBattle : public testing::Test {
protected:
    FirstBattle() {
        game.boot();
        bot.emplace(game);
    }

    Step step() const { return dynamic_cast<TutorialBattleManager&>(bot->battle()).getZ0B1Step(); }
    static TutorialLayer& overlay() { return *LessonOverlay::layer(); }

    /// The opponent is kept alive meanwhile.
    void playUntil(const std::function<bool()>& condition) {
        newcomer.playUntil(
            [&] {
                bot->opponent().getCharacterData()->resetHealth();
                return condition();
            },
            "that point of the battle");
    }

    void playUntilTurnAt(Step goal) {
        playUntil([&] { return step() == goal && bot->isMyTurn(); });
    }

    drive::Session game{{.profile = drive::Profile::NewGuest}};
    drive::Newcomer newcomer{game};
    std::optional<drive::BattleBot> bot;
};

} // namespace

TEST_F(FirstBattle, TakesOnlyTheCardPointedAtAndOnlyWhereItMakesAHand) {
    playUntilTurnAt(Step::PlaceFirstCard);
    const CardManager& table = bot->table();
    const CardManager::Cards hand = table.getHand(Source::Player1);
    EXPECT_FALSE(bot->self().getSidebarUI()->getPassButton()->isEnabled());
    // With no way to pass, the five pairs that the stacked deck is sure to give must be enough to win.
    EXPECT_LE(bot->opponent().getHealth(),
              5 * ZVApp::playerData()->getWeaponData()->getDamageForHand(PokerHand::OnePair));

    // The card carried onto the cell, or dropped with the finger on it (the card above the board).
    for (const auto& [slot, cell, byFinger] : {std::tuple(1, 1, false), {0, 0, true}, {0, 24, false}}) {
        if (byFinger)
            game.drag(table.getCardPositionAt(Source::Player1, slot), table.getBoardPositionAt(cell), 0.5);
        else
            bot->drag(Source::Player1, slot, cell);
        game.wait(1);
        EXPECT_EQ(table.getHand(Source::Player1), hand) << slot << " to " << cell;
        EXPECT_TRUE(overlay().getDownArrow(false)->isVisible());
    }

    // A card that a tap has raised can still be dragged.
    game.tap(table.getCardPositionAt(Source::Player1, 0));
    game.wait(1);
    bot->drag(Source::Player1, 0, 1);
    ASSERT_EQ(step(), Step::PlaceSecondCard);
    // Raising the second card by a tap does not make the first one forgotten.
    game.tap(table.getCardPositionAt(Source::Player1, 1));
    game.wait(1);
    bot->drag(Source::Player1, 1, 22);
    game.wait(1);
    EXPECT_EQ(table.getCardsPlaced(), 1);
    EXPECT_TRUE(overlay().getDownArrow(false)->isVisible());
    EXPECT_EQ(overlay().getDownArrow(false)->getOpacity(), 255) << "the arrow over the second card faded out";
    bot->drag(Source::Player1, 1, 21);
    EXPECT_EQ(step(), Step::HandPlayed);
    game.until("Damage is dealt");
}

namespace {

enum class Way { Card, Finger, Tap };

struct Move {
    int slot;
    int cell;
    Way way;
};

class FirstBattlesTwoCards : public FirstBattle, public testing::WithParamInterface<std::pair<Move, Move>> {
protected:
    /// Whether the card went to the cell.
    bool play(const Move& move) {
        const CardManager& table = bot->table();
        const Card* card = table.getCardAt(Source::Player1, move.slot);
        const engine::Vec2 from = table.getCardPositionAt(Source::Player1, move.slot);
        const engine::Vec2 to = table.getBoardPositionAt(move.cell);
        if (move.way == Way::Card) {
            bot->drag(Source::Player1, move.slot, move.cell);
        } else if (move.way == Way::Finger) {
            game.drag(from, to, 0.5);
        } else {
            game.tap(from);
            game.wait(1);
            game.tap(to);
        }
        game.wait(1);
        return table.getCardAt(Source::Board, move.cell) == card;
    }
};

} // namespace

// The dragged card rides a row above the finger, and nothing lights under it: the lesson shows only the outlined cells.
// A card dropped with the finger on one of them goes there, also where the card itself is over a centre card or over a
// cell that it may not take; a card raised by a tap goes there with a tap as well.
TEST_P(FirstBattlesTwoCards, GoWhereTheFingerDropsOrTapsThemOnAnOutlinedCell) {
    const auto& [first, second] = GetParam();
    playUntilTurnAt(Step::PlaceFirstCard);
    EXPECT_TRUE(play(first)) << "the first card on " << first.cell;
    ASSERT_EQ(step(), Step::PlaceSecondCard);
    EXPECT_TRUE(play(second)) << "the second card on " << second.cell;
    EXPECT_EQ(step(), Step::HandPlayed);
}

// Above 5 lies 0, where the first card may not go; above 9, the open 4; above 21, the centre card on 16.
INSTANTIATE_TEST_SUITE_P(Moves, FirstBattlesTwoCards,
                         testing::Values(std::pair(Move{0, 5, Way::Finger}, Move{1, 9, Way::Finger}),
                                         std::pair(Move{0, 21, Way::Finger}, Move{1, 1, Way::Tap}),
                                         std::pair(Move{0, 1, Way::Card}, Move{1, 21, Way::Finger}),
                                         std::pair(Move{0, 1, Way::Card}, Move{1, 21, Way::Tap})),
                         [](const testing::TestParamInfo<std::pair<Move, Move>>& info) {
                             const auto name = [](const Move& move) {
                                 const char* way = move.way == Way::Card     ? "Card"
                                                   : move.way == Way::Finger ? "Finger"
                                                                             : "Tap";
                                 return way + std::string("On") + std::to_string(move.cell);
                             };
                             return name(info.param.first) + "Then" + name(info.param.second);
                         });

TEST_F(FirstBattle, TheCardDraggedUnderTheLessonsBubbleShowsOverIt) {
    playUntilTurnAt(Step::PlaceFirstCard);
    game.until("Drag and drop");
    game.wait(1);
    const CardManager& table = bot->table();
    const Card* card = table.getHand(Source::Player1).front();
    const TutorialText* bubble = game.find<TutorialText>();
    ASSERT_TRUE(bubble);
    // The top row, where the card is to go, lies under the bubble, which the overlay draws over the battle. A card
    // that a tap has raised can still be dragged there.
    game.tap(table.getCardPositionAt(Source::Player1, 0));
    game.wait(1);
    game.press(table.getCardPositionAt(Source::Player1, 0));
    for (const int cell : {11, 6, 1}) {
        game.move(table.getBoardPositionAt(cell));
        game.wait(0.2);
        EXPECT_GT(card->getGlobalZOrder(), bubble->getGlobalZOrder()) << "over cell " << cell;
    }
    game.release();
}

TEST_F(FirstBattle, TheReminderOfALaterRoundDoesNotLeaveTheScreenDimmed) {
    const engine::Sprite* shade = overlay().getBlocker()->getBlockingTexture();
    playUntil([&] { return bot->battle().getRound() == 2 && shade->isVisible(); });
    game.tap("Next");
    game.wait(1);
    EXPECT_FALSE(shade->isVisible());
}

TEST_F(FirstBattle, ADefeatedPlayerIsHealedAndFightsOn) {
    playUntilTurnAt(Step::FreePlay);
    ZVApp::playerData()->setHealth(1);
    playUntil([&] { return bot->battle().isBattleOver(); });
    game.until("Don't give up");
    game.tap("Next");
    EXPECT_EQ(bot->self().getHealth(), bot->self().getMaxHealth() - 1);
    EXPECT_TRUE(bot->awaitTurn());
}
