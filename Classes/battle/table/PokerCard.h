#pragma once

#include "data/content/NameTable.h"

/// Any is the suit of a joker, of no card, and the wildcard of rigged deals.
enum class CardSuit { Clubs, Diamonds, Hearts, Spades, Any };

enum class CardValue { Joker, Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, None };

inline constexpr NameTable<4> CARD_SUIT_NAMES = {"Clubs", "Diamonds", "Hearts", "Spades"};
inline constexpr NameTable<14> CARD_VALUE_NAMES = {"Joker", "Ace",   "Two",  "Three", "Four", "Five",  "Six",
                                                   "Seven", "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};

/// The face of a card. Ordinary cards have the ids 1 to 52, ace to king within each suit; the default is no card.
struct PokerCard {
    static constexpr int SUIT_COUNT = 4;
    static constexpr int CARDS_PER_SUIT = 13;
    static constexpr int JOKER_ID = 0;
    static constexpr int NO_ID = -1;

    CardSuit suit = CardSuit::Any;
    CardValue value = CardValue::None;
    int id = NO_ID;

    constexpr PokerCard() = default;
    constexpr PokerCard(CardSuit cardSuit, CardValue cardValue)
        : suit(cardSuit), value(cardValue), id(idFor(cardSuit, cardValue)) {}
    /// A joker made from its id has the suit Clubs.
    constexpr explicit PokerCard(int cardId) : id(cardId) {
        if (cardId >= 0) {
            suit = static_cast<CardSuit>((cardId - 1) / CARDS_PER_SUIT);
            value = static_cast<CardValue>((cardId - 1) % CARDS_PER_SUIT + 1);
        }
    }

    static constexpr int idFor(CardSuit suit, CardValue value) {
        if (value == CardValue::None) {
            return NO_ID;
        }
        if (value == CardValue::Joker || suit == CardSuit::Any) {
            return JOKER_ID;
        }
        return static_cast<int>(value) + CARDS_PER_SUIT * static_cast<int>(suit);
    }

    constexpr bool isValid() const { return id >= 0; }
    constexpr bool isJoker() const { return value == CardValue::Joker; }
    constexpr bool operator==(const PokerCard&) const = default;
};
