/*
 * Prints a card as its face, its source and its index, enclosed in braces.
 */
#include "battle/ai/AICard.h"

#include "battle/table/CardUtils.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const AICard& card) {
    return out << "{" << CardUtils::toString(card.card.suit, card.card.value) << "~" << card.source << "@" << card.index
               << "}";
}
