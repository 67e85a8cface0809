#pragma once

#include "battle/ai/AICard.h"

class Card;

/// The orders of a rearranging spell. Empty slots go last.
struct CardSorterBase {
    bool bySuit = false;
    bool byValue = false;

    /// With both flags or neither: by suit, then by value.
    bool compare(CardSuit firstSuit, CardValue firstValue, CardSuit secondSuit, CardValue secondValue) const;
};

struct PokerCardSorter : CardSorterBase {
    bool operator()(const PokerCard& first, const PokerCard& second) const;
};

struct AICardSorter : CardSorterBase {
    bool operator()(const AICard& first, const AICard& second) const;
};

struct CardSorter : CardSorterBase {
    bool operator()(const Card* first, const Card* second) const;
};
