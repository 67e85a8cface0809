/*
 * Calls the table's operations directly, as spells, the opponent and board effects would, and
 * checks the cards and the completion callbacks once the animations have run. The first group
 * works on the fixture's table as dealt. BoardMechanic also registers that table with BoardEffects
 * and plays an effect in its two stages, the trail of icons first and the change of the board
 * after it.
 */
#include "TableFixture.h"
#include "battle/ai/AICardData.h"
#include "battle/spells/ReplacementSpell.h"
#include "battle/table/BoardEffects.h"
#include "battle/table/CardRigData.h"
#include "battle/table/CardUtils.h"

namespace {

using TableOperations = TableFixture;
using BoardEffects::Mechanics::Behavior;
using BoardEffects::Mechanics::Type;

// A caller that waits for a completion would hang if an operation with nothing to do stayed
// silent, and would go on twice if it reported twice. The operations run in sequence on one table,
// and their order prepares the cases: a second removal of the bonus card finds none, and a second
// reclaim finds the board empty.
TEST_F(TableOperations, EveryOperationCompletesOnceWithOrWithoutWork) {
    const auto remap = [this](Source from, const std::vector<int>& indices, Source to) {
        // The last argument is true just when the cards leave for Source::None.
        table->remap(from, indices, to, {0, 1}, 0, true, counted(), "", 0, "", false, to == Source::None);
    };
    const auto mutate = [this](const std::vector<int>& cells) {
        table->mutateCardsInPlay(BOARD, cells, {1, 2}, 1, 0.25f, true, counted(), "", "");
    };
    const std::function<void()> operations[] = {
        [&] { table->dealBonusCard(PLAYER, counted()); },
        [&] { table->removeBonusCard(PLAYER, counted()); },
        [&] { table->removeBonusCard(PLAYER, counted()); },
        [&] { table->fillHand(PLAYER, 0, counted()); },
        [&] { table->siphon(OPPONENT, PLAYER, counted()); },
        [&] { table->revokeCardsFromPlayer(PLAYER, 3, counted()); },
        [&] { table->siphon(OPPONENT, PLAYER, counted()); },
        [&] { table->dealBonusCard(PLAYER, counted()); },
        [&] { table->pass(PLAYER, counted()); },
        [&] { table->pass(PLAYER, counted()); },
        [&] { table->revokeCardsFromPlayer(PLAYER, 1, counted()); },
        [&] { table->mutateCardInPlayerHand(PLAYER, -1, CardSuit::Any, CardValue::Joker, 0, 0, counted()); },
        [&] { mutate({}); },
        [&] {
            // Cell 0 is empty, so one of the two cells has no card to change.
            mutate({12, 0});
        },
        [&] {
            remap(BOARD, {6, 7}, OPPONENT);
        },
        [&] {
            remap(BOARD, {11, 12, 0}, Source::None);
        },
        [&] { remap(Source::None, {}, BOARD); },
        [&] { table->fillMissingCardsInCenterBlock(counted()); },
        [&] {
            table->moveCardsInPlay(BOARD, {6, 7}, {7, 6}, 0.2f, 0.1f, counted());
        },
        [&] { table->reclaimAllFromGameBoard(counted()); },
        [&] { table->reclaimAllFromGameBoard(counted()); },
    };
    int expected = 0;
    for (const auto& operation : operations) {
        operation();
        settle();
        // Asserts rather than expects, because the next operation builds on the table this one
        // leaves behind.
        ASSERT_EQ(completions, ++expected);
    }
    table->destroyParticleSystems();
    table->destroyParticleSystems();
}

TEST_F(TableOperations, CardsThatEnterTheBoardAreLockedAgainstAPass) {
    Card* swapped = card(OPPONENT, 0);
    Card* remapped = card(OPPONENT, 1);
    const AICard cell{BOARD, 6, {}};
    const AICard slot{OPPONENT, 0, {}};
    // The two lists pair up by position: the card in cell 6 goes to slot 0, and the card in slot 0
    // goes to cell 6.
    table->automateCardPlacement({cell, slot}, {slot, cell}, nullptr);
    table->remap(OPPONENT, {1}, BOARD, {7}, 0, true, nullptr, "", 0, "", false, false);
    settle();
    // A pass takes back unlocked cards from the board, so both cards stay in their cells only if
    // entering locked them.
    table->pass(OPPONENT, nullptr);
    EXPECT_EQ(cardsIn({6, 7}), (Cards{swapped, remapped}));
}

TEST_F(TableOperations, APreviewIsTakenBackUnlessItIsKept) {
    card(BOARD, 6)->set(PokerCard(5));
    card(BOARD, 7)->set(PokerCard(9));
    // Cells and new faces pair up: cell 6 gets 5, the face it already has; cell 0 gets 1 but holds
    // no card; cell 7 goes from 9 to 13. So the preview has to cope with a change that changes
    // nothing and with an empty cell.
    const ReplacementSpell spell({.name = "", .id = "Test", .spriteFrameName = ""}, {6, 0, 7}, {5, 1, 13});
    const auto faces = [this] { return CardUtils::facesOf(cardsIn({6, 7})); };

    table->preview(&spell);
    EXPECT_EQ(faces(), (std::vector{PokerCard(5), PokerCard(13)}));
    table->removePreview();
    EXPECT_EQ(faces(), (std::vector{PokerCard(5), PokerCard(9)}));

    table->preview(&spell);
    table->keepPreview();
    // After keepPreview there is nothing left to take back, so face 13 stays.
    table->removePreview();
    EXPECT_EQ(faces(), (std::vector{PokerCard(5), PokerCard(13)}));
}

TEST_F(TableOperations, TheWildCardPassesOverJokers) {
    for (int slot : {0, 1, 3}) {
        card(PLAYER, slot)->set(PokerCard(PokerCard::JOKER_ID));
    }
    card(PLAYER, 2)->set(PokerCard(7));
    // Index -1 leaves the choice of the slot to the table. The other slots set above are jokers
    // already, so the change has to land on slot 2.
    table->mutateCardInPlayerHand(PLAYER, -1, CardSuit::Any, CardValue::Joker, 0, 0, counted());
    game.wait(3);
    // The change holds back input while it is shown and returns the turn to the player at its end.
    EXPECT_EQ(table->getCurrentMode(), Source::None);
    settle();
    EXPECT_TRUE(card(PLAYER, 2)->getPokerCard().isJoker());
    EXPECT_EQ(table->getCurrentMode(), PLAYER);
}

TEST_F(TableOperations, TheWheelPointsAlongItsLine) {
    // The outer cells of the centre block, one for each 45 degrees. An angle of 100 falls into
    // segment 2, which is cell 17; the opposite cell is 24 - 17 = 7, and the line reads 17, 12, 7.
    // An angle of 360 or more would make at() throw.
    constexpr std::array CLOCKWISE_FROM_RIGHT = {13, 18, 17, 16, 11, 6, 7, 8};
    for (int spin = 0; spin < 40; ++spin) {
        std::vector<int> cells;
        const auto segment = static_cast<std::size_t>(table->getRandomAngleAndCardIndices(8, cells) / 45);
        EXPECT_EQ(cells, (std::vector{CLOCKWISE_FROM_RIGHT.at(segment), 12, 24 - CLOCKWISE_FROM_RIGHT.at(segment)}));
    }
}

TEST_F(TableOperations, RiggingStacksTheDeck) {
    // A vector of its own: a new order in it leaves the table's deck as it was.
    Cards deck = table->getAllCards();
    CardRigData::rigIt({{CardSuit::Spades, CardValue::Queen, 0}, {CardValue::Ace, 3}, {CardSuit::Hearts, 4}}, deck);
    EXPECT_EQ(deck[0]->getPokerCard(), PokerCard(CardSuit::Spades, CardValue::Queen));
    EXPECT_EQ(deck[3]->getPokerCard().value, CardValue::Ace);
    EXPECT_EQ(deck[4]->getPokerCard().suit, CardSuit::Hearts);
}

class BoardMechanic : public TableFixture {
protected:
    void SetUp() override {
        // The base has to run first, since it creates the table that is registered next.
        TableFixture::SetUp();
        BoardEffects::registerCardManager(table);
    }

