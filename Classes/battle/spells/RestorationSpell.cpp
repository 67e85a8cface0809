/*
 * Works out how much a healing spell gives from the matching cards and logs each calculation to
 * standard output. Sprites are first turned into faces, so both card overloads share one count.
 */
#include "battle/spells/RestorationSpell.h"

#include "battle/table/CardUtils.h"

#include <algorithm>
#include <iostream>

std::unique_ptr<Spell> RestorationSpell::clone() const {
    return std::make_unique<RestorationSpell>(*this);
}

// There is no joker test as in ReinforcementSpell, so a joker counts whenever its suit or value
// equals the target.
float RestorationSpell::getModifier(std::span<const PokerCard> cards) const {
    const auto matched =
        static_cast<int>(std::ranges::count_if(cards, [this](const PokerCard& card) { return matches(card); }));
    const float modifier = modifierForMatches(matched);
    if (isFlat()) {
        std::cout << "getModifier(): (flat) matched:" << matched << ", per:" << getBuffPerType().front();
    } else {
        // With no match this prints index -1, but the table is not read and the modifier is 0.
        std::cout << "getModifier(): (varies) matched:" << matched << ", use index:" << matched - 1;
    }
    std::cout << ", adjusted: " << modifier << '\n';
    return modifier;
}

float RestorationSpell::getModifier(std::span<Card* const> cards) const {
    // The temporary list of faces lives until the inner call returns, so the span into it stays
    // valid.
    return getModifier(CardUtils::facesOf(cards));
}

float RestorationSpell::getModifier(int index) const {
    const float modifier = modifierAt(index);
    std::cout << "getModifier(" << index;
    if (isFlat()) {
        std::cout << "): (flat) per: " << getBuffPerType().front() << ", adjusted: " << modifier << '\n';
    } else {
        std::cout << "): (varies) adjusted: " << modifier << '\n';
    }
    return modifier;
}

void RestorationSpell::getIndices(std::span<Card* const> cards, std::vector<int>& indices) const {
    // Cleared first, so the caller can reuse one vector.
    indices.clear();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        if (matches(CardUtils::faceOf(cards[index]))) {
            indices.push_back(static_cast<int>(index));
        }
    }
}
