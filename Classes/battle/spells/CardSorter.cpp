/*
 * Compares cards for sorting; the sorters for AI cards and sprites reduce both sides to their
 * faces and leave the decision to PokerCardSorter.
 */
#include "battle/spells/CardSorter.h"

#include "battle/table/CardUtils.h"

bool CardSorterBase::compare(CardSuit firstSuit, CardValue firstValue, CardSuit secondSuit,
                             CardValue secondValue) const {
    // With exactly one flag the other property is ignored, so two hearts tie when sorting by suit.
    if (bySuit != byValue) {
        return bySuit ? firstSuit < secondSuit : firstValue < secondValue;
    }
    return firstSuit != secondSuit ? firstSuit < secondSuit : firstValue < secondValue;
}

bool PokerCardSorter::operator()(const PokerCard& first, const PokerCard& second) const {
    if (!first.isValid() || !second.isValid()) {
        // Two empty slots compare false both ways and so tie, as a sort requires.
        return first.isValid();
    }
    return compare(first.suit, first.value, second.suit, second.value);
}

bool AICardSorter::operator()(const AICard& first, const AICard& second) const {
    return PokerCardSorter{*this}(first.card, second.card);
}

bool CardSorter::operator()(const Card* first, const Card* second) const {
    return PokerCardSorter{*this}(CardUtils::faceOf(first), CardUtils::faceOf(second));
}
