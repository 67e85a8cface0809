#pragma once

#include "battle/spells/CardSorter.h"
#include "battle/spells/Spell.h"

#include <vector>

/// Sorts the cards in the board cells `src`. Jokers stay where they are unless they are included.
class RearrangementSpell : public Spell {
public:
    RearrangementSpell() = default;
    RearrangementSpell(SpellIdentity identity, std::vector<int> src, bool sortSuit, bool sortValue, bool includeJoker);

    std::unique_ptr<Spell> clone() const override;
    const std::vector<int>& getSrc() const { return m_src; }

    void rearrange(std::vector<PokerCard>& cards) const;
    /// Gives the card ids in their new order and leaves the sprites as they are.
    std::vector<int> rearrange(const std::vector<Card*>& cards) const;
    void rearrange(AIBoard& board) const;

private:
    void resetClone() override { initializeForBattle(); }

    std::vector<int> m_src;
    CardSorterBase m_order;
    bool m_includeJoker = false;
};
