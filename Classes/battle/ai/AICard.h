#pragma once

#include "battle/table/PokerCard.h"
#include "battle/table/Source.h"

#include <array>
#include <iosfwd>

/// A card as the opponent sees it: its face and the hand slot or board cell it lies in.
struct AICard {
    static constexpr int NO_INDEX = -1;

    Source source = Source::None;
    int index = NO_INDEX;
    PokerCard card;

    bool isValid() const { return card.isValid(); }
    void clear() { *this = AICard(); }
};

inline constexpr std::size_t AI_BOARD_CELLS = 25;
using AIBoard = std::array<AICard, AI_BOARD_CELLS>;

std::ostream& operator<<(std::ostream& out, const AICard& card);
