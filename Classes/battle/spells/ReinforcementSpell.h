#pragma once

#include "battle/ai/AICard.h"
#include "battle/spells/BuffSpell.h"

class Card;

/// Changes the damage dealt or taken, a shield or the wild-card gauge. Jokers never match its target.
class ReinforcementSpell : public BuffSpell {
public:
    using BuffSpell::BuffSpell;

    std::unique_ptr<Spell> clone() const override;

    /// The second forms also give the positions of the matching cards.
    float getModifier(std::span<const PokerCard> cards) const;
    float getModifier(std::span<const PokerCard> cards, std::vector<int>& indices) const;
    float getModifier(std::span<Card* const> cards) const;
    float getModifier(std::span<Card* const> cards, std::vector<int>& indices) const;
    float getModifier(std::span<const AICard> cards) const;
    float getModifier(std::span<const AICard> cards, std::vector<int>& indices) const;
    float getModifier(int index, bool unused = false) const;

private:
    template <class Cards>
    float modifierFor(Cards cards, std::vector<int>* indices) const;
};
