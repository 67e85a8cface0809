// Where the cards lie: cells, slots and the lines of the board.

#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

using namespace engine;

namespace {

// Reads and writes the place lists behind hands and board, and works out positions and lines from
// cell numbers. The index-based access to cards and positions checks its range and answers with
// null or a zero vector, so callers can pass NO_INDEX. Removing a card empties its place but keeps
// the list's length, which is why indices stay valid. Cells are numbered row by row, and a line is
// a start cell plus a constant step.
constexpr Size DROP_PROBE_SIZE(4, 4);

// The signed size keeps a negative index from being converted to a huge unsigned number in the
// comparison.
template <class List>
bool inRange(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// 1 in the first row or column, -1 in the last, else 0.
int inwards(int rowOrColumn) {
    if (rowOrColumn == 0) {
        return 1;
    }
    return rowOrColumn == CardManager::BOARD_SIDE - 1 ? -1 : 0;
}

} // namespace

// The enum values of the two players double as indices into m_playerInfo, so they cannot be
// renumbered freely.
int CardManager::sourceToIndex(Source source) {
    return source == Source::Player1 || source == Source::Player2 ? static_cast<int>(source) : NO_INDEX;
}

Card* CardManager::getCardAt(Source source, int index) const {
    if (source == Source::Board) {
        return inRange(m_board, index) ? m_board[index] : nullptr;
    }
    // Must come before the lookup, since sourceToIndex gives NO_INDEX for anything but a player.
    if (!isSide(source)) {
        return nullptr;
    }
    const Cards& slots = m_playerInfo[sourceToIndex(source)].cards;
    return inRange(slots, index) ? slots[index] : nullptr;
}

// Overwrites whatever lies there, so take a displaced card out first. An unknown source or index
// is ignored, and the card is then in no list.
void CardManager::mapCardTo(Source source, int index, Card* card) {
    if (source != Source::Board && !isSide(source)) {
        return;
    }
    Cards& places = source == Source::Board ? m_board : infoOf(source).cards;
    if (inRange(places, index)) {
        places[index] = card;
    }
}

// Ties the lock to the place: locked on the board, unlocked in a hand.
void CardManager::seatCard(Source source, int index, Card* card) {
    mapCardTo(source, index, card);
    if (card) {
        card->setLocked(source == Source::Board);
    }
}

Card* CardManager::disown(Cards& cards, int index) {
    return inRange(cards, index) ? std::exchange(cards[index], nullptr) : nullptr;
}

// The card is read before its place is cleared. An empty or invalid place gives null.
Card* CardManager::disown(Source source, int index) {
    Card* card = getCardAt(source, index);
    mapCardTo(source, index, nullptr);
    return card;
}

// Returns a copy, so changing the result does not move any card. Bonus slots are those from
// HAND_SIZE up and are left out unless asked for.
CardManager::Cards CardManager::getContentsOf(Source source, bool withBonus) const {
    if (!isSide(source)) {
        return source == Source::Board ? m_board : Cards();
    }
    const Cards& slots = m_playerInfo[sourceToIndex(source)].cards;
    return {slots.begin(), slots.begin() + (withBonus ? SLOT_COUNT : HAND_SIZE)};
}

CardManager::Cards CardManager::getAllCards() const {
    return {m_allCards.begin(), m_allCards.end()};
}

// The indices come in ascending order. With cards at 0 and 2 of three places, occupied gives 0, 2
// and free gives 1.
std::vector<int> CardManager::placesOf(Source source, bool occupied) const {
    const Cards cards = getContentsOf(source);
    std::vector<int> places;
    for (int index = 0; index < std::ssize(cards); ++index) {
        if ((cards[index] != nullptr) == occupied) {
            places.push_back(index);
        }
    }
    return places;
}

int CardManager::getValidCardIndexFromSource(Source source) const {
    if (source > Source::Board) {
        std::cerr << __func__ << ": ERROR >> src:" << static_cast<int>(source) << " is invalid.\n";
        return NO_INDEX;
    }
    std::vector<int> places = placesOf(source, true);
    // Shuffling and taking the first makes the choice random among the occupied places.
    Utils::shuffleVector(places);
    return places.empty() ? NO_INDEX : places.front();
}

Vec2 CardManager::getBoardPositionAt(int row, int column) const {
    return getBoardPositionAt(m_boardSize * row + column);
}

// An invalid place gives the zero vector, which callers cannot tell from a real position at the
// origin.
Vec2 CardManager::getCardPositionAt(Source source, int index) const {
    if (source != Source::Board && !isSide(source)) {
        return Vec2::ZERO;
    }
    const auto& positions = isSide(source) ? m_playerInfo[sourceToIndex(source)].positions : m_boardPositions;
    return inRange(positions, index) ? positions[index] : Vec2::ZERO;
}

bool CardManager::isBoardFull() const {
    return std::ranges::find(m_board, nullptr) == m_board.end();
}

// The step leads from an edge cell to the opposite edge, and is 0 for inner or invalid cells. On a
// side of 4, cell 1 gives 4 (down), cell 0 gives 4 + 1 = 5 and corner 3 gives 4 - 1 = 3 (both
// diagonal).
int CardManager::lineStep(int cell) {
    if (cell < 0 || cell >= CELL_COUNT) {
        return 0;
    }
    return BOARD_SIDE * inwards(cell / BOARD_SIDE) + inwards(cell % BOARD_SIDE);
}

// Jumps to the far end of the line: on a side of 4, cell 1 leads to 1 + 3 * 4 = 13 and corner 3 to
// 3 + 3 * 3 = 12.
int CardManager::getEdgeAdjacentMatch(int cell) const {
    const int step = lineStep(cell);
    return step == 0 ? NO_INDEX : cell + (BOARD_SIDE - 1) * step;
}

// Needs an edge cell. The order runs away from that cell, so on a side of 4, corner 12 gives 12,
// 9, 6, 3; sort before searching.
std::vector<int> CardManager::lineFrom(int cell) {
    const int step = lineStep(cell);
    if (step == 0) {
        std::printf("ERROR >> This condition should never happen [region:0X%X].\n", 0U);
    }
    std::vector<int> line;
    for (int count = 0; count < BOARD_SIDE; ++count) {
        line.push_back(cell + count * step);
    }
    return line;
}

Rect CardManager::cellRect(const Vec2& center) {
    return {center - Card::SIZE / 2, Card::SIZE};
}

// Around (100, 100) the square runs from 98 to 102 both ways, so a card must nearly reach a cell's
// centre to hit it.
Rect CardManager::dropProbe(const Vec2& center) {
    return {center - DROP_PROBE_SIZE / 2, DROP_PROBE_SIZE};
}
