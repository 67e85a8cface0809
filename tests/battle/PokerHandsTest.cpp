/*
 * Compares the game's hand evaluation with a slow one built from simple counting. plainHand()
 * ranks five cards without jokers, and bestHand() puts every card in the place of each joker and
 * keeps the best result. The two evaluations must agree over the whole deck with two jokers, then
 * over a small pool with repeated cards. Taking the larger PokerHand relies on the enum running
 * from weak to strong.
 */
#include "battle/table/CardUtils.h"
#include "battle/table/PokerHandsLogic.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Ids = std::array<int, POKER_HAND_SIZE>;

/// Five cards without jokers, reckoned the schoolbook way.
PokerHand plainHand(const Ids& ids) {
    // Counts by rank: 0 is the ace, 12 the king, and 13 the ace again, above the king.
    int held[14] = {};
    int equalPairs = 0;
    bool flush = true;
    for (const int id : ids) {
        // Adds the number of equal ranks seen before this card, which counts the equal pairs: four
        // of a kind gives 0 + 1 + 2 + 3 = 6, a full house 3 + 1 = 4.
        equalPairs += held[(id - 1) % 13]++;
        flush = flush && (id - 1) / 13 == (ids[0] - 1) / 13;
    }
    // The ace stands at both ends.
    held[13] = held[0];
    int run = 0;
    // 0 can stand for no straight, since the lowest one, ace to five, tops out at rank 4.
    int straightTop = 0;
    for (int rank = 0; rank < 14; ++rank) {
        run = held[rank] > 0 ? run + 1 : 0;
        straightTop = run == 5 ? rank : straightTop;
    }

    if (flush && straightTop > 0) {
        return straightTop == 13 ? PokerHand::RoyalFlush : PokerHand::StraightFlush;
    }
    using enum PokerHand;
    // Indexed by the number of equal pairs. Five cards cannot give 5, 7, 8 or 9, so those places
    // are fillers.
    constexpr PokerHand byEqualPairs[] = {NoPair,      OnePair, TwoPair, ThreeOfAKind, FullHouse,  NoPair,
                                          FourOfAKind, NoPair,  NoPair,  NoPair,       FiveOfAKind};
    return std::max(byEqualPairs[equalPairs], flush ? Flush : straightTop > 0 ? Straight : NoPair);
}

/// Tries every card in the place of each joker.
PokerHand bestHand(Ids ids, int lowest = 1) {
    const auto joker = std::ranges::find(ids, PokerCard::JOKER_ID);
    if (joker == ids.end()) {
        return plainHand(ids);
    }
    PokerHand best = PokerHand::NoPair;
    // The next joker starts at this one's card, as their order does not matter: two jokers take
    // 1378 tries instead of 2704.
    for (*joker = lowest; *joker <= 52; ++*joker) {
        best = std::max(best, bestHand(ids, *joker));
    }
    return best;
}

PokerHand evaluate(const Ids& ids) {
    std::array<PokerCard, POKER_HAND_SIZE> cards;
    std::ranges::transform(ids, cards.begin(), [](int id) { return PokerCard(id); });
    return PokerHandsLogic::getPokerHand(cards);
}

/// Fills the hand from `place` on with every choice of the deck's later cards, of which the last two are the jokers.
void checkEveryHand(Ids& ids, std::size_t place, int firstCard, int& checked) {
    if (place == POKER_HAND_SIZE) {
        ++checked;
        ASSERT_EQ(evaluate(ids), bestHand(ids)) << testing::PrintToString(ids);
        return;
    }
    for (int card = firstCard; card <= 54; ++card) {
        ids[place] = card <= 52 ? card : PokerCard::JOKER_ID;
        checkEveryHand(ids, place + 1, card + 1, checked);
        // ASSERT leaves only the innermost call, so each level has to stop by itself.
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

TEST(PokerHands, AgreeWithBruteForceOverEveryFiveCardsOfTheDeck) {
    Ids ids{};
    int checked = 0;
    checkEveryHand(ids, 0, 1, checked);
    // 54 cards taken five at a time; a smaller count would mean that hands were skipped.
    EXPECT_EQ(checked, 3162510);
}

TEST(PokerHands, AgreeWithBruteForceOnTheCopiesAndExtraJokersThatMagicMakes) {
    const int pool[] = {0, 1, 2, 5, 6, 10, 13, 14, 18, 26};
    for (int choice = 0; choice < 100000; ++choice) {
        Ids ids{};
        int digits = choice;
        for (int& id : ids) {
            id = pool[digits % 10];
            digits /= 10;
        }
        // The five digits of the choice pick from the pool. Keeping only the sorted picks tests
        // each mixture once.
        if (std::ranges::is_sorted(ids)) {
            ASSERT_EQ(evaluate(ids), bestHand(ids)) << testing::PrintToString(ids);
        }
    }
}

TEST(PokerHands, NeedFiveCards) {
    // Three aces score nothing while two cards are missing, and neither do two jokers alone.
    EXPECT_EQ(evaluate({1, 14, 27, PokerCard::NO_ID, PokerCard::NO_ID}), PokerHand::NoPair);
    EXPECT_EQ(PokerHandsLogic::getPokerHand(std::vector{PokerCard(0), PokerCard(0)}), PokerHand::NoPair);
}

TEST(PokerCards, AreNumberedBySuitAndValue) {
    // Suits follow each other in blocks of 13, so 3 * 13 + 13 is the king of spades.
    EXPECT_EQ(PokerCard(52), PokerCard(CardSuit::Spades, CardValue::King));
    EXPECT_EQ(PokerCard(14), PokerCard(CardSuit::Diamonds, CardValue::Ace));
    EXPECT_EQ(PokerCard(0), PokerCard(CardSuit::Clubs, CardValue::Joker));
    EXPECT_EQ(PokerCard(-1), PokerCard());
    EXPECT_EQ(CardUtils::resolveFrameName(CardSuit::Hearts, CardValue::Queen), "card_2_12.png");
    EXPECT_EQ(CardUtils::toString(CardSuit::Hearts, CardValue::Queen), "[♥_Q]");
}

} // namespace
