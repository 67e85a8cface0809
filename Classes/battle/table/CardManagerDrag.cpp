// Picking a card up, dragging it, and finding where it would land.

#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "battle/table/CardOverlay.h"
#include "engine/Engine.h"
#include "system/Clock.h"

#include <algorithm>
#include <ranges>
#include <utility>

using namespace engine;

namespace {

/// A dragged card floats this far beyond the finger, so that the finger does not hide it.
constexpr float DRAG_LIFT = 78;
constexpr float LIFT_SECONDS = 0.2f;
constexpr float EASE_RATE = 1;
/// The outer slots of the player's tray reach out by this share of a card's width.
constexpr float OUTER_SLOT_REACH = 0.25f;

// The rectangle is centred on the card's position and follows its scale. A content size of 100 by
// 140 at scale 0.5, placed at (200, 300), gives an origin of (175, 265) and a size of 50 by 70.
Rect hitRect(const Card* card) {
    const Size& content = card->getContentSize();
    const Size size(content.width * card->getScaleX(), content.height * card->getScaleY());
    return {card->getPosition() - size / 2, size};
}

// Just Player1's bonus slot and last hand slot grow; other rectangles come back unchanged. With a
// bounding box 100 wide the reach is 25. A rectangle from x 200 to 300 then runs from 175 to 300
// for the bonus slot, whose origin moves left, and from 200 to 325 for the last hand slot.
Rect widenedForSlot(Rect rect, Source source, int slot, const Card* card) {
    const bool outer = slot == CardManager::BONUS_SLOT || slot == CardManager::HAND_SIZE - 1;
    if (source == Source::Player1 && outer) {
        const float reach = card->getBoundingBox().size.width * OUTER_SLOT_REACH;
        rect.size.width += reach;
        rect.origin.x -= slot == CardManager::BONUS_SLOT ? reach : 0;
    }
    return rect;
}

} // namespace

// The side test comes first, so that sourceToIndex is not asked about a mode that belongs to no
// side. The mode is None while a released card settles, which makes this refuse new touches.
bool CardManager::acceptsTouches() const {
    return isSide(m_currentMode) && !m_playerInfo[sourceToIndex(m_currentMode)].isNPC;
}

bool CardManager::isTrayOpen(Source side) const {
    return side == m_currentMode || hasEffectsModeEnabled(EffectsMode::Rob);
}

bool CardManager::onTouchBegan(Touch* touch) {
    if (m_tapPlacementEnabled) {
        m_touchBeganTime = sys::Clock::now();
    }
    m_selectionInterrupted = false;
    m_isDragging = false;
    if (!acceptsTouches() || isBusy()) {
        // Its end is then no tap either, unless it comes to place the selected card, which may still be rising.
        m_touchRefused = !m_selectedCard;
        return false;
    }
    m_touchRefused = false;
    m_touchMoved = false;
    // Set before the search, because dragDetectionCheck both probes with this offset and corrects
    // it. It points up for Player1 and down otherwise.
    m_dragOffset = Vec2(0, m_currentMode == Source::Player1 ? DRAG_LIFT : -DRAG_LIFT);

    const Vec2 point = touch->getLocation();
    // Trays are searched before the board and the first hit ends the search, so a tray card wins
    // over a board card under the same point.
    for (Source side : {Source::Player1, Source::Player2}) {
        if (isTrayOpen(side)) {
            dragDetectionCheck(point, infoOf(side).cards, side);
        }
    }
    dragDetectionCheck(point, m_board, Source::Board);
    if (!m_draggedCard) {
        return false;
    }
    // While one card is selected, another cannot be dragged. Its source is forgotten, and the
    // interruption is remembered so that onTouchMoved can put the selected card back once the
    // finger has travelled.
    if (m_selectedCard && m_selectedCard != m_draggedCard) {
        m_activeCardInfo.sSource = Source::None;
        m_activeCardInfo.sIndex = NO_INDEX;
        m_selectionInterrupted = true;
        m_draggedCard = nullptr;
        return false;
    }
    liftDraggedCard(point);
    return true;
}

