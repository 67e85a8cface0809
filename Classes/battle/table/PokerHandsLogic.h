#pragma once

#include "battle/table/PokerCard.h"
#include "battle/table/PokerHand.h"
#include "engine/core/Color.h"

#include <span>
#include <string>
#include <vector>

class Card;

/// The rules of poker with wild jokers, and how each hand looks and sounds.
class PokerHandsLogic {
public:
    using Cards = std::span<const PokerCard>;

    /// Jokers first, then two to king, aces last.
    struct SetSorter {
        bool operator()(const PokerCard& first, const PokerCard& second) const;
    };

    /// The best hand of the first five cards, in any order. Allocates nothing. Fewer than five cards,
    /// or an empty slot among them, make no hand.
    static PokerHand getPokerHand(Cards cards);
    static PokerHand getPokerHand(const std::vector<Card*>& cards);

    /// Each looks for its own pattern in five cards and does not ask whether they make something stronger.
    static bool isFiveOfAKind(Cards cards);
    static bool isRoyalFlush(Cards cards);
    static bool isStraightFlush(Cards cards);
    static bool isFourOfAKind(Cards cards);
    static bool isFullHouse(Cards cards);
    static bool isFlush(Cards cards);
    static bool isStraight(Cards cards);
    static bool isThreeOfAKind(Cards cards);
    static bool isTwoPair(Cards cards);
    static bool isOnePair(Cards cards);

    /// True when exactly `count` cards have the value or are jokers.
    static bool countForValue(Cards cards, CardValue value, int count);
    static bool countForValue(Cards cards, int start, CardValue value, int count);
    /// Ten to ace. As a card, a joker counts too.
    static bool isFaceCard(CardValue value);
    static bool isFaceCard(const PokerCard& card);

    static std::string getLocalizedStringKeyForHand(PokerHand hand);
    static engine::Color3B getColorForHand(PokerHand hand);
    static std::vector<engine::Color3B> getUniformColorsForHand(PokerHand hand);
    static std::vector<float> getUniformStepsForHand(PokerHand hand);
    /// Null for no hand.
    static const char* getAudioPath(PokerHand hand);
    static PokerHand resolvePokerHand(const char* name);
};
