#pragma once

#include "battle/GaugeData.h"
#include "battle/ai/AICard.h"
#include "battle/ai/PokerLine.h"

#include <vector>

inline constexpr int AI_NO_SPELL = -1;

/// A copy of the table that the opponent can try things out on.
struct AIScenario {
    /// The side whose hand is played.
    Source activeSource = Source::None;
    Source otherSource = Source::None;
    AIBoard board;
    std::vector<AICard> activeHand;
    std::vector<AICard> otherHand;
    GaugeData activeGauge;
    GaugeData otherGauge;
    /// The slot of the spell that led here.
    int spellSlot = AI_NO_SPELL;
    bool valid = true;

    void clear();
    /// Tells every card where it lies, after cards were moved.
    void reorderIndices();
    const AICard& getValueAtPokerField(PokerLine line, int index) const { return board[cellsOf(line).center[index]]; }
    const AICard& getValueAtOpenPosition(int position) const { return board[OPEN_POSITIONS[position]]; }
};
