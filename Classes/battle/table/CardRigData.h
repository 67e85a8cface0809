#pragma once

#include "battle/table/PokerCard.h"

#include <vector>

class Card;

/// One entry of a scripted deal: which card is to lie where in the deck.
struct CardRigData {
    CardSuit suit = CardSuit::Any;
    /// None stands for any value.
    CardValue value = CardValue::None;
    int position = 0;

    constexpr CardRigData() = default;
    constexpr CardRigData(CardSuit cardSuit, CardValue cardValue, int deckPosition)
        : suit(cardSuit), value(cardValue), position(deckPosition) {}
    constexpr CardRigData(CardValue cardValue, int deckPosition) : value(cardValue), position(deckPosition) {}
    constexpr CardRigData(CardSuit cardSuit, int deckPosition) : suit(cardSuit), position(deckPosition) {}

    /// An entry that names neither suit nor value matches nothing.
    static bool validate(const CardRigData& entry, const Card* card);
    /// Stacks the deck. The entries' positions must rise.
    static void rigIt(const std::vector<CardRigData>& entries, std::vector<Card*>& deck);
};
