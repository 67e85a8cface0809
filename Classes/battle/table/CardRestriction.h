#pragma once

#include "battle/table/PokerCard.h"

#include <set>

/// The suits and values that a deal passes over.
struct CardRestriction {
    std::set<CardSuit> suits;
    std::set<CardValue> values;

    bool contains(CardSuit suit, CardValue value) const { return suits.contains(suit) || values.contains(value); }
};