void CardManager::dragDetectionCheck(const Vec2& point, const Cards& cards, Source source) {
    for (int index = 0; index < std::ssize(cards) && !m_draggedCard; ++index) {
        Card* card = cards[index];
        // Catching a card in flight would lose the completion that travels with it.
        if (!card || !card->isVisible() || card->getLocked() || card->getActionByTag(CARD_MOVE_ACTION_ID)) {
            continue;
        }
        const Rect rect = hitRect(card);
        const Rect reach = widenedForSlot(rect, source, index, card);
        if (!reach.containsPoint(point)) {
            // Example for Player1, with an offset of 78 and a half height of 70: a card centred at
            // y 300 begins at 230, and a finger at 200 misses it. Probing 39 higher, at 239, hits.
            // The offset becomes 78 + 30 = 108, so the lift ends at 308, just 8 above where the
            // card lay.
            if (!reach.containsPoint(point + m_dragOffset / 2)) {
                continue;
            }
            // The finger is just short of the card, which then rises a little and does not jump.
            const float halfHeight = Card::SIZE.height / 2;
            const float nearEdge = card->getPositionY() + (m_currentMode == Source::Player1 ? -halfHeight : halfHeight);
            m_dragOffset.y += nearEdge - point.y;
        }
        m_cardOverBoard = m_boardCenterBounds.intersectsRect(rect);
        m_draggedCard = card;
        card->stopAllActions();
        addChildToContainer(card, Z_MOTION);
        m_activeCardInfo.sSource = source;
        m_activeCardInfo.sIndex = index;
    }
}

void CardManager::liftDraggedCard(const Vec2& point) {
    Card* card = m_draggedCard;
    playSound("se_card_pick");
    card->setSelected(true);
    card->runAction(EaseIn::create(MoveTo::create(LIFT_SECONDS, point + m_dragOffset), EASE_RATE));

    if (m_activeCardInfo.sSource == Source::Board) {
        // Lifting the card placed first undoes its placement: the count drops and the connection
        // is forgotten, so it no longer limits where the card may land. If the card stays on the
        // board, the release counts it again.
        if (m_activeCardInfo.sIndex == m_placedIndices.front()) {
            incrementCardsPlaced(false);
            m_connectionIndex = NO_INDEX;
            clearAllOverlays();
        }
        reportPlacement(CARD_INDEX_FROM_BOARD);
    } else if (m_cardsPlaced > 0) {
        validatePotentialHand();
    } else {
        reportPlacement(CARD_INDEX_FROM_TRAY);
    }
    card->setLocalZOrder(Z_TOPMOST);
}

// Judges in advance whether the held tray card makes a valid hand with the line of the card
// already placed. The answer is stored under the card's slot, where constrainDropTarget looks it
// up. Exactly one card must be placed; with none there is no line to extend.
void CardManager::validatePotentialHand() {
    if (!m_draggedCard || m_cardsPlaced != 1 || !m_handValidationCallback || !isSide(m_activeCardInfo.sSource)) {
        return;
    }
    const CardInfo held = m_activeCardInfo;
    Cards hand = generateMainHandComponents(m_connectionIndex);
    hand.push_back(m_draggedCard);
    infoOf(held.sSource).validHands.at(held.sIndex) = m_handValidationCallback(hand, false);
}

bool CardManager::onTouchMoved(Touch* touch) {
    m_invalidHandPending = false;
    if (m_touchRefused || !acceptsTouches()) {
        return false;
    }
    if (!m_touchMoved && (m_draggedCard || m_selectedCard)) {
        updateAllOverlays(false);
        if (hasEffectsModeEnabled(EffectsMode::Swap)) {
            arrangeSwapGlows(m_draggedCard);
        }
    }
    attachTrailToDraggedCard();

    const Vec2 point = touch->getLocation();
    m_activeCardInfo.dSource = Source::None;
    m_activeCardInfo.dIndex = NO_INDEX;
    m_isDragging = m_draggedCard != nullptr;
    // The lift may still be running and would pull the card away from the finger if it were not
    // stopped.
    if (m_draggedCard && m_activeCardInfo.sIndex != NO_INDEX) {
        m_draggedCard->stopAllActions();
        m_draggedCard->setPosition(point + m_dragOffset);
    }

    // The order decides overlaps: a free tray slot found later overwrites a board cell found here.
    // constrainDropTarget has to follow, as it judges the final destination.
    dropDetectionCheck(point, Source::Board);
    for (Source side : {Source::Player1, Source::Player2}) {
        if (isTrayOpen(side)) {
            dropDetectionCheck(point, side);
        }
    }
    if (m_draggedCard && !m_selectedCard) {
        reportUsage(true);
    }
    constrainDropTarget();

    if (m_draggedCard || m_selectedCard) {
        showOpenPositions();
    }
    if (m_selectedCard && hasTravelled(touch)) {
        if (m_draggedCard) {
            dropSelection();
        } else if (m_selectionInterrupted) {
            putSelectedCardBack();
        }
    }
    m_touchMoved = true;
    return m_draggedCard != nullptr;
}

