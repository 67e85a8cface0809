// Handing a turn's lines to the sequencer, and the computer side's moves.

#include "battle/ai/AICardData.h"
#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "battle/table/CardOverlay.h"
#include "battle/table/PokerHand.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVParticleNode.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float AUTOMATED_MOVE_SECONDS = 0.75f;

} // namespace

// Empty cells are left out, so the result can be shorter than the line; validatePotentialHand then
// appends the held card to what is there.
CardManager::Cards CardManager::generateMainHandComponents(int cell) const {
    Cards cards;
    for (int index : lineFrom(cell)) {
        if (Card* card = getCardAt(Source::Board, index)) {
            cards.push_back(card);
        }
    }
    return cards;
}

// Collects the border lines through a cell, and just the full ones. With a board side of 5, cell 4
// lies in row 0 and column 4 and yields cells 0 to 4, then 4, 9, 14, 19 and 24. Cell 12 lies on no
// border and yields nothing.
CardManager::Cards CardManager::generateBonusHandComponents(int cell) const {
    Cards cards;
    const auto addIfFull = [&](int first, int step) {
        Cards line;
        for (int count = 0; count < BOARD_SIDE; ++count) {
            line.push_back(getCardAt(Source::Board, first + count * step));
        }
        // A line with a gap is dropped whole: the queue is later cut into pieces of
        // POKER_HAND_SIZE, and a partial line would shift the pieces behind it.
        if (std::ranges::find(line, nullptr) == line.end()) {
            cards.insert(cards.end(), line.begin(), line.end());
        }
    };
    if (cell < 0) {
        return cards;
    }
    const int row = cell / BOARD_SIDE;
    const int column = cell % BOARD_SIDE;
    if (row == 0 || row == BOARD_SIDE - 1) {
        addIfFull(row * BOARD_SIDE, 1);
    }
    if (column == 0 || column == BOARD_SIDE - 1) {
        addIfFull(column, BOARD_SIDE);
    }
    return cards;
}

void CardManager::submitAllHands() {
    if (m_cardsPlaced != CARDS_PER_TURN) {
        return;
    }
    clearActiveCardParticles();
    clearAllObserverParticleSystems();
    m_currentMode = Source::None;
    // Has to come before the other overload calls resetEffectsMode, while m_effectsMode is still
    // set.
    reportUsage(m_effectsMode != 0);
    for (int cell : placesOf(Source::Board, true)) {
        Card* card = m_board[cell];
        card->setBonus(false);
        addChildToContainer(card, card->getLocalZOrder());
    }
    submitAllHands(m_placedIndices.front(), m_placedIndices.back());
}

// The main line goes in first and the borders behind it, an order that takeQueuedHand counts on
// when it tells main and bonus hands apart.
void CardManager::submitAllHands(int firstCell, int secondCell) {
    resetEffectsMode();
    m_queueState = QueueState::Fresh;
    m_handQueue = generateMainHandComponents(firstCell);
    for (int cell : {firstCell, secondCell}) {
        const Cards borders = generateBonusHandComponents(cell);
        m_handQueue.insert(m_handQueue.end(), borders.begin(), borders.end());
    }
    getNextHand();
}

bool CardManager::hasMoreHands() const {
    return m_handQueue.size() >= POKER_HAND_SIZE;
}

// Shows the next hand that the callback accepts and passes over rejected ones. When the queue runs
// out, the callback gets an empty hand, which marks the end.
void CardManager::getNextHand() {
    if (!m_handValidationCallback) {
        return;
    }
    while (hasMoreHands()) {
        // Taken before the state is read below, because taking a hand advances m_queueState.
        const Cards hand = takeQueuedHand();
        if (m_handValidationCallback(hand, m_queueState == QueueState::BonusHands)) {
            showHand(hand);
            return;
        }
    }
    m_handValidationCallback({}, false);
}

// A queue longer than one hand is first offered whole to the batch callback. If that accepts, the
// queue stays untouched and the next call starts with the main hand. For 10 cards and a hand size
// of 5, the calls then return 10, 5 and 5 cards.
CardManager::Cards CardManager::takeQueuedHand() {
    Cards hand;
    if (m_queueState == QueueState::Fresh && m_handQueue.size() > POKER_HAND_SIZE) {
        m_queueState = QueueState::Combo;
        hand = m_handQueue;
        if (m_batchHandValidationCallback && m_batchHandValidationCallback(&hand)) {
            return hand;
        }
    } else {
        hand.assign(m_handQueue.begin(), m_handQueue.begin() + POKER_HAND_SIZE);
    }
    // Relies on Fresh and Combo being declared before MainHand. The first piece cut off is the
    // main hand, and those after it are bonus hands.
    m_queueState = m_queueState < QueueState::MainHand ? QueueState::MainHand : QueueState::BonusHands;
    m_handQueue.erase(m_handQueue.begin(), m_handQueue.begin() + POKER_HAND_SIZE);
    return hand;
}

