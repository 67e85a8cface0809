#include "battle/table/CardUtils.h"
#include "battle/table/PokerHandsLogic.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Ids = std::array<int, POKER_HAND_SIZE>;

/// Five cards without jokers, reckoned the schoolbook way.
PokerHand plainHand(const Ids& ids) {
    std::array<int, 5> ranks{};
    int equalPairs = 0;
    bool flush = true;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        ranks[index] = (ids[index] - 1) % 13 + 1;
        flush = flush && (ids[index] - 1) / 13 == (ids[0] - 1) / 13;
        equalPairs += static_cast<int>(std::count(ranks.begin(), ranks.begin() + index, ranks[index]));
    }
    std::ranges::sort(ranks);
    const bool tenToAce = ranks == std::array{1, 10, 11, 12, 13};
    const bool straight = equalPairs == 0 && (tenToAce || ranks[4] - ranks[0] == 4);
    const std::pair<bool, PokerHand> strongestFirst[] = {{equalPairs == 10, PokerHand::FiveOfAKind},
                                                         {flush && tenToAce, PokerHand::RoyalFlush},
                                                         {flush && straight, PokerHand::StraightFlush},
                                                         {equalPairs == 6, PokerHand::FourOfAKind},
                                                         {equalPairs == 4, PokerHand::FullHouse},
                                                         {flush, PokerHand::Flush},
                                                         {straight, PokerHand::Straight},
                                                         {equalPairs == 3, PokerHand::ThreeOfAKind},
                                                         {equalPairs == 2, PokerHand::TwoPair},
                                                         {equalPairs == 1, PokerHand::OnePair},
                                                         {true, PokerHand::NoPair}};
    return std::ranges::find(strongestFirst, true, &std::pair<bool, PokerHand>::first)->second;
}

/// Tries every card in the place of each joker.
PokerHand bestHand(Ids ids, int lowest = 1) {
    const auto joker = std::ranges::find(ids, PokerCard::JOKER_ID);
    if (joker == ids.end()) {
        return plainHand(ids);
    }
    PokerHand best = PokerHand::NoPair;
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

TEST(PokerHands, AgreeWithBruteForceOverEveryFiveCardsOfTheDeck) {
    // The deck's last two cards are the jokers.
    std::array<bool, 54> chosen{true, true, true, true, true};
    int hands = 0;
    do {
        Ids ids{};
        // Turning the start moves each card through every place of the hand.
        std::size_t place = hands++;
        for (int card = 0; card < 54; ++card) {
            if (chosen[card]) {
                ids[place++ % ids.size()] = card < 52 ? card + 1 : PokerCard::JOKER_ID;
            }
        }
        ASSERT_EQ(evaluate(ids), bestHand(ids)) << testing::PrintToString(ids);
    } while (std::ranges::prev_permutation(chosen).found);
    EXPECT_EQ(hands, 3162510);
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
        if (std::ranges::is_sorted(ids)) {
            ASSERT_EQ(evaluate(ids), bestHand(ids)) << testing::PrintToString(ids);
        }
    }
}

TEST(PokerHands, NeedFiveCards) {
    EXPECT_EQ(evaluate({1, 14, 27, PokerCard::NO_ID, PokerCard::NO_ID}), PokerHand::NoPair);
    EXPECT_EQ(PokerHandsLogic::getPokerHand(std::vector{PokerCard(0), PokerCard(0)}), PokerHand::NoPair);
}

TEST(PokerCards, AreNumberedBySuitAndValue) {
    EXPECT_EQ(PokerCard(52), PokerCard(CardSuit::Spades, CardValue::King));
    EXPECT_EQ(PokerCard(14), PokerCard(CardSuit::Diamonds, CardValue::Ace));
    EXPECT_EQ(PokerCard(0), PokerCard(CardSuit::Clubs, CardValue::Joker));
    EXPECT_EQ(PokerCard(-1), PokerCard());
    EXPECT_EQ(CardUtils::resolveFrameName(CardSuit::Hearts, CardValue::Queen), "card_2_12.png");
    EXPECT_EQ(CardUtils::toString(CardSuit::Hearts, CardValue::Queen), "[♥_Q]");
}

} // namespace