// A refused destination loses its index but keeps dSource. The release depends on that difference:
// the card goes home either way, but sendDraggedCardHome can tell a refused target from a drop
// over nothing, whose dSource is None.
void CardManager::constrainDropTarget() {
    CardInfo& move = m_activeCardInfo;
    if (isSide(move.sSource) && isSide(move.dSource) && move.sSource != move.dSource) {
        move.dIndex = NO_INDEX;
    }
    if (move.dSource != Source::Board || m_cardsPlaced == 0) {
        return;
    }
    // Once a card is placed, a known connection leaves a single cell open. With m_connectionIndex
    // 7, a drop on 6 is refused and one on 7 passes this test; NO_INDEX sets no such limit.
    if (m_connectionIndex != NO_INDEX && move.dIndex != m_connectionIndex) {
        move.dIndex = NO_INDEX;
    }
    if (isSide(move.sSource) && !infoOf(move.sSource).validHands.at(move.sIndex)) {
        move.dIndex = NO_INDEX;
        m_invalidHandPending = true;
    }
}

void CardManager::dropDetectionCheck(const Vec2&, Source source) {
    if (!m_draggedCard) {
        return;
    }
    if (isSide(source)) {
        findDropSlot(source, hitRect(m_draggedCard));
    } else if (source == Source::Board) {
        findDropCell(hitRect(m_draggedCard));
    }
}

// The lowest matching slot wins. Bonus cards fit just the bonus slot, and others just the hand
// slots. The dragged card stays registered in its own slot until the release, so that slot counts
// as occupied and letting go over it takes the way home.
void CardManager::findDropSlot(Source side, const Rect& cardRect) {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (getCardAt(side, slot) || (slot == BONUS_SLOT) != m_draggedCard->getBonus()) {
            continue;
        }
        const Rect probe = widenedForSlot(dropProbe(getCardPositionAt(side, slot)), side, slot, m_draggedCard);
        if (cardRect.intersectsRect(probe) || cardRect.intersectsRect({probe.origin - m_dragOffset, probe.size})) {
            m_activeCardInfo.dSource = side;
            m_activeCardInfo.dIndex = slot;
            return;
        }
    }
}

// Tries the card's own rectangle first, then the one under the finger. The second try needs a card
// that covers no cell, so that a covered but occupied cell does not hand the drop to a neighbour.
// Swap mode does without it.
void CardManager::findDropCell(const Rect& cardRect) {
    m_cardOverBoard = m_boardCenterBounds.intersectsRect(cardRect);
    m_isOverBoard = m_cardOverBoard;
    const bool swapping = hasEffectsModeEnabled(EffectsMode::Swap);
    if (m_cardOverBoard && takesDrop(cardRect, swapping)) {
        return;
    }
    // The card rides above the finger so that it shows. Where it covers no cell at all, as above the top row, the cell
    // under the finger takes it, as a tray's slot does, rather than let a drop aimed at that cell come to nothing.
    const Rect underFinger(cardRect.origin - m_dragOffset, cardRect.size);
    const auto covers = [&cardRect, this](int cell) {
        return cardRect.intersectsRect(dropProbe(getBoardPositionAt(cell)));
    };
    const bool overNoCell = std::ranges::none_of(std::views::iota(0, static_cast<int>(std::ssize(m_board))), covers);
    if (!swapping && overNoCell && m_boardCenterBounds.intersectsRect(underFinger) && takesDrop(underFinger, false)) {
        return;
    }
    if (!m_cardOverBoard) {
        unlightCell(true, false);
        sendSwapTargetBack();
        return;
    }
    if (swapping) {
        sendSwapTargetBack();
    }
    unlightCell(!swapping, true);
}

