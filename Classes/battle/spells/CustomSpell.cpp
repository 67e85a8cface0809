/*
 * Holds a list of numbers that is read either as modifiers or as cumulative thresholds for drawing
 * a poker hand.
 */
#include "battle/spells/CustomSpell.h"

#include "shell/util/Utils.h"

#include <algorithm>
#include <map>

CustomSpell::CustomSpell(SpellIdentity identity, CustomSpellBehavior behavior, std::vector<float> data,
                         bool multiplicative)
    : Spell(std::move(identity)), m_customBehavior(behavior), m_data(std::move(data)),
      m_multiplicative(multiplicative) {}

std::unique_ptr<Spell> CustomSpell::clone() const {
    return std::make_unique<CustomSpell>(*this);
}

float CustomSpell::getModifier(int index) const {
    if (m_data.empty()) {
        return 0.0f;
    }
    if (m_multiplicative) {
        return m_data.front() * static_cast<float>(index);
    }
    // An index past either end takes the nearest entry: with three entries, 7 reads the third and
    // -1 the first.
    return m_data[std::clamp(index, 0, static_cast<int>(m_data.size()) - 1)];
}

PokerHand CustomSpell::getPokerHandFromDistribution() const {
    return getPokerHandForRoll(Utils::randomReal(0.0f, 1.0f));
}

PokerHand CustomSpell::getPokerHandForRoll(float roll) const {
    std::map<float, PokerHand> handBelow;
    for (std::size_t index = 0; index < std::min(m_data.size(), POKER_HAND_KEYS.size()); ++index) {
        handBelow[m_data[index]] = static_cast<PokerHand>(index);
    }
    if (handBelow.empty()) {
        return PokerHand::NoPair;
    }
    const auto found = handBelow.upper_bound(roll);
    return found == handBelow.end() ? handBelow.rbegin()->second : found->second;
}
