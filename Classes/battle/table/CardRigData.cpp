/*
 * Stacks a deck by swapping the wanted cards into their places, so no card is lost or doubled.
 */
#include "battle/table/CardRigData.h"

#include "battle/table/Card.h"

#include <algorithm>

bool CardRigData::validate(const CardRigData& entry, const Card* card) {
    const bool anySuit = entry.suit == CardSuit::Any;
    const bool anyValue = entry.value == CardValue::None;
    if (!card || (anySuit && anyValue)) {
        return false;
    }
    const PokerCard& face = card->getPokerCard();
    return (anySuit || face.suit == entry.suit) && (anyValue || face.value == entry.value);
}

void CardRigData::rigIt(const std::vector<CardRigData>& entries, std::vector<Card*>& deck) {
    auto from = deck.begin();
    for (const CardRigData& entry : entries) {
        if (entry.position < 0 || entry.position >= std::ssize(deck)) {
            continue;
        }
        const auto place = deck.begin() + entry.position;
        // The search starts behind the last place filled, which keeps earlier entries intact. If A
        // B C needs C at 0, it becomes C B A. Without a match the card there stays.
        const auto match = std::find_if(from, deck.end(), [&](const Card* card) { return validate(entry, card); });
        if (match != deck.end()) {
            std::iter_swap(place, match);
        }
        from = place + 1;
    }
}
