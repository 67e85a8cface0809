/*
 * Ranks the poker hands and ties each to its text key, with the enum's numbers serving both as
 * strength and as index into the keys.
 */
#pragma once

#include "data/content/NameTable.h"

#include <string>

/// Weakest first.
enum class PokerHand {
    NoPair,
    OnePair,
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush,
    FiveOfAKind,
};

inline constexpr std::size_t POKER_HAND_SIZE = 5;

// Must keep the order of the enum: FullHouse is 6 and finds "fullHouse" at index 6. A hand added
// in the middle shifts all those after it.
inline constexpr NameTable<11> POKER_HAND_KEYS = {"noPair",        "onePair",    "twoPair",    "threeOfAKind",
                                                  "straight",      "flush",      "fullHouse",  "fourOfAKind",
                                                  "straightFlush", "royalFlush", "fiveOfAKind"};

/// Every hand that deals damage, weakest first.
inline constexpr std::array<PokerHand, 10> SCORING_HANDS = {
    PokerHand::OnePair,    PokerHand::TwoPair,    PokerHand::ThreeOfAKind, PokerHand::Straight,
    PokerHand::Flush,      PokerHand::FullHouse,  PokerHand::FourOfAKind,  PokerHand::StraightFlush,
    PokerHand::RoyalFlush, PokerHand::FiveOfAKind};

/// The hand's name in content and save files.
inline std::string pokerHandKey(PokerHand hand) {
    return std::string(nameForValue(POKER_HAND_KEYS, hand));
}
