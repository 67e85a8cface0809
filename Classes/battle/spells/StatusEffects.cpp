/*
 * Holds the parts of the status effects that need more than a getter: the printing of their
 * parameters and the suit bonus, which turns the longest suit in a hand into a damage multiplier.
 */
#include "battle/spells/StatusEffects.h"

#include "battle/table/CardUtils.h"

#include <algorithm>
#include <iostream>

void AbsorbEffect::printParameters(std::ostream& out) const {
    out << ", absorption: " << m_absorption;
}

void BurnEffect::printParameters(std::ostream& out) const {
    out << ", damageAmp: " << m_amplification << ", burnDamage: " << m_burn;
}

void PoisonEffect::printParameters(std::ostream& out) const {
    out << ", percent damage: " << m_poison;
}

SuitBonusEffect::SuitBonusEffect(const std::string& suitName, const engine::ValueVector& multipliers)
    : m_suit(valueForName(CARD_SUIT_NAMES, suitName, CardSuit::Any)) {
    // An unreadable suit is only reported. The effect stays usable, since the multiplier does not
    // depend on it.
    if (m_suit == CardSuit::Any) {
        std::cerr << "ERROR >> Failed to parse card suit from name=" << suitName << '\n';
    }
    for (std::size_t index = 0; index < m_multipliers.size(); ++index) {
        // Entries missing from the list become 1, which leaves a multiplied value unchanged.
        m_multipliers[index] = index < multipliers.size() ? multipliers[index].asFloat() : 1.0f;
    }
}

float SuitBonusEffect::getMultiplier(std::span<const PokerCard> cards) const {
    std::size_t longest = 0;
    for (const CardSuit suit : {CardSuit::Clubs, CardSuit::Diamonds, CardSuit::Hearts, CardSuit::Spades}) {
        // A joker counts for each suit. Three hearts, a club and a joker make four hearts and two
        // clubs, so the fourth multiplier applies.
        const auto fits = [suit](const PokerCard& card) { return card.isJoker() || card.suit == suit; };
        longest = std::max<std::size_t>(longest, std::ranges::count_if(cards, fits));
    }
    // No cards, or a suit longer than the table, gives 0 and not the neutral 1.
    return longest >= 1 && longest <= m_multipliers.size() ? m_multipliers[longest - 1] : 0.0f;
}

float SuitBonusEffect::getMultiplier(std::span<Card* const> cards) const {
    return getMultiplier(CardUtils::facesOf(cards));
}

void SuitBonusEffect::printParameters(std::ostream& out) const {
    out << ", suit:" << CardUtils::suitSign(m_suit) << ", multipliers:[ ";
    for (const float multiplier : m_multipliers) {
        out << multiplier << " ";
    }
    out << "]";
}
