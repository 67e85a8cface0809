// Playing by taps: one selects a card, the next says where it goes.

#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "battle/table/CardOverlay.h"
#include "engine/Engine.h"
#include "shell/effects/ZVInstantActions.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr float TAP_RADIUS = 20;
constexpr auto LONGEST_SELECTING_TAP = 250ms;
constexpr auto LONGEST_PLACING_TAP = 500ms;
constexpr Vec2 SELECTED_RISE(0, 48);
constexpr float RISE_SECONDS = 0.2f;
constexpr float EASE_RATE = 1;
constexpr std::uint8_t FAINT_OUTLINE = 51;
constexpr std::uint8_t STRONG_OUTLINE = 204;

} // namespace

bool CardManager::hasTravelled(const Touch* touch) {
    // Squares are compared, which saves the root: a move by (12, 16) gives 144 + 256 = 400 and
    // already counts as travelled.
    return (touch->getLocation() - touch->getStartLocation()).lengthSquared() >= TAP_RADIUS * TAP_RADIUS;
}

// The limit depends on the selection: a touch of 300 ms can place a selected card but cannot
// select one.
bool CardManager::isTap(const Touch* touch) const {
    const auto longest = m_selectedCard ? LONGEST_PLACING_TAP : LONGEST_SELECTING_TAP;
    return !isBusy() && !hasTravelled(touch) && m_touchEndedTime - m_touchBeganTime < longest;
}

bool CardManager::isSwapPending() const {
    return m_cardsPlaced == 0 && hasEffectsModeEnabled(EffectsMode::Swap);
}

// True only if the selected card has gone to an empty cell or slot. Selecting, dropping, refusing
// and taking a swap partner all return false.
bool CardManager::tapDetectionCheck(const Vec2& point, Source side) {
    const bool onBoard = m_boardBounds.containsPoint(point);
    if (m_selectedCard) {
        return onBoard ? tapBoardWithSelection(point, side) : tapTraysWithSelection(point, side);
    }
    if (onBoard) {
        selectBoardCard(point);
    } else {
        selectTrayCard(point, side);
    }
    return false;
}

// While a swap is pending, empty cells are refused, and a tapped board card becomes the partner of
// the selected card unless that is a bonus card. Otherwise a tap on the selected card drops it,
// and one on another card leaves the selection as it is.
bool CardManager::tapBoardWithSelection(const Vec2& point, Source side) {
    for (int cell = 0; cell < std::ssize(m_board); ++cell) {
        if (!cellRect(m_boardPositions[cell]).containsPoint(point)) {
            continue;
        }
        if (!m_board[cell]) {
            return !isSwapPending() && tapEmptyCell(cell, side);
        }
        if (isSwapPending() && !m_selectedCard->getBonus()) {
            m_boardSwapCard = m_board[cell];
            m_boardSwapIndex = cell;
            holdSelectedCard(Source::Board, cell);
            return false;
        }
        if (m_board[cell] == m_selectedCard) {
            dropSelection();
            return false;
        }
    }
    return false;
}

// Once a card has been placed, a tray card must go to m_connectionIndex, if that is set, and its
// slot must be marked in validHands. A card that comes from the board is exempt from both checks.
bool CardManager::tapEmptyCell(int cell, Source side) {
    const CardInfo from = m_selectedCardInfo;
    const bool fromTray = isSide(from.sSource);
    if (m_cardsPlaced > 0 && fromTray) {
        const bool offLine = m_connectionIndex != NO_INDEX && cell != m_connectionIndex;
        if (offLine || !infoOf(from.sSource).validHands.at(from.sIndex)) {
            reportPlacement(CARD_INDEX_INVALID);
            holdSelectedCard(Source::Board, NO_INDEX);
            return false;
        }
    }

    disown(from.sSource, from.sIndex);
    if (m_cardsPlaced > 0 && !fromTray) {
        incrementCardsPlaced(false);
        reportPlacement(CARD_INDEX_FROM_BOARD);
    }
    // Has to come before the finalizing call, which is given the m_draggedCard set here and fills
    // in the target for the snap.
    holdSelectedCard(Source::Board, cell);
    Vec2 target;
    doFinalizeDragForNormalAccessOnBoard(m_draggedCard, cell, target);
    snapDraggedCard(target);
    playSound("se_card_place");

    // A card from the other side's tray gets the Rob burst even if Random is on as well.
    if (fromTray && from.sSource != side) {
        playLandingBurst(EffectsMode::Rob, target, PARTICLE_LINGER_SECONDS);
    } else if (fromTray && hasEffectsModeEnabled(EffectsMode::Random)) {
        playLandingBurst(EffectsMode::Random, target, PARTICLE_LINGER_SECONDS);
    }
    return true;
}

