// Settling a card that the player lets go.

#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "engine/Engine.h"

#include <algorithm>
#include <iostream>

using namespace engine;

namespace {

/// The squared diagonal of a card.
constexpr float SNAP_UNIT = 15940;
constexpr float SNAP_SECONDS_PER_UNIT = 0.09f;
constexpr float SHORTEST_SNAP_UNITS = 0.2f;
constexpr float LONGEST_SNAP_UNITS = 1.2f;
constexpr float RANDOM_BURST_SECONDS = 5;

} // namespace

void CardManager::finalizeDrag() {
    if (hasEffectsModeEnabled(EffectsMode::Swap)) {
        std::cout << "swap target: " << (m_boardSwapCard ? "yes" : "no") << ", swap index: " << m_boardSwapIndex
                  << ", target cell: " << m_activeCardInfo.dIndex << '\n';
        if (!doFinalizeDragForUnrestrictedAccess()) {
            return;
        }
    }
    if (m_draggedCard) {
        doFinalizeDragForNormalAccess();
    } else {
        resetDragProperties();
    }
}

void CardManager::doFinalizeDragForNormalAccess() {
    Card* card = m_draggedCard;
    const CardInfo move = m_activeCardInfo;
    playSound("se_card_place");

    Vec2 target;
    const bool hasTarget = move.dSource != Source::None && move.dIndex >= 0;
    if (!hasTarget) {
        target = sendDraggedCardHome();
    } else if (move.dSource == Source::Board) {
        // The card leaves its old place before it takes the new one. In the reverse order, a board
        // card returned to its own cell would be taken off again right after it was put there.
        disown(move.sSource, move.sIndex);
        doFinalizeDragForNormalAccessOnBoard(card, move.dIndex, target);
    } else {
        disown(move.sSource, move.sIndex);
        doFinalizeDragForNormalAccessOnTray(move.dSource, card, move.dIndex, target);
        // The verdict on a hand belongs to the card, so it moves along between the slots of one
        // tray.
        if (move.sSource == move.dSource) {
            auto& validHands = infoOf(move.sSource).validHands;
            std::swap(validHands.at(move.sIndex), validHands.at(move.dIndex));
        }
    }

    // Worked out while m_currentMode still names the side whose turn it is; snapDraggedCard
    // changes the mode to None.
    const bool robbed = isSide(move.sSource) && move.sSource != m_currentMode;
    snapDraggedCard(target);
    if (hasTarget && move.dSource == Source::Board) {
        if (robbed && hasEffectsModeEnabled(EffectsMode::Rob)) {
            playLandingBurst(EffectsMode::Rob, target, PARTICLE_LINGER_SECONDS);
        }
        if (move.dIndex != move.sIndex && hasEffectsModeEnabled(EffectsMode::Random)) {
            playLandingBurst(EffectsMode::Random, target, RANDOM_BURST_SECONDS);
        }
    }
}

// Returns the point the card should fly to. A tray card is still registered in its slot, so just
// the report has to be chosen: an invalid hand is reported for Player1, and a failed move while no
// card is placed. In that last case the other side's card must have been over a refused target.
Vec2 CardManager::sendDraggedCardHome() {
    const CardInfo move = m_activeCardInfo;
    if (move.sSource == Source::Board) {
        return takeBackFromBoard();
    }
    const bool refused = move.dSource != Source::None;
    const bool playersOwn = move.sSource == Source::Player1;
    if (playersOwn && refused && m_invalidHandPending) {
        m_invalidHandPending = false;
        reportPlacement(CARD_INDEX_INVALID);
    } else if (m_cardsPlaced == 0 && (playersOwn || refused)) {
        reportPlacement(CARD_INDEX_FAILED_TRAY_MOVE);
    }
    return getCardPositionAt(move.sSource, move.sIndex);
}

// Either keeps the card on its cell or moves it to a tray. It stays when it is still over the
// board, was not dragged, or finds no room. The look at the front slot matters for a bonus card,
// whose slot was chosen without asking whether it is free.
Vec2 CardManager::takeBackFromBoard() {
    const int cell = m_activeCardInfo.sIndex;
    Source tray = m_currentMode;
    if (hasEffectsModeEnabled(EffectsMode::Rob) && isSide(currentPlacementSource())) {
        tray = currentPlacementSource();
    }
    const std::vector<int> freeSlots = m_draggedCard->getBonus() ? std::vector{BONUS_SLOT} : placesOf(tray, false);

    if (m_cardOverBoard || !m_isDragging || freeSlots.empty() || getCardAt(tray, freeSlots.front())) {
        // checkValidIndices writes at position m_cardsPlaced, so it has to come before the count
        // goes up.
        checkValidIndices(Source::Board, cell);
        incrementCardsPlaced(true);
        if (m_cardsPlaced <= 1) {
            reportPlacement(cell);
        }
        return getBoardPositionAt(cell);
    }

    mapCardTo(tray, freeSlots.front(), disown(Source::Board, cell));
    incrementCardsPlaced(false);
    if (m_cardsPlaced == 0) {
        reportPlacement(CARD_INDEX_BOARD_TO_TRAY);
    }
    return getCardPositionAt(tray, freeSlots.front());
}