    void play(Type type, Behavior behavior) {
        const std::vector<int> cells = BoardEffects::generateIndices(type, behavior);
        const int before = completions;
        BoardEffects::showManipulationTrail(type, behavior, cells,
                                            BoardEffects::generateCardIconData(type, behavior, cells), counted());
        settle();
        BoardEffects::manipulateBoard(type, behavior, cells, counted());
        settle();
        // One completion for the trail and one for the change of the board; the same cells go to
        // both stages.
        EXPECT_EQ(completions, before + 2);
    }
};

// Down moves each card one step along 6, 7, 8, 13, 12, 11, 16, 17, 18, and the last one goes round
// to 6. Reading the cells one step later therefore gives the same cards as before.
TEST_F(BoardMechanic, ShiftMovesAlongTheSnakeAlsoWithAGap) {
    const Cards before = cardsIn({18, 6, 7, 8, 13, 12, 11, 16, 17});
    play(Type::Shift, Behavior::Down);
    EXPECT_EQ(cardsIn({6, 7, 8, 13, 12, 11, 16, 17, 18}), before);

    // Cell 18 is emptied and the snake runs backwards: the card in 6 goes round to 18, and the gap
    // moves on to 17 instead of being closed up.
    table->remap(BOARD, {18}, Source::None, {}, 0, true, nullptr, "", 0, "", false, false);
    play(Type::Shift, Behavior::Up);
    EXPECT_EQ(card(BOARD, 18), before.front());
    EXPECT_EQ(card(BOARD, 17), nullptr);
}

// A suit takes 13 ids in a row, and the step wraps inside it: down from 1 gives 13, not the
// joker's 0, while 15 becomes 14. Up brings both back, and the joker stays 0 both times.
TEST_F(BoardMechanic, TransformWrapsRoundAndSparesJokers) {
    const std::vector start = {PokerCard(1), PokerCard(15), PokerCard(PokerCard::JOKER_ID)};
    for (int position = 0; position < 3; ++position) {
        card(BOARD, 6 + position)->set(start[position]);
    }
    const auto ids = [this] {
        return std::vector{card(BOARD, 6)->getPokerCard().id, card(BOARD, 7)->getPokerCard().id,
                           card(BOARD, 8)->getPokerCard().id};
    };
    play(Type::Transform, Behavior::Down);
    EXPECT_EQ(ids(), (std::vector{13, 14, 0}));
    play(Type::Transform, Behavior::Up);
    EXPECT_EQ(ids(), (std::vector{1, 15, 0}));
}

TEST_F(BoardMechanic, ACardSwappedIntoTheHandLosesOnlyItsIcon) {
    const std::vector<int> cells = BoardEffects::generateIndices(Type::Shift, Behavior::Down);
    const auto icons = BoardEffects::generateCardIconData(Type::Shift, Behavior::Down, cells);
    table->configureBoardEffectResyncCallback(
        [=](bool show) { BoardEffects::resyncEffectIcons(Type::Shift, Behavior::Down, cells, icons, show); });
    BoardEffects::showManipulationTrail(Type::Shift, Behavior::Down, cells, icons, nullptr);
    settle();

    table->enableSwapMode(PLAYER);
    drag(at(PLAYER, 0), at(BOARD, 12));
    settle();
    // The icon belongs to the cell, not to the card: the card that left for the hand drops it, and
    // the one that came in shows it at full opacity.
    EXPECT_EQ(card(PLAYER, 0)->getIconMode(), CardIconMode::None);
    EXPECT_EQ(card(BOARD, 12)->getIconMode(), CardIconMode::Arrow);
    EXPECT_EQ(card(BOARD, 12)->getIconGroup()->getOpacity(), engine::OPAQUE);
}

} // namespace