bool CardManager::tapTraysWithSelection(const Vec2& point, Source side) {
    const int slotCount = m_selectedCard->getBonus() ? SLOT_COUNT : HAND_SIZE;
    for (Source tray : {Source::Player1, Source::Player2}) {
        for (int slot = 0; slot < slotCount && isTrayOpen(tray); ++slot) {
            const Card* card = getCardAt(tray, slot);
            // The selected card may stand raised above its slot, so its own box is tested here and
            // not the rectangle of the slot.
            if (card == m_selectedCard && card->getBoundingBox().containsPoint(point)) {
                dropSelection();
                if (m_cardsPlaced == 0) {
                    reportPlacement(CARD_INDEX_FAILED_TRAY_MOVE);
                }
                return false;
            }
            const bool hitEmpty = !card && cellRect(getCardPositionAt(tray, slot)).containsPoint(point);
            // During a pending swap the side's own empty slots are closed. A refused slot does not
            // end the search.
            if (hitEmpty && (tray != side || !isSwapPending()) && tapEmptySlot(tray, slot)) {
                return true;
            }
        }
    }
    return false;
}

// Within one tray a card may move between two hand slots, but not between the hand and BONUS_SLOT.
// Cards from the board or the other tray skip this test.
bool CardManager::tapEmptySlot(Source tray, int slot) {
    const CardInfo from = m_selectedCardInfo;
    if (from.sSource == tray && (from.sIndex == BONUS_SLOT) != (slot == BONUS_SLOT)) {
        return false;
    }
    disown(from.sSource, from.sIndex);
    holdSelectedCard(tray, slot);
    Vec2 target;
    doFinalizeDragForNormalAccessOnTray(tray, m_draggedCard, slot, target);
    if (m_cardsPlaced == 0) {
        reportPlacement(CARD_INDEX_BOARD_TO_TRAY);
    }
    snapDraggedCard(target);
    playSound("se_card_place");
    return true;
}

// The first match ends the search. The slot's fixed rectangle is tested, and a bonus card must
// also overlap it with its own box, so one that is away from its slot cannot be taken.
void CardManager::selectTrayCard(const Vec2& point, Source side) {
    for (Source tray : {Source::Player1, Source::Player2}) {
        for (int slot = 0; slot < SLOT_COUNT && isTrayOpen(tray); ++slot) {
            Card* card = getCardAt(tray, slot);
            const Rect rect = cellRect(getCardPositionAt(tray, slot));
            if (!card || !rect.containsPoint(point) || !isSelectable(card) ||
                (slot == BONUS_SLOT && !card->getBoundingBox().intersectsRect(rect))) {
                continue;
            }
            selectCardAt(tray, slot);
            if (card->getParent() != m_motionLayer) {
                const bool robbing = hasEffectsModeEnabled(EffectsMode::Rob);
                if ((robbing && tray != side) || hasEffectsModeEnabled(EffectsMode::Random)) {
                    attachTrail(card, robbing ? EffectsMode::Rob : EffectsMode::Random);
                } else if (hasEffectsModeEnabled(EffectsMode::Swap) && !m_swapGlowArranged) {
                    arrangeSwapGlows(card);
                    m_swapGlowArranged = true;
                }
            }
            // Nothing here clears the callback, so it can run again if another card is selected
            // before one is placed.
            if (m_cardsPlaced == 0 && m_firstCardSelectedCallback) {
                m_firstCardSelectedCallback(true);
            }
            return;
        }
    }
}

void CardManager::selectBoardCard(const Vec2& point) {
    for (int cell : placesOf(Source::Board, true)) {
        Card* card = m_board[cell];
        if (card->getLocked() || !cellRect(m_boardPositions[cell]).containsPoint(point) || !isSelectable(card)) {
            continue;
        }
        selectCardAt(Source::Board, cell);
        for (EffectsMode mode : {EffectsMode::Rob, EffectsMode::Random}) {
            if (card->getParent() != m_motionLayer && hasEffectsModeEnabled(mode)) {
                attachTrail(card, mode);
            }
        }
        if (cell == m_placedIndices.front()) {
            clearAllOverlays();
        }
        return;
    }
}

// While a card is held, only that card can be selected; otherwise one that is still running its
// move is refused.
bool CardManager::isSelectable(const Card* card) const {
    // A tap that began on one card and ends on its neighbour must not settle the first in the second's place.
    return m_draggedCard ? card == m_draggedCard : !card->getActionByTag(CARD_MOVE_ACTION_ID);
}