void CardManager::showHand(const Cards& hand) {
    Cards unmatched = hand;
    std::vector<int> cells;
    for (int cell = 0; cell < std::ssize(m_board); ++cell) {
        const auto match = std::ranges::find(unmatched, m_board[cell]);
        if (match != unmatched.end()) {
            unmatched.erase(match);
            cells.push_back(cell);
            m_boardOverlays[cell]->setVisible(false);
        } else if (m_board[cell] || unmatched.empty()) {
            dim(m_boardOverlays[cell], false);
        }
    }
    reorderContainer();
    lightHandGlows(cells);
}

void CardManager::lightHandGlows(const std::vector<int>& cells) {
    if (!m_handGlowParticles) {
        return;
    }
    const std::vector<ZVParticleEffect*> glows = m_handGlowParticles->getEffects();
    for (int cell : cells) {
        // Searched anew for each cell, since lighting a glow takes it out of the free ones. A cell
        // that is already lit is passed over, as is one for which no glow is left.
        const auto free = std::ranges::find(glows, false, &ZVParticleEffect::getIsActive);
        if (free == glows.end() || std::ranges::find(m_glowingCells, cell) != m_glowingCells.end()) {
            continue;
        }
        ZVParticleEffect* glow = *free;
        glow->restartEffect();
        glow->setActive(true);
        glow->setEffectScale(ZVApp::designScalar());
        glow->setPosition(m_boardPositions[cell].x, m_boardPositions[cell].y);
        m_glowingCells.push_back(cell);
    }
    m_handGlowParticles->setVisible(true);
    m_handGlowParticles->setPosition(Vec2::ZERO);
    addChildToContainer(this, m_handGlowParticles, Z_TOPMOST);
}

void CardManager::disableCardHandGlowParticles() {
    if (m_handGlowParticles) {
        m_handGlowParticles->setEffectsActive(false);
    }
    // Cleared together with the glows, or lightHandGlows would pass over these cells at the next
    // hand.
    m_glowingCells.clear();
}

void CardManager::automateCardPlacement(Source side, int slot, int cell) {
    if (!isSide(side)) {
        return;
    }
    m_currentMode = Source::None;
    if (Card* card = disown(side, slot)) {
        mapCardTo(Source::Board, cell, card);
        // The card is registered on the board at once but counted when it lands. m_cardsPlaced is
        // handed over as it is now, so that the completion can tell whether this was the first
        // placement.
        executeCardMovementTimed(card, getBoardPositionAt(cell), nullptr, AUTOMATED_MOVE_SECONDS, 0,
                                 CallFunc::create(this, &CardManager::automatedCardPlacementCompleted, Source::Board,
                                                  cell, m_cardsPlaced, nullptr));
    }
}

void CardManager::automatedCardPlacementCompleted(Source source, int cell, int placedBefore, CallFunc*) {
    if (placedBefore == 0) {
        checkValidIndices(source, cell);
    }
    incrementCardsPlaced(true);
    reportPlacement(m_cardsPlaced);
    playSound("se_card_place");
}

void CardManager::automateCardPlacement(const AICardData& first, const AICardData& second, CallFunc* completion) {
    Card* firstCard = getCardAt(first.first.source, first.first.index);
    Card* secondCard = getCardAt(second.first.source, second.first.index);
    if (!firstCard || !secondCard) {
        complete(completion);
        return;
    }
    // Both cards were looked up beforehand, as seating the first one may overwrite the place where
    // the second is found.
    seatCard(first.second.source, first.second.index, firstCard);
    seatCard(second.second.source, second.second.index, secondCard);
    executeCardMovementTimed(firstCard, secondCard->getPosition(), nullptr, SWAP_SECONDS, 0, nullptr);
    executeCardMovementTimed(secondCard, firstCard->getPosition(), nullptr, SWAP_SECONDS, SWAP_LAG, completion);
}