// Reads the record at m_cardsPlaced because the lift has already uncounted the card. After one
// placement the record is at 0 and the count is 1; lifting the card brings the count to 0, which
// points at that record.
Source CardManager::currentPlacementSource() const {
    return m_cardsPlaced < CARDS_PER_TURN ? m_placements[m_cardsPlaced].sSource : Source::None;
}

void CardManager::doFinalizeDragForNormalAccessOnBoard(Card* card, int cell, Vec2& target) {
    target = getBoardPositionAt(cell);
    checkValidIndices();
    if (m_cardsPlaced <= 1) {
        reportPlacement(cell);
    }
    mapCardTo(Source::Board, cell, card);
    incrementCardsPlaced(true);
    recordPlacement();
}

void CardManager::doFinalizeDragForNormalAccessOnTray(Source side, Card* card, int slot, Vec2& target) {
    if (!isSide(side)) {
        return;
    }
    target = getCardPositionAt(side, slot);
    checkValidIndices();
    mapCardTo(side, slot, card);
    // A card that only moves between hand slots is no placement, and must not take the place of one on the board.
    if (m_activeCardInfo.sSource == Source::Board) {
        incrementCardsPlaced(false);
        if (m_cardsPlaced == 0) {
            reportPlacement(CARD_INDEX_BOARD_TO_TRAY);
        }
        recordPlacement();
    }
}

// Expects the count to be updated already: entries from m_cardsPlaced on are cleared, then the
// newest is written just below them. With a count of 1, entry 0 is written and the later ones are
// emptied.
void CardManager::recordPlacement() {
    std::fill(m_placements.begin() + m_cardsPlaced, m_placements.end(), CardInfo());
    if (m_cardsPlaced > 0) {
        m_placements[m_cardsPlaced - 1] = m_activeCardInfo;
    }
}

void CardManager::checkValidIndices(Source source, int cell) {
    if (m_cardsPlaced >= CARDS_PER_TURN) {
        return;
    }
    const int placedCell = source == Source::Board ? cell : NO_INDEX;
    m_placedIndices[m_cardsPlaced] = placedCell;
    if (m_cardsPlaced == 0 || m_activeCardInfo.sSource == Source::Board) {
        m_connectionIndex = getEdgeAdjacentMatch(placedCell);
        if (m_connectionIndex != NO_INDEX) {
            maskInvalidConnections(m_connectionIndex);
        }
    }
}

// The lower limit matters when the card placed first goes back to a tray: the lift took the count
// from 1 to 0, and takeBackFromBoard lowers it once more without effect.
void CardManager::incrementCardsPlaced(bool up) {
    m_cardsPlaced = std::clamp(m_cardsPlaced + (up ? 1 : -1), 0, CARDS_PER_TURN);
}

void CardManager::snapDraggedCard(const Vec2& target) {
    Card* card = m_draggedCard;
    // The time grows with the square of the distance, within limits. A squared distance of 7970 is
    // half a unit and takes 0.5 * 0.09 = 0.045 seconds; the limits give 0.018 and 0.108 seconds.
    const float units = (target - card->getPosition()).lengthSquared() / SNAP_UNIT;
    m_snapDuration = std::clamp(units, SHORTEST_SNAP_UNITS, LONGEST_SNAP_UNITS) * SNAP_SECONDS_PER_UNIT;
    m_snapTarget = target;
    // With no side in play, acceptsTouches refuses further touches until cardSnapCompleted goes
    // back to the previous mode or submits the hands.
    setCurrentMode(Source::None);

    card->setSelected(false);
    card->stopAllActions();
    executeCardMovementTimed(card, target, nullptr, m_snapDuration, 0,
                             CallFunc::create(this, &CardManager::cardSnapCompleted));
}

void CardManager::cardSnapCompleted() {
    if (m_cardsPlaced == CARDS_PER_TURN) {
        submitAllHands();
    } else {
        setPreviousMode();
    }
    resetDragProperties();
    reportUsage(false);
}
