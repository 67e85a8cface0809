/*
 * Sorts cards while those that may not move keep their places. The overloads for sprites and for
 * the AI board both extract the faces and run them through the first rearrange, so all three
 * follow one order.
 */
#include "battle/spells/RearrangementSpell.h"

#include "battle/table/CardUtils.h"

#include <algorithm>

RearrangementSpell::RearrangementSpell(SpellIdentity identity, std::vector<int> src, bool sortSuit, bool sortValue,
                                       bool includeJoker)
    : Spell(std::move(identity)), m_src(std::move(src)), m_order{sortSuit, sortValue}, m_includeJoker(includeJoker) {}

std::unique_ptr<Spell> RearrangementSpell::clone() const {
    return std::make_unique<RearrangementSpell>(*this);
}

void RearrangementSpell::rearrange(std::vector<PokerCard>& cards) const {
    const auto moves = [this](const PokerCard& card) { return m_includeJoker || !card.isJoker(); };
    std::vector<PokerCard> sorted;
    std::ranges::copy_if(cards, std::back_inserter(sorted), moves);
    // Stable, so that the preview, the cast and the opponent's forecast agree on cards that tie.
    std::ranges::stable_sort(sorted, PokerCardSorter{m_order});
    // Refills only the slots whose card was taken out, so the sorted list runs out exactly at the
    // last of them. Sorting 9, joker, 4 by value without jokers gives 4, joker, 9.
    auto next = sorted.begin();
    for (PokerCard& card : cards) {
        if (moves(card)) {
            card = *next++;
        }
    }
}

std::vector<int> RearrangementSpell::rearrange(const std::vector<Card*>& cards) const {
    std::vector<PokerCard> faces = CardUtils::facesOf(cards);
    rearrange(faces);
    std::vector<int> ids(faces.size());
    std::ranges::transform(faces, ids.begin(), &PokerCard::id);
    return ids;
}

void RearrangementSpell::rearrange(AIBoard& board) const {
    std::vector<std::size_t> cells;
    std::vector<PokerCard> faces;
    for (const std::size_t cell : m_src) {
        // A negative position becomes a huge unsigned number and is skipped here too.
        if (cell < board.size()) {
            cells.push_back(cell);
            faces.push_back(board[cell].card);
        }
    }
    rearrange(faces);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        // Cells are filled in the order of the source list: with cells 4 and 0, the card that
        // sorts first lands in cell 4.
        board[cells[index]].card = faces[index];
    }
}
