/*
 * Plays the table by touch and checks which card ends up where, which codes and hands the table
 * reports, and who may act afterwards. The tests use the fixture's drag and tap, or drive a touch
 * by hand where the moment or the place of the finger matters. Most start from the dealt table,
 * with the centre block of cells 6 to 8, 11 to 13 and 16 to 18 filled and locked. The last one
 * plays many turns of random touches and compares the table's own count of placed cards with the
 * board after each touch.
 */
#include "TableFixture.h"

#include <algorithm>
#include <random>

namespace {

using TableInput = TableFixture;
using Codes = std::vector<int>;

// A point beside the board: it is 126 to the left of the first column, so a card dropped here
// covers no cell.
constexpr engine::Vec2 FELT(20, 480);

// With the first card in cell 2, the centre block already fills 7, 12 and 17, so cell 22 is the
// one that closes the column. Cell 21 is refused for its place, and cell 22 is refused for as long
// as the validation callback says no.
TEST_F(TableInput, TheSecondCardMustCloseTheLineWithAHand) {
    drag(at(PLAYER, 0), FELT);
    drag(at(PLAYER, 0), at(BOARD, 2));
    EXPECT_EQ(codes, (Codes{CardManager::CARD_INDEX_FROM_TRAY, CardManager::CARD_INDEX_FAILED_TRAY_MOVE,
                            CardManager::CARD_INDEX_FROM_TRAY, 2}));

    drag(at(PLAYER, 1), at(BOARD, 21));
    EXPECT_EQ(card(BOARD, 21), nullptr);
    handsAreValid = false;
    drag(at(PLAYER, 1), at(BOARD, 22));
    EXPECT_EQ(card(BOARD, 22), nullptr);
    EXPECT_EQ(codes.back(), CardManager::CARD_INDEX_INVALID);

    handsAreValid = true;
    drag(at(PLAYER, 1), at(BOARD, 22));
    // The false is the bonus flag, which is not set for this line through the centre.
    EXPECT_EQ(hands.back(), std::pair(cardsIn({2, 7, 12, 17, 22}), false));
    // The second card ends the player's input, so the table waits in mode None.
    EXPECT_EQ(table->getCurrentMode(), Source::None);
}

/// The card rides above the finger, so that it shows: where it covers a cell it lands there, and where it covers none,
/// as over the top row, the cell under the finger takes it.
TEST_F(TableInput, ACardLetGoWithTheFingerOnATopRowCellLandsThere) {
    const auto letGoWithFingerAt = [this](Vec2 from, Vec2 finger) {
        const engine::Handle<engine::Touch> touch = engine::autoreleased<engine::Touch>(0, from);
        table->onTouchBegan(touch);
        game.wait(0.3);
        // With the finger on cell 2 at (320, 680), the card floats at y 758, above the top row,
        // and covers no cell.
        touch->moveTo(finger);
        table->onTouchMoved(touch);
        game.wait(0.3);
        table->onTouchEnded(touch);
        game.wait(1.2);
    };
    Card* first = card(PLAYER, 0);
    letGoWithFingerAt(at(PLAYER, 0), at(BOARD, 2));
    EXPECT_EQ(card(BOARD, 2), first);
    EXPECT_EQ(codes.back(), 2);

    Card* second = card(PLAYER, 1);
    // Here the finger is at y 202, below the bottom row, while the card lies exactly over cell 22
    // at y 280.
    letGoWithFingerAt(at(PLAYER, 1), at(BOARD, 22) - Vec2(0, 78));
    EXPECT_EQ(card(BOARD, 22), second) << "the card covers the cell above the finger";
}

TEST_F(TableInput, TheFirstCardCanBeMovedAndTakenBack) {
    Card* first = card(PLAYER, 2);
    drag(at(PLAYER, 2), at(BOARD, 0));
    drag(at(BOARD, 0), at(BOARD, 10));
    EXPECT_EQ(card(BOARD, 10), first);
    // Moving the card from cell to cell does not count it a second time.
    EXPECT_EQ(table->getCardsPlaced(), 1);

    drag(at(BOARD, 10), at(PLAYER, 2));
    EXPECT_EQ(card(PLAYER, 2), first);
    EXPECT_EQ(table->getCardsPlaced(), 0);
    EXPECT_EQ(codes.back(), CardManager::CARD_INDEX_BOARD_TO_TRAY);

    drag(at(BOARD, 12), at(BOARD, 0));
    EXPECT_EQ(card(BOARD, 0), nullptr) << "a dealt card is locked";
}

// Selecting needs a short touch, but placing does not: the tap on cell 5 is held for 0.3 and still
// puts the card down. Cell 14 shares no row, column or diagonal with cell 5 and is refused; cell 9
// closes row 5 to 9, but is refused until the hand is valid. Slot 1 is tapped afresh before each
// attempt.
TEST_F(TableInput, TapsSelectAndPlace) {
    tap(at(PLAYER, 0), 0.3);
    EXPECT_EQ(table->getSelectedCard(), nullptr) << "too long for a selecting tap";

    tap(at(PLAYER, 0));
    EXPECT_EQ(table->getSelectedCard(), card(PLAYER, 0));
    tap(at(BOARD, 5), 0.3);
    tap(at(PLAYER, 1));
    tap(at(BOARD, 14));
    EXPECT_EQ(codes.back(), CardManager::CARD_INDEX_INVALID);
    handsAreValid = false;
    tap(at(PLAYER, 1));
    tap(at(BOARD, 9));
    EXPECT_EQ(codes.back(), CardManager::CARD_INDEX_INVALID) << "the open cell, where it would make no hand";
    EXPECT_EQ(card(BOARD, 9), nullptr);
    handsAreValid = true;
    tap(at(PLAYER, 1));
    tap(at(BOARD, 9));
    EXPECT_EQ(hands.back().first, cardsIn({5, 6, 7, 8, 9}));
}

// The second touch begins while the mode is still None, so onTouchBegan returns false, yet its end
// must place the card once the mode is back to the player. A tap that quickly follows another is
// not lost this way.
TEST_F(TableInput, APlacingTapMayBeginWhileTheSelectedCardStillRises) {
    const engine::Handle<engine::Touch> selecting = engine::autoreleased<engine::Touch>(0, at(PLAYER, 0));
    table->onTouchBegan(selecting);
    game.wait(0.1);
    // 0.05 later the card is already selected but has not finished rising, which is the short span
    // this test needs.
    table->onTouchEnded(selecting);
    game.wait(0.05);
    ASSERT_EQ(table->getSelectedCard(), card(PLAYER, 0));
    ASSERT_EQ(table->getCurrentMode(), Source::None) << "the card rises";

    Card* chosen = card(PLAYER, 0);
    const engine::Handle<engine::Touch> placing = engine::autoreleased<engine::Touch>(0, at(BOARD, 5));
    EXPECT_FALSE(table->onTouchBegan(placing));
    game.wait(0.25);
    ASSERT_EQ(table->getCurrentMode(), PLAYER);
    table->onTouchEnded(placing);
    settle();
    EXPECT_EQ(card(BOARD, 5), chosen);
    EXPECT_EQ(table->getSelectedCard(), nullptr);
    EXPECT_EQ(codes.back(), 5);
}

TEST_F(TableInput, ATapThatBeginsBesideACardGivesInputBack) {
    table->setCurrentMode(OPPONENT);
    table->setCurrentMode(PLAYER);
    // The touch starts 45 to the left of the slot's point, where it misses the card, and ends 38
    // to the left, where it hits. The end decides, so the card gets selected although the
    // beginning was turned down.
    engine::Touch touch(0, at(PLAYER, 0) - Vec2(45, 0));
    EXPECT_FALSE(table->onTouchBegan(&touch));
    touch.moveTo(at(PLAYER, 0) - Vec2(38, 0));
    table->onTouchEnded(&touch);
    settle();
    EXPECT_EQ(table->getSelectedCard(), card(PLAYER, 0));
    EXPECT_EQ(table->getCurrentMode(), PLAYER);

    drag(at(PLAYER, 3), at(BOARD, 0));
    EXPECT_EQ(table->getSelectedCard(), nullptr) << "dragging another card ends the selection";
    EXPECT_EQ(table->getCurrentMode(), PLAYER);
}

TEST_F(TableInput, ATapOnASlotThatIsBeingDealtKeepsTheDealGoing) {
    table->pass(nullptr);
    settle();
    table->fillHand(PLAYER, 0, counted());
    // The whole tap takes 0.5 and falls into the running deal; the completion must still arrive,
    // and just once.
    tap(at(PLAYER, 3));
    settle();
    EXPECT_EQ(completions, 1);
}

// While the swap is on, the bonus card is tried by drag, by two taps, and by a tap 48 above its
// slot, and the centre card stays where it is each time. The ordinary card then changes places
// with it, is locked in the cell, and leaves the turn with the player.
TEST_F(TableInput, SwapTradesOneHandCardButNeverTheBonusCard) {
    table->dealBonusCard(PLAYER, nullptr);
    settle();
    Card* centre = card(BOARD, 12);
    Card* held = card(PLAYER, 0);
    table->enableSwapMode(PLAYER);
    drag(at(PLAYER, CardManager::BONUS_SLOT), at(BOARD, 12));
    tap(at(PLAYER, CardManager::BONUS_SLOT));
    tap(at(BOARD, 12));
    tap(at(PLAYER, CardManager::BONUS_SLOT) + Vec2(0, 48));
    EXPECT_EQ(card(BOARD, 12), centre);

    drag(at(PLAYER, 0), at(BOARD, 12));
    EXPECT_EQ(card(PLAYER, 0), centre);
    EXPECT_EQ(card(BOARD, 12), held);
    EXPECT_TRUE(held->getLocked());
    EXPECT_EQ(table->getEffectsMode(), 0);
    EXPECT_EQ(table->getCurrentMode(), PLAYER);
}

// Without rob mode the opponent's card does not move. Once robbed, it has left an empty slot that
// does not take the player's own card either. So when the card is dropped beside the board it goes
// back to cell 2, its last cell, and the count stays at 1.
TEST_F(TableInput, ARobbedCardWithNoSlotToReturnToStillCountsAsPlaced) {
    drag(at(OPPONENT, 0), at(BOARD, 1));
    EXPECT_EQ(card(BOARD, 1), nullptr);

    table->enableRobMode(PLAYER);
    drag(at(OPPONENT, 0), at(BOARD, 1));
    drag(at(PLAYER, 0), at(OPPONENT, 0));
    EXPECT_EQ(card(OPPONENT, 0), nullptr);
    drag(at(BOARD, 1), at(BOARD, 2));
    drag(at(BOARD, 2), FELT);
    EXPECT_NE(card(BOARD, 2), nullptr);
    EXPECT_EQ(table->getCardsPlaced(), 1);
}

TEST_F(TableInput, APassLowersTheCardThatWasSelectedForRobbing) {
    table->enableRobMode(PLAYER);
    tap(at(OPPONENT, 1));
    ASSERT_EQ(table->getSelectedCard(), card(OPPONENT, 1));

    table->pass(PLAYER, counted());
    settle();
    // The pass ends the selection and the card sinks back to the exact point of its slot, although
    // it belongs to the other side.
    EXPECT_EQ(table->getSelectedCard(), nullptr);
    EXPECT_LT(card(OPPONENT, 1)->getPosition().distance(at(OPPONENT, 1)), 0.01f);
    EXPECT_EQ(completions, 1);
}

// Together with the centre block, these cells leave 0, 9, 14, 19 and 24 open. The player's cards
// in 0 and 24 close the diagonal as the main line and complete the top row, left column and bottom
// row with it. The right column still lacks 9, 14 and 19 and must not show up.
TEST_F(TableInput, BorderLinesFollowTheMainLine) {
    dealTo({1, 2, 3, 4, 5, 10, 15, 20, 21, 22, 23});
    // Accepts just the full batch of four lines with five cards each, 20 in all; cards shared by
    // two lines count twice.
    table->configureBatchHandValidationCallback([](Cards* queue) { return queue->size() == 20; });
    drag(at(PLAYER, 0), at(BOARD, 0));
    drag(at(PLAYER, 1), at(BOARD, 24));
    EXPECT_EQ(hands.back().first.size(), 20U);

    hands.clear();
    // Four calls hand out the lines one by one, the main line first; the fifth finds nothing left
    // and reports an empty hand.
    for (int count = 0; count < 5; ++count) {
        table->getNextHand();
    }
    const decltype(hands) expected = {{cardsIn({0, 6, 12, 18, 24}), false},
                                      {cardsIn({0, 1, 2, 3, 4}), true},
                                      {cardsIn({0, 5, 10, 15, 20}), true},
                                      {cardsIn({20, 21, 22, 23, 24}), true},
                                      {{}, false}};
    EXPECT_EQ(hands, expected);
}

TEST_F(TableInput, NoRunOfCarelessTouchesLosesACardOrTheTurn) {
    // The seed is fixed and the engine's numbers are set by the standard, so a failing run can be
    // repeated. A plain remainder is used below because the library's distributions may give other
    // numbers on another platform.
    std::mt19937 chance(7);
    const auto below = [&](int limit) { return static_cast<int>(chance() % limit); };
    const auto somewhere = [&] {
        // One draw to a statement: compilers differ in the order in which they evaluate arguments.
        Vec2 slip;
        slip.y = below(121) - 60;
        slip.x = below(101) - 50;
        // Repeated entries set the odds: two in five for the player's hand, one in five for the
        // opponent's, two in five for the board.
        const Source source = std::array{PLAYER, PLAYER, OPPONENT, BOARD, BOARD}[below(5)];
        return at(source, below(source == BOARD ? CardManager::CELL_COUNT : CardManager::SLOT_COUNT)) + slip;
    };
    // Dealt cards are locked, so the unlocked ones on the board are those placed this turn, and
    // their number has to equal getCardsPlaced.
    const auto unlockedCards = [this] {
        return std::ranges::count_if(table->getBoardContents(),
                                     [](Card* lying) { return lying && !lying->getLocked(); });
    };

    for (int turn = 0; turn < 40; ++turn) {
        table->setCurrentMode(PLAYER);
        table->startRound(nullptr);
        table->fillHand(PLAYER, 0, nullptr);
        table->fillHand(OPPONENT, 1, nullptr);
        table->dealBonusCard(PLAYER, nullptr);
        game.wait(2);
        // Turns go round in threes: turn 0 is plain, turn 1 robs, turn 2 swaps, turn 3 is plain
        // again.
        if (turn % 3 == 1) {
            table->enableRobMode(PLAYER);
        } else if (turn % 3 == 2) {
            table->enableSwapMode(PLAYER);
        }
        // Stops at two placed cards, since the second takes the turn from the player and the mode
        // check would then fail. A turn may also run out of touches with fewer cards placed.
        for (int touch = 0; touch < 40 && table->getCardsPlaced() < 2; ++touch) {
            ASSERT_EQ(table->getCurrentMode(), PLAYER) << "turn " << turn << ", touch " << touch;
            const bool tapping = below(2) != 0;
            const Vec2 target = somewhere();
            tapping ? tap(target) : drag(somewhere(), target);
            game.wait(0.8);
            ASSERT_EQ(table->getCardsPlaced(), unlockedCards()) << "turn " << turn << ", touch " << touch;
        }
        table->pass(PLAYER, nullptr);
        table->endRound();
        game.wait(2);
    }
}

} // namespace
