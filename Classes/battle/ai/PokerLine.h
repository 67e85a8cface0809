#pragma once

#include "data/content/NameTable.h"

#include <array>
#include <span>

/// The eight lines through the centre of the board, whose 25 cells are numbered row by row.
enum class PokerLine { Horiz1, Horiz2, Horiz3, Vert1, Vert2, Vert3, Diag1, Diag2, None };

inline constexpr std::size_t POKER_LINE_COUNT = 8;

inline constexpr std::array<PokerLine, POKER_LINE_COUNT> POKER_LINES = {
    PokerLine::Horiz1, PokerLine::Horiz2, PokerLine::Horiz3, PokerLine::Vert1,
    PokerLine::Vert2,  PokerLine::Vert3,  PokerLine::Diag1,  PokerLine::Diag2};

inline constexpr NameTable<POKER_LINE_COUNT> POKER_LINE_NAMES = {
    "L0_Horiz1", "L1_Horiz2", "L2_Horiz3", "L3_Vert1", "L4_Vert2", "L5_Vert3", "L6_Diag1_TR_BL", "L7_Diag2_TL_BR"};

/// The cells of the outer ring, by open position.
inline constexpr std::array<int, 16> OPEN_POSITIONS = {0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23, 24};

struct PokerLineCells {
    std::array<int, 3> center;
    /// Where the two cards of a turn go.
    std::array<int, 2> ends;
};

constexpr PokerLineCells cellsOf(PokerLine line) {
    constexpr std::array<PokerLineCells, POKER_LINE_COUNT> cells = {{
        {{6, 7, 8}, {5, 9}},
        {{11, 12, 13}, {10, 14}},
        {{16, 17, 18}, {15, 19}},
        {{6, 11, 16}, {1, 21}},
        {{7, 12, 17}, {2, 22}},
        {{8, 13, 18}, {3, 23}},
        {{6, 12, 18}, {0, 24}},
        {{8, 12, 16}, {4, 20}},
    }};
    return cells.at(static_cast<std::size_t>(line));
}

/// Horizontal lines end on the first and last column, vertical ones on the first and last row, diagonals on both.
constexpr bool endsOnBorderRows(PokerLine line) {
    return line >= PokerLine::Vert1;
}

constexpr bool endsOnBorderColumns(PokerLine line) {
    return line < PokerLine::Vert1 || line >= PokerLine::Diag1;
}