// Stops at the first cell, in index order, that accepts the card. Outside Swap mode a cell is open
// if it is empty or still holds the dragged card, which may thus return to its own cell. Swap mode
// leaves out this test and lets its own check decide.
bool CardManager::takesDrop(const Rect& cardRect, bool swapping) {
    for (int cell = 0; cell < std::ssize(m_board); ++cell) {
        const bool open = !m_board[cell] || m_board[cell] == m_draggedCard;
        if (swapping ? validateDropDetectionForUnrestrictedAccess(Source::Board, cell)
                     : open && validateDropDetectionForNormalAccess(Source::Board, cell, cardRect)) {
            return true;
        }
    }
    return false;
}

bool CardManager::validateDropDetectionForNormalAccess(Source source, int cell, const Rect& cardRect) {
    if (!cardRect.intersectsRect(dropProbe(getCardPositionAt(source, cell)))) {
        return false;
    }
    m_activeCardInfo.dSource = source;
    m_activeCardInfo.dIndex = cell;
    if (source != Source::Board || m_boardOverlays[cell] == m_highlightedOverlay) {
        return true;
    }

    unlightCell(true, true);
    CardOverlay* overlay = m_boardOverlays[cell];
    // A masked cell has been recorded as the destination above, yet it stays dark;
    // constrainDropTarget strips its index afterwards.
    const bool masked = m_cardsPlaced > 0 && m_connectionIndex != NO_INDEX && cell != m_connectionIndex;
    if (!masked) {
        m_highlightedOverlay = overlay;
        overlay->setOverlayColor(Color3B::WHITE, false);
        overlay->setOverlayVisible(true, true, 0, OPAQUE);
    }
    return true;
}

void CardManager::unlightCell(bool outlined, bool animated) {
    if (CardOverlay* overlay = std::exchange(m_highlightedOverlay, nullptr)) {
        overlay->setOverlayVisible(false, animated);
        overlay->setOutlineVisible(outlined, animated);
    }
}

bool CardManager::onTouchEnded(Touch* touch) {
    if (m_draggedCard && hasEffectsModeEnabled(EffectsMode::Swap)) {
        addChildToContainer(m_draggedCard, Z_CARDS);
    }
    if (std::exchange(m_touchRefused, false) || !acceptsTouches()) {
        resetDragProperties();
        return false;
    }

    bool placed = false;
    if (m_tapPlacementEnabled) {
        m_touchEndedTime = sys::Clock::now();
        placed = isTap(touch) && tapDetectionCheck(touch->getLocation(), m_currentMode);
    }
    if (!m_selectedCard) {
        clearActiveCardParticles();
    }
    if (!placed) {
        finalizeDrag();
    }

    if (m_tapPlacementEnabled && m_selectedCard) {
        if (m_activeCardInfo.sSource == Source::Board && m_activeCardInfo.sIndex == m_placedIndices.front()) {
            clearAllOverlays();
        }
        if (!m_selectionInterrupted) {
            raiseSelectedCard();
        }
    }
    // Read before resetDragProperties empties the pointer, since it is also the return value.
    const bool held = m_draggedCard != nullptr;
    if ((held || m_selectedCard) && m_cardsPlaced == 0 && hasEffectsModeEnabled(EffectsMode::Swap) &&
        !m_swapGlowArranged) {
        arrangeGlows(m_boardObserverParticles, false);
        arrangeGlows(m_handObserverParticles, true);
    }

    m_isDragging = false;
    resetDragProperties();
    updateAllOverlays(true);
    return held;
}

// Runs at the end of a touch and again from cardSnapCompleted. The first run may come while the
// card is still flying, which does no harm: the release has already used m_activeCardInfo, and the
// movement received its target and duration as arguments.
void CardManager::resetDragProperties() {
    // A card on its way home keeps its place above the others; its movement lowers it.
    if (m_draggedCard && m_draggedCard->getNumberOfRunningActions() == 0) {
        m_draggedCard->setLocalZOrder(Z_STANDARD);
    }
    m_draggedCard = nullptr;
    m_cardOverBoard = false;
    m_touchMoved = false;
    m_swapGlowArranged = false;
    m_activeCardInfo.clear();
    m_snapDuration = 0;
    m_snapTarget = Vec2::ZERO;
}
