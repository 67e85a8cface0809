#pragma once

#include "battle/ai/AICardData.h"
#include "battle/ai/AIScenario.h"
#include "battle/ai/DamageReadout.h"

/// One play that the opponent could make.
struct AIResult {
    PokerLine line = PokerLine::None;
    PokerHand hand = PokerHand::NoPair;
    /// A hand card, and that card at the line's first or second end.
    AICardData firstPlacement;
    AICardData secondPlacement;
    DamageReadout readout;
    /// False when the two cards are played the other way round.
    bool inOrder = true;
    int spellSlot = AI_NO_SPELL;
    /// For a swap spell: (board card, hand card), then (hand card, board card).
    std::array<AICardData, 2> swapData;
    bool completesBorder = false;
    GaugeData gauge;
    /// The spell was chosen by a rule of its own, and no cards with it.
    bool directChoice = false;

    void clear() { *this = AIResult(); }
};
