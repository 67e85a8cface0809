#pragma once

#include "battle/ai/AICard.h"
#include "battle/spells/Spell.h"

#include <span>
#include <vector>

/// Exchanges the cards at the positions `src` of one place with those at `dst` of another.
class ReciprocativeSpell : public Spell {
public:
    ReciprocativeSpell() = default;
    ReciprocativeSpell(SpellIdentity identity, std::vector<int> src, SpellTarget destination, std::vector<int> dst);

    std::unique_ptr<Spell> clone() const override;
    const std::vector<int>& getSrc() const { return m_src; }
    const std::vector<int>& getDst() const { return m_dst; }
    SpellTarget getDstSpellTarget() const { return m_dstTarget; }

    /// Casts it on the opponent's picture of the table: Player is the first hand and Opponent the second,
    /// whoever casts. Positions that the table does not have, such as the deck's, are left alone.
    void remap(Source caster, AIBoard& board, std::span<AICard> firstHand, std::span<AICard> secondHand) const;

private:
    void resetClone() override {}

    std::vector<int> m_src = {0};
    std::vector<int> m_dst;
    SpellTarget m_dstTarget = SpellTarget::None;
};
