/*
 * Turns card faces into debug text and sprite frame names, and reads the faces back from card
 * sprites.
 */
#include "battle/table/CardUtils.h"

#include "battle/table/Card.h"

#include <algorithm>

namespace CardUtils {

// The ace of spades gives "[♠_A]". A joker is tested first, since its suit may be anything.
std::string toString(CardSuit suit, CardValue value) {
    if (value == CardValue::Joker) {
        return "[JKR]";
    }
    return suit == CardSuit::Any ? "[___]" : "[" + suitSign(suit) + toString(value) + "]";
}

// Each form is two characters wide. A value without a name falls back to its number, so 20 gives
// "_20".
std::string toString(CardValue value) {
    constexpr NameTable<15> FORMS = {"JKR", "_A", "_2", "_3", "_4", "_5", "_6", "_7",
                                     "_8",  "_9", "10", "_J", "_Q", "_K", "__"};
    const std::string_view form = nameForValue(FORMS, value);
    return form.empty() ? "_" + std::to_string(static_cast<int>(value)) : std::string(form);
}

std::string suitSign(CardSuit suit) {
    constexpr NameTable<PokerCard::SUIT_COUNT> SIGNS = {"♣", "♦", "♥", "♠"};
    return std::string(nameForValue(SIGNS, suit));
}

// Built from the enum numbers, so their order must match the image names: the queen of hearts is
// "card_2_12.png".
std::string resolveFrameName(CardSuit suit, CardValue value) {
    if (suit == CardSuit::Any || value == CardValue::Joker) {
        return "card_joker.png";
    }
    return "card_" + std::to_string(static_cast<int>(suit)) + "_" + std::to_string(static_cast<int>(value)) + ".png";
}

PokerCard faceOf(const Card* card) {
    return card ? card->getPokerCard() : PokerCard();
}

std::vector<PokerCard> facesOf(std::span<Card* const> cards) {
    std::vector<PokerCard> faces(cards.size());
    std::ranges::transform(cards, faces.begin(), faceOf);
    return faces;
}

} // namespace CardUtils
