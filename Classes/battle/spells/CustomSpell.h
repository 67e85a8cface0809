#pragma once

#include "battle/spells/Spell.h"
#include "battle/table/PokerHand.h"

#include <vector>

/// A spell with a rule of its own. What its data means depends on the behaviour.
class CustomSpell : public Spell {
public:
    CustomSpell() = default;
    CustomSpell(SpellIdentity identity, CustomSpellBehavior behavior, std::vector<float> data, bool multiplicative);

    std::unique_ptr<Spell> clone() const override;
    CustomSpellBehavior getCustomSpellBehavior() const { return m_customBehavior; }
    const std::vector<float>& getData() const { return m_data; }
    bool getIsMultiplicative() const { return m_multiplicative; }

    /// Multiplicative: the first entry that many times. Otherwise the entry at that index, or the last one.
    float getModifier(int index) const;
    /// Reads the data as one cumulative threshold for each hand.
    PokerHand getPokerHandFromDistribution() const;
    PokerHand getPokerHandForRoll(float roll) const;

private:
    void resetClone() override {}

    CustomSpellBehavior m_customBehavior = CustomSpellBehavior::None;
    std::vector<float> m_data = {0.0f};
    bool m_multiplicative = true;
};
