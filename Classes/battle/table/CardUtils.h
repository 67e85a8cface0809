#pragma once

#include "battle/table/PokerCard.h"

#include <span>
#include <string>
#include <vector>

class Card;

namespace CardUtils {

std::string toString(CardSuit suit, CardValue value);
std::string toString(CardValue value);
/// The Unicode sign of one of the four suits, else nothing.
std::string suitSign(CardSuit suit);
std::string resolveFrameName(CardSuit suit, CardValue value);

/// What card sprites show now. An empty slot reads as no card.
PokerCard faceOf(const Card* card);
std::vector<PokerCard> facesOf(std::span<Card* const> cards);

} // namespace CardUtils
