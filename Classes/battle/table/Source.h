#pragma once

#include <iosfwd>

/// A side of the battle, or the place a card is in. None also stands for the deck.
enum class Source { None = -1, Player1 = 0, Player2 = 1, Board = 2 };

constexpr Source opponentOf(Source side) {
    return side == Source::Player1 ? Source::Player2 : Source::Player1;
}

std::ostream& operator<<(std::ostream& out, Source source);
