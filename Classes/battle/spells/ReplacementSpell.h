#pragma once

#include "battle/ai/AICard.h"
#include "battle/spells/Spell.h"

#include <vector>

/// Turns the cards in the board cells `src` into the cards with the ids `dst`.
class ReplacementSpell : public Spell {
public:
    ReplacementSpell() = default;
    ReplacementSpell(SpellIdentity identity, std::vector<int> src, std::vector<int> dst);

    std::unique_ptr<Spell> clone() const override;
    const std::vector<int>& getSrc() const { return m_src; }
    const std::vector<int>& getDst() const { return m_dst; }

    /// Casts it on the opponent's picture of the board. True when a cell changed.
    bool replace(AIBoard& board) const;

private:
    void resetClone() override { initializeForBattle(); }

    std::vector<int> m_src = {0};
    std::vector<int> m_dst = {0};
};
