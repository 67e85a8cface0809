// The outlines and shades that show where a card may go.

#include "battle/table/CardManager.h"

#include "battle/table/Card.h"
#include "battle/table/CardOverlay.h"

#include <algorithm>

using namespace engine;

// Drives the board overlays through two lights, a shade for cells that are closed and an outline
// for cells that are open. maskInvalidConnections stores the line of the first card in sorted
// order, and updateAllOverlays searches that line while a turn is under way, shading whatever lies
// outside it. The overlays follow m_cardsPlaced, the selection and the Swap mode, so those must be
// up to date before a refresh.
void CardManager::dim(CardOverlay* overlay, bool animated) {
    overlay->setOverlayColor(CardOverlay::DEFAULT_OVERLAY_COLOR, animated);
    overlay->setOverlayVisible(true, animated);
    overlay->setOutlineVisible(false, animated);
    overlay->setVisible(true);
}

void CardManager::maskInvalidConnections(int cell) {
    m_highlightedLine = lineFrom(cell);
    // lineFrom starts at the given cell and may run downwards, while binary_search here and in
    // updateAllOverlays needs ascending order.
    std::ranges::sort(m_highlightedLine);
    m_highlightedOverlay = nullptr;
    for (int index = 0; index < std::ssize(m_boardOverlays); ++index) {
        CardOverlay* overlay = m_boardOverlays[index];
        if (std::ranges::binary_search(m_highlightedLine, index)) {
            // The light of the cell just taken must not come back over its card.
            overlay->setOverlayVisible(false, false);
            overlay->setVisible(false);
        } else {
            dim(overlay, false);
        }
        overlay->setLocalZOrder(Z_OVERLAY);
    }
}

// Applies before the first card of a turn is placed. The cell the dragged card came from counts as
// open, so the card can be put back.
void CardManager::showOpenPositions() {
    if (m_cardsPlaced > 0 || hasEffectsModeEnabled(EffectsMode::Swap)) {
        return;
    }
    for (std::size_t cell = 0; cell < m_boardOverlays.size(); ++cell) {
        m_boardOverlays[cell]->setOutlineVisible(!m_board[cell] || m_board[cell] == m_draggedCard, true);
    }
}

void CardManager::updateAllOverlays(bool released) {
    if (m_cardsPlaced == CARDS_PER_TURN || hasEffectsModeEnabled(EffectsMode::Swap)) {
        return;
    }
    // With nothing placed there is no line to keep to, and one left from an earlier turn must not
    // count.
    if (m_cardsPlaced == 0) {
        m_highlightedLine.clear();
    }
    // While the selected card itself lies on the line, the mask is lifted and all empty cells are
    // offered again.
    const bool firstCardSelected = m_selectedCard && std::ranges::any_of(m_highlightedLine, [this](int cell) {
                                       return getCardAt(Source::Board, cell) == m_selectedCard;
                                   });
    const bool masked = m_cardsPlaced > 0 && !firstCardSelected;
    // After a release the outlines go out unless a card is still selected.
    const bool outlined = !released || m_selectedCard;

    m_highlightedOverlay = nullptr;
    for (int cell = 0; cell < std::ssize(m_boardOverlays); ++cell) {
        CardOverlay* overlay = m_boardOverlays[cell];
        if (masked && !std::ranges::binary_search(m_highlightedLine, cell)) {
            dim(overlay, true);
            overlay->setLocalZOrder(Z_OVERLAY);
        } else {
            if (masked && m_board[cell]) {
                overlay->setOverlayColor(CardOverlay::DEFAULT_OVERLAY_COLOR, true);
            }
            overlay->setOverlayVisible(false, true);
            overlay->setOutlineVisible(outlined && !m_board[cell], true);
        }
        // maskInvalidConnections hides the overlays on the line completely, so they are made
        // visible again here.
        overlay->setVisible(true);
        overlay->setOpacity(OPAQUE);
    }
}

// Switches the lights off without animation and puts overlays and cards back to their normal
// depth. m_highlightedLine is left as it is; updateAllOverlays clears it once no cards are placed.
void CardManager::clearAllOverlays() {
    for (CardOverlay* overlay : m_boardOverlays) {
        overlay->setLocalZOrder(Z_STANDARD);
        overlay->setGlobalZOrder(0);
        overlay->setOverlayVisible(false, false);
        overlay->setOutlineVisible(false, false);
    }
    for (Card* card : m_allCards) {
        card->setGlobalZOrder(0);
    }
    disableCardHandGlowParticles();
    m_highlightedOverlay = nullptr;
}

void CardManager::coverAllCards() {
    for (CardOverlay* overlay : m_boardOverlays) {
        dim(overlay, true);
    }
}
