/*
 * Swaps cards pairwise between two places on the AI's picture of the table. The positions are
 * paired by index, and extra entries in the longer list are ignored.
 */
#include "battle/spells/ReciprocativeSpell.h"

#include <algorithm>

ReciprocativeSpell::ReciprocativeSpell(SpellIdentity identity, std::vector<int> src, SpellTarget destination,
                                       std::vector<int> dst)
    : Spell(std::move(identity)), m_src(std::move(src)), m_dst(std::move(dst)), m_dstTarget(destination) {}

std::unique_ptr<Spell> ReciprocativeSpell::clone() const {
    return std::make_unique<ReciprocativeSpell>(*this);
}

void ReciprocativeSpell::remap(Source /*caster*/, AIBoard& board, std::span<AICard> firstHand,
                               std::span<AICard> secondHand) const {
    const auto faceAt = [&](SpellTarget target, std::size_t position) -> PokerCard* {
        // The order must match the numbers of SpellTarget, since the target is used as the index.
        // A target beyond these three gives null.
        const std::span<AICard> places[] = {board, firstHand, secondHand};
        const auto place = static_cast<std::size_t>(target);
        return place < std::size(places) && position < places[place].size() ? &places[place][position].card : nullptr;
    };

    // All faces are read before any is written, since the two lists may name the same cells.
    std::vector<std::pair<PokerCard*, PokerCard>> toSource;
    // With source 0, 1 and destination 1, 0 in the same place, cards A, B become B, A. Swapping
    // directly pair by pair would swap them twice and change nothing.
    std::vector<std::pair<PokerCard*, PokerCard>> toDestination;
    for (std::size_t index = 0; index < std::min(m_src.size(), m_dst.size()); ++index) {
        PokerCard* source = faceAt(getSrcSpellTarget(), m_src[index]);
        PokerCard* destination = faceAt(m_dstTarget, m_dst[index]);
        // A pair with one end missing is dropped whole, so no card is overwritten without being
        // placed elsewhere.
        if (source && destination) {
            toSource.emplace_back(source, *destination);
            toDestination.emplace_back(destination, *source);
        }
    }
    for (const auto* moves : {&toSource, &toDestination}) {
        for (const auto& [slot, face] : *moves) {
            *slot = face;
        }
    }
}
