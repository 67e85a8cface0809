/*
 * Empties the table copy, and numbers its cards again so that each index matches the card's place
 * in its container.
 */
#include "battle/ai/AIScenario.h"

namespace {

void renumber(std::span<AICard> cards, Source source) {
    int index = 0;
    for (AICard& card : cards) {
        card.source = source;
        card.index = index++;
    }
}

} // namespace

// Both sources stay as set, because reorderIndices still stamps the hands with them.
void AIScenario::clear() {
    activeHand.clear();
    otherHand.clear();
    board.fill({});
    spellSlot = AI_NO_SPELL;
    valid = true;
    activeGauge.reset();
    otherGauge.reset();
}

void AIScenario::reorderIndices() {
    renumber(board, Source::Board);
    renumber(activeHand, activeSource);
    renumber(otherHand, otherSource);
}
