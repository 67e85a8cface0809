/*
 * Overwrites listed board cells with fixed cards, pairing cells and card ids by index up to the
 * shorter list.
 */
#include "battle/spells/ReplacementSpell.h"

#include <algorithm>

ReplacementSpell::ReplacementSpell(SpellIdentity identity, std::vector<int> src, std::vector<int> dst)
    : Spell(std::move(identity)), m_src(std::move(src)), m_dst(std::move(dst)) {}

std::unique_ptr<Spell> ReplacementSpell::clone() const {
    return std::make_unique<ReplacementSpell>(*this);
}

bool ReplacementSpell::replace(AIBoard& board) const {
    bool changed = false;
    for (std::size_t index = 0; index < std::min(m_src.size(), m_dst.size()); ++index) {
        const auto cell = static_cast<std::size_t>(m_src[index]);
        // Negative or too large positions are skipped, and a cell that already holds the card does
        // not count as a change.
        if (cell < board.size() && board[cell].card.id != m_dst[index]) {
            board[cell].card = PokerCard(m_dst[index]);
            changed = true;
        }
    }
    return changed;
}
