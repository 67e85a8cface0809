/*
 * Counts the cards that match the spell's target and turns the count into a modifier. The
 * overloads for faces, sprites and AI cards all run through modifierFor, which reads each element
 * with the fitting faceOf.
 */
#include "battle/spells/ReinforcementSpell.h"

#include "battle/table/CardUtils.h"

namespace {

using CardUtils::faceOf;

// Lets modifierFor treat a plain face like the other card types; a new card type needs its own
// overload.
const PokerCard& faceOf(const PokerCard& card) {
    return card;
}

const PokerCard& faceOf(const AICard& card) {
    return card.card;
}

} // namespace

std::unique_ptr<Spell> ReinforcementSpell::clone() const {
    return std::make_unique<ReinforcementSpell>(*this);
}

// Defined in the source file, so other files can reach it only through the public overloads. The
// indices are optional, and old contents are cleared even when nothing matches.
template <class Cards>
float ReinforcementSpell::modifierFor(Cards cards, std::vector<int>* indices) const {
    if (indices) {
        indices->clear();
    }
    int matched = 0;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const PokerCard face = faceOf(cards[index]);
        // The joker test is needed because matches looks only at suit and value.
        if (!face.isJoker() && matches(face)) {
            ++matched;
            if (indices) {
                indices->push_back(static_cast<int>(index));
            }
        }
    }
    return modifierForMatches(matched);
}

float ReinforcementSpell::getModifier(std::span<const PokerCard> cards) const {
    return modifierFor(cards, nullptr);
}

float ReinforcementSpell::getModifier(std::span<const PokerCard> cards, std::vector<int>& indices) const {
    return modifierFor(cards, &indices);
}

float ReinforcementSpell::getModifier(std::span<Card* const> cards) const {
    return modifierFor(cards, nullptr);
}

float ReinforcementSpell::getModifier(std::span<Card* const> cards, std::vector<int>& indices) const {
    return modifierFor(cards, &indices);
}

float ReinforcementSpell::getModifier(std::span<const AICard> cards) const {
    return modifierFor(cards, nullptr);
}

float ReinforcementSpell::getModifier(std::span<const AICard> cards, std::vector<int>& indices) const {
    return modifierFor(cards, &indices);
}

float ReinforcementSpell::getModifier(int index, bool /*unused*/) const {
    // Takes a table index, not a number of matches: 0 is the first entry, but for a flat spell it
    // gives 0.
    return modifierAt(index);
}
