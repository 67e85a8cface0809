#pragma once

#include "battle/spells/BuffSpell.h"

class Card;

/// Gives health back. Jokers can match its target.
class RestorationSpell : public BuffSpell {
public:
    using BuffSpell::BuffSpell;

    std::unique_ptr<Spell> clone() const override;

    float getModifier(std::span<const PokerCard> cards) const;
    float getModifier(std::span<Card* const> cards) const;
    float getModifier(int index) const;
    /// The positions of the matching cards.
    void getIndices(std::span<Card* const> cards, std::vector<int>& indices) const;
};