void CardManager::selectCardAt(Source source, int index) {
    m_selectedCardInfo = {source, index, source, index};
    m_activeCardInfo = m_selectedCardInfo;
    setSelectedCardState(getCardAt(source, index), true);
}

// Hands the selection over to the drag code, which then settles a tapped card like a dragged one.
// m_draggedCard is set before the drop, because deselecting sets m_selectedCard to null.
void CardManager::holdSelectedCard(Source destination, int index) {
    m_selectedCardInfo.dSource = destination;
    m_selectedCardInfo.dIndex = index;
    m_activeCardInfo = m_selectedCardInfo;
    m_draggedCard = m_selectedCard;
    dropSelection();
}

// The source serves as the destination too. The snap works on the held card and so comes before
// resetDragProperties.
void CardManager::putSelectedCardBack() {
    const CardInfo from = m_selectedCardInfo;
    holdSelectedCard(from.sSource, from.sIndex);
    clearActiveCardParticles();
    snapDraggedCard(getCardPositionAt(from.sSource, from.sIndex));
    if (m_cardsPlaced == 0) {
        reportPlacement(CARD_INDEX_FAILED_TRAY_MOVE);
    }
    resetDragProperties();
    updateAllOverlays(true);
}

// Does nothing if the wanted state already holds, so a second card can be selected only after the
// first is dropped. When deselecting, the card argument is not read.
void CardManager::setSelectedCardState(Card* card, bool select, bool outline) {
    if (select == (m_selectedCard != nullptr)) {
        return;
    }
    if (!select) {
        m_selectedCard = nullptr;
        m_selectionOverlay->setOutlineVisible(false, true);
        m_selectionOverlay->setOutlineColor(CardOverlay::DEFAULT_OUTLINE_COLOR, true);
        return;
    }

    m_selectedCard = card;
    // One overlay serves every selection, and a node can have only one parent, so it has to leave
    // the last card first.
    m_selectionOverlay->removeFromParent();
    card->addChild(m_selectionOverlay);
    m_selectionOverlay->setVisible(true);
    m_selectionOverlay->setPosition(card->getContentSize() / 2);
    if (outline) {
        // The fade begins at the present opacity. For a hidden outline it therefore runs from 51
        // to 204 and takes 153 / 204 of 0.2 seconds, that is 0.15.
        m_selectionOverlay->getOutlineSprite()->setOpacity(FAINT_OUTLINE);
        m_selectionOverlay->setOutlineColor(CardOverlay::DEFAULT_OUTLINE_COLOR, false);
        m_selectionOverlay->setOutlineVisible(true, true, FAINT_OUTLINE, STRONG_OUTLINE);
        m_selectionOverlay->setOutlineColor(Color3B::WHITE, true);
    } else {
        m_selectionOverlay->setOutlineVisible(false, false);
    }
    reportUsage(true);
}

// Works only for a tray card that is still in its slot. The target is counted from the slot and
// not from the card's present position, so raising the card again does not add another 48.
void CardManager::raiseSelectedCard() {
    const CardInfo& from = m_selectedCardInfo;
    Card* card = m_selectedCard;
    if (!isSide(from.sSource) || getCardAt(from.sSource, from.sIndex) != card) {
        return;
    }

    // This takes the place of the card's snap, and so gives the input back in its stead.
    ActionVector steps;
    if (card->getNumberOfRunningActions() > 0) {
        // Checked before stopAllActions, after which the tag could no longer be found.
        if (card->getActionByTag(CARD_MOVE_ACTION_ID)) {
            CARD_ACTION_ENDED(0);
        }
        card->stopAllActions();
        steps = {ZVLocalZ::create(Z_CARDS), ZVGlobalZ::create(0)};
    }
    // The mode may already be None here. The side then comes from the previous mode, or the last
    // step would set None again after the rise.
    const Source side = isSide(m_currentMode) ? m_currentMode : m_previousMode;
    const Vec2 target = getCardPositionAt(from.sSource, from.sIndex) + SELECTED_RISE;
    steps.push_back(CallFunc::create(this, &CardManager::setCurrentMode, Source::None));
    // With a rate of 1 the ease leaves the movement even.
    steps.push_back(EaseIn::create(MoveTo::create(RISE_SECONDS, target), EASE_RATE));
    steps.push_back(CallFunc::create(this, &CardManager::setCurrentMode, side));
    card->runAction(Sequence::create(steps));
}
