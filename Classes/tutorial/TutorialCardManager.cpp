/*
 * Rigs the decks of the first and the magic battle, and guides the player through the first
 * battle's opening hand. The script's step is kept by the battle manager; together with the number
 * of cards placed it decides which cells take a card, where the arrow points and which touches the
 * blocker lets through. A finished touch leads to followPlacement, which moves the script from the
 * first card to the second and then to HandPlayed, where the damage lesson takes over. In other
 * battles touches and drops are handled as CardManager does.
 */
#include "tutorial/TutorialCardManager.h"

#include "battle/BattlePlayer.h"
#include "battle/table/Card.h"
#include "battle/table/CardOverlay.h"
#include "battle/table/CardRigData.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/util/ZVPrint.h"
#include "tutorial/BarelyTutorialBattleManager.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"
#include "tutorial/TutorialTracking.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

using enum CardSuit;
using enum CardValue;

const std::vector<CardRigData> FIRST_BATTLE_DECK = {
    {Diamonds, Ace, 0},   {Clubs, Six, 1},     {Diamonds, Queen, 2},  {Diamonds, Six, 3},   {Clubs, Seven, 4},
    {Hearts, King, 5},    {Spades, King, 6},   {Hearts, Queen, 7},    {Spades, Two, 8},     {Spades, Jack, 9},
    {Diamonds, Four, 10}, {Spades, Queen, 11}, {Diamonds, King, 12},  {Spades, Three, 13},  {Spades, Four, 14},
    {Diamonds, Two, 15},  {Spades, Five, 16},  {Hearts, Three, 17},   {Spades, Six, 18},    {Diamonds, Nine, 19},
    {Hearts, Eight, 20},  {Spades, Seven, 21}, {Diamonds, Seven, 22}, {Diamonds, Five, 23}, {Clubs, Four, 24},
    {Hearts, Five, 25},   {Hearts, Ten, 26},   {Clubs, Nine, 27},     {Hearts, Nine, 28},   {Spades, Eight, 29},
    {Clubs, Eight, 30},   {Clubs, Jack, 31},   {Hearts, Jack, 32},
};
const std::vector<CardRigData> MAGIC_BATTLE_DECK = {{Spades, 0}, {Spades, 1}, {Spades, 2}, {Spades, 3},
                                                    {Spades, 6}, {Spades, 9}, {Spades, 10}};

/// The ring without the ends of the one line on which the queen and the king make no hand.
const std::vector<int> FIRST_CARD_CELLS = {1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23};

constexpr const char* VALID_HAND_TEXT =
    "You must form a valid 5-card poker hand.\n\n (More details in the \"Help\" section.)";

constexpr Vec2 ABOVE_BOARD{0, 320};
constexpr float BUBBLE_MARGIN = 20;
constexpr float ARROW_GAP = 20;
constexpr float ARROW_Z = 2;
constexpr float HIGHLIGHTED_CARD_Z = 3;
constexpr Size REGION_MARGIN{2, 2};

bool inFirstBattle() {
    return ZVApp::playerData()->inTutorialSequence(ZVTutorial::Sequence::FirstBattle);
}

bool contains(const std::vector<int>& cells, int cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

void letOnlyRegionsThrough() {
    TutorialLayerBlocker* blocker = LessonOverlay::layer()->getBlocker();
    blocker->setIgnoreHoleEdgeHits(true);
    blocker->setValidationFlags(TutorialLayerBlocker::VALIDATE_TEXTURE);
}

} // namespace

Vec2 TutorialCardManager::aboveBoard() {
    return ZVApp::screenCenter() + ABOVE_BOARD;
}

bool TutorialCardManager::init() {
    if (!CardManager::init())
        return false;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_tutorial.plist");
    // Only these two battles get a rigged deck; in the others it stays as CardManager::init left
    // it.
    if (inFirstBattle())
        CardRigData::rigIt(FIRST_BATTLE_DECK, m_deck);
    else if (ZVApp::playerData()->inTutorialSequence(ZVTutorial::Sequence::MagicBattle))
        CardRigData::rigIt(MAGIC_BATTLE_DECK, m_deck);
    return true;
}

std::string TutorialCardManager::getDescription() const {
    return ZVPrint::stringWithFormat("<TutorialCardManager | Tag = %d, LocalZ = %d, GlobalZ = %f, Order = %d>",
                                     getTag(), getLocalZOrder(), getGlobalZOrder(), getOrderOfArrival());
}

void TutorialCardManager::createContainer() {
    m_primaryCardContainer = Node::create();
    addChild(m_primaryCardContainer);
    // Added after the card container, so at equal z order what moves is drawn over the cards that
    // lie still.
    m_motionLayer = Node::create();
    addChild(m_motionLayer);
}

// None outside the first battle or without a battle manager, so comparisons with a placement step
// fail there. None also counts as less than HandPlayed, which is why onTouchEnded asks for the
// first battle as well.
TutorialCardManager::Step TutorialCardManager::step() const {
    return inFirstBattle() && m_tutorialBattleManager ? m_tutorialBattleManager->getZ0B1Step() : Step::None;
}

// Points at a card of the player's hand: raises it over the overlay, sets the arrow above it and
// opens its slot to touches. The first card also brings the drag bubble, which guideSecondCard
// later reuses with another text.
void TutorialCardManager::placeArrowAtCardIndex(Source source, int index) {
    if (!inFirstBattle())
        return;
    TutorialLayer* overlay = LessonOverlay::layer();
    TutorialLayerBlocker* blocker = overlay->getBlocker();
    if (step() == Step::PlaceFirstCard) {
        blocker->setAlwaysCheckTexture(true);
        m_bubble = TutorialText::create(TutorialText::Variant::Wide, DRAG_TEXT);
        LessonOverlay::showBubble(m_bubble, aboveBoard());
        m_bubble->hideTextsItCuts(getParent());
        hideOpponentsPartsUnderBubble();
    }
    // Done before the new card is looked up, so the old one goes back among the others even when
    // the slot turns out empty.
    lowerHighlightedCard();
    Card* card = getCardAt(Source::Player1, index);
    if (!card)
        return;
    m_highlightedCard = card;
    card->setGlobalZOrder(HIGHLIGHTED_CARD_Z);

    LessonOverlay::dismiss(m_currentArrow);
    m_currentArrow = overlay->getDownArrow(true);
    m_currentArrow->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    m_currentArrow->setPosition(arrowPositionOver(source, index));
    m_currentArrow->setVisible(true);
    m_currentArrow->runAction(overlay->getVertBounce());
    m_currentArrow->setGlobalZOrder(ARROW_Z);

    // One hand region is kept at a time. Left in place, the earlier card's region would go on
    // letting touches through.
    if (m_regionId != NO_REGION)
        blocker->removeSelectableRegion(m_regionId);
    // Measured around the slot, not the card, which may be on the move. A card of 100 by 140 gets
    // a region of 102 by 142.
    m_regionId = blocker->addSelectableRegion(
        LessonOverlay::rectAround(getCardPositionAt(source, index), card->getBoundingBox().size + REGION_MARGIN));
    openOutlinedCellsToTaps();
    if (step() == Step::PlaceFirstCard)
        letOnlyRegionsThrough();
}

// The card pointed at may be raised by a tap and then sent by a tap on a cell that it may take, as everywhere else: the
// lesson's blocker lets those cells' touches through too.
void TutorialCardManager::openOutlinedCellsToTaps() {
    TutorialLayerBlocker* blocker = LessonOverlay::layer()->getBlocker();
    // The exchange empties the list while the old regions are removed, so the ids collected below
    // are those of the present step alone.
    for (const int id : std::exchange(m_cellRegionIds, {}))
        blocker->removeSelectableRegion(id);
    // The first card may go to any outlined cell, the second only to the connection cell, if one
    // is set. At other steps the list stays empty and no cell is opened.
    std::vector<int> cells;
    if (step() == Step::PlaceFirstCard)
        cells = FIRST_CARD_CELLS;
    else if (step() == Step::PlaceSecondCard && m_connectionIndex != NO_INDEX)
        cells = {m_connectionIndex};
    for (const int cell : cells) {
        // NO_REGION is not stored, so the removal at the next call gets only ids of regions that
        // were added.
        const int id = blocker->addSelectableRegion(cellRect(getBoardPositionAt(cell)));
        if (id != TutorialLayerBlocker::NO_REGION)
            m_cellRegionIds.push_back(id);
    }
}

// Half the card's height plus the gap above the slot's centre: for a height of 140 that is 70 + 20
// = 90. An empty slot is measured by the standard card size, so the arrow has a place there too.
Vec2 TutorialCardManager::arrowPositionOver(Source source, int slot) const {
    const Card* card = getCardAt(Source::Player1, slot);
    const float height = card ? card->getBoundingBox().size.height : Card::SIZE.height;
    return getCardPositionAt(source, slot) + Vec2(0, height / 2 + ARROW_GAP);
}

// For a card that was picked up but not placed, since dragging it dismissed the arrow. Old actions
// are stopped before the bounce starts, or two would move the arrow at once.
void TutorialCardManager::bringArrowBack(int slot) {
    TutorialLayer* overlay = LessonOverlay::layer();
    if (!m_currentArrow)
        m_currentArrow = overlay->getDownArrow(false);
    m_currentArrow->setPosition(arrowPositionOver(Source::Player1, slot));
    m_currentArrow->stopAllActions();
    m_currentArrow->setVisible(true);
    m_currentArrow->runAction(overlay->getVertBounce());
    overlay->fadeInArrow(m_currentArrow, false);
}

void TutorialCardManager::lowerHighlightedCard() {
    if (m_highlightedCard)
        m_highlightedCard->setGlobalZOrder(0);
}

bool TutorialCardManager::onTouchBegan(Touch* touch) {
    const bool held = CardManager::onTouchBegan(touch);
    // Holds only while a card is in hand and none has been placed. Until this has run,
    // m_allowedCells isn't filled with the first card's cells, which
    // validateDropDetectionForNormalAccess checks at this step.
    if (held && step() == Step::PlaceFirstCard && m_cardsPlaced == 0) {
        letOnlyRegionsThrough();
        LessonOverlay::spotlight()->setVisible(false);
        m_allowedCells = FIRST_CARD_CELLS;
        for (const int cell : m_allowedCells)
            m_boardOverlays.at(cell)->setVisible(true);
        outlineAllowedCells();
    }
    return held;
}

bool TutorialCardManager::onTouchMoved(Touch* touch) {
    const bool held = CardManager::onTouchMoved(touch);
    const bool placing = step() == Step::PlaceFirstCard || step() == Step::PlaceSecondCard;
    // The arrow has done its work once the card moves. If the touch ends without a placement,
    // followPlacement brings it back.
    if (m_currentArrow && placing) {
        m_currentArrow->stopAllActions();
        LessonOverlay::dismiss(m_currentArrow);
    }
    // The top row, where the card may go, lies under the lesson's bubble: the card rides over the overlay, as the
    // card pointed at stands over it, also when a tap that raised it first has set it back among the others.
    if (m_draggedCard && placing) {
        m_draggedCard->setGlobalZOrder(HIGHLIGHTED_CARD_Z);
        takeTheCellUnderTheFinger();
    }
    return held;
}

// The card rides above the finger, and no cell lights under it here: the cells that it may take are outlined and
// nothing else. So where the card itself is over no cell that takes it, such as the one above an outlined cell that a
// centre card fills, the outlined cell under the finger takes it.
void TutorialCardManager::takeTheCellUnderTheFinger() {
    // A target that the card itself has found takes precedence over the one under the finger.
    if (m_activeCardInfo.dIndex != NO_INDEX)
        return;
    const Size size(m_draggedCard->getContentSize().width * m_draggedCard->getScaleX(),
                    m_draggedCard->getContentSize().height * m_draggedCard->getScaleY());
    // Taking away the drag offset moves the card's centre to the finger, and half the size leads
    // to the lower left corner. A card of 100 by 140 at (300, 500) with an offset of (0, 80) gives
    // a centre of (300, 420) and a corner of (250, 350).
    const Rect underFinger(m_draggedCard->getPosition() - m_dragOffset - size / 2, size);
    for (int cell = 0; cell < std::ssize(m_board); ++cell) {
        // The cell that the dragged card came from still holds it and counts as open. The check
        // also records the cell as the target, so the loop stops at the first hit.
        const bool open = !m_board[cell] || m_board[cell] == m_draggedCard;
        if (open && validateDropDetectionForNormalAccess(Source::Board, cell, underFinger))
            break;
    }
    constrainDropTarget();
}

// Not a mere test: on success it writes the drop target into m_activeCardInfo. In the first battle
// a cell takes the card if the rectangle meets its probe and, for the first card, if it is one of
// the allowed cells. A refusal leaves the target untouched.
bool TutorialCardManager::validateDropDetectionForNormalAccess(Source source, int cell, const Rect& cardRect) {
    if (!inFirstBattle())
        return CardManager::validateDropDetectionForNormalAccess(source, cell, cardRect);
    if (step() == Step::PlaceFirstCard && !contains(m_allowedCells, cell))
        return false;
    if (!cardRect.intersectsRect(dropProbe(getCardPositionAt(source, cell))))
        return false;
    m_activeCardInfo.dSource = source;
    m_activeCardInfo.dIndex = cell;
    return true;
}

bool TutorialCardManager::onTouchEnded(Touch* touch) {
    // The arrow counts on the hand staying in order.
    if (inFirstBattle() && step() < Step::HandPlayed && m_activeCardInfo.dSource == Source::Player1) {
        // A drop on the player's own hand becomes a drop on nothing. This has to precede
        // CardManager::onTouchEnded, which ends the drag with this target.
        m_activeCardInfo.dSource = Source::None;
        m_activeCardInfo.dIndex = NO_INDEX;
    }
    const bool held = CardManager::onTouchEnded(touch);
    if (inFirstBattle())
        followPlacement();
    return held;
}

// Decides after each finished touch what the guidance does next, from the moves in m_placements,
// the count of cards placed and the step. Moves from hand to board count; anything else is no
// placement.
void TutorialCardManager::followPlacement() {
    const bool placed = std::ranges::any_of(m_placements, [](const CardInfo& move) {
        return move.sSource == Source::Player1 && move.dSource == Source::Board;
    });
    if (!placed) {
        // The first card was let go elsewhere, so the arrow points at slot 0 again.
        if (step() == Step::PlaceFirstCard)
            bringArrowBack(0);
        return;
    }
    if (m_cardsPlaced > 0)
        lowerHighlightedCard();
    // One branch per touch matters here: guideSecondCard changes the step to PlaceSecondCard while
    // one card lies on the board, which is just what the last branch looks for. That one is meant
    // for a later touch that leaves the second card unplaced.
    if (m_cardsPlaced == CARDS_PER_TURN && step() == Step::PlaceSecondCard)
        endGuidance();
    else if (m_cardsPlaced == 1 && step() == Step::PlaceFirstCard)
        guideSecondCard();
    else if (m_cardsPlaced == 1 && step() == Step::PlaceSecondCard)
        bringArrowBack(1);
}

void TutorialCardManager::guideSecondCard() {
    // Set before the arrow moves: at PlaceFirstCard placeArrowAtCardIndex would create the drag
    // bubble anew, and openOutlinedCellsToTaps would open the first card's cells instead of the
    // connection cell.
    m_tutorialBattleManager->setZ0B1Step(Step::PlaceSecondCard);
    placeArrowAtCardIndex(Source::Player1, 1);
    if (m_bubble) {
        m_bubble->setText(VALID_HAND_TEXT);
        trackTutorialStep("3");
    } else {
        m_bubble = TutorialText::create(TutorialText::Variant::Wide, VALID_HAND_TEXT);
        LessonOverlay::layer()->addChild(m_bubble);
    }
    m_bubble->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    // The bubble moves from above the board to the top of the screen: at a height of 960 its upper
    // edge lies at 940.
    m_bubble->setPosition(ZVApp::screenCenter().x, ZVApp::screenSize().height - BUBBLE_MARGIN);
    // Called again after the new text and position, as the bubble now cuts across other things
    // than it did above the board.
    m_bubble->hideTextsItCuts(getParent());
    hideOpponentsPartsUnderBubble();
    m_bubble->doAutoFadeIn();
}

// m_bubble must be set, as both callers see to; the battle manager may be absent, and then nothing
// is hidden.
void TutorialCardManager::hideOpponentsPartsUnderBubble() {
    if (m_tutorialBattleManager)
        m_bubble->hidePartsItCuts(m_tutorialBattleManager->opponentsTrayParts());
}

void TutorialCardManager::endGuidance() {
    // The step that doCustomDamageSequence waits for: the damage of this hand is halted there and
    // explained.
    m_tutorialBattleManager->setZ0B1Step(Step::HandPlayed);
    // The references to bubble and arrow are given up before the overlay that showed them is
    // reset.
    m_bubble.reset();
    m_currentArrow.reset();
    m_cellRegionIds.clear();
    LessonOverlay::releaseBlocker();
    LessonOverlay::layer()->reset();
}

void TutorialCardManager::outlineAllowedCells() {
    // Goes over the whole board, so outlines and fills left by an earlier state vanish from the
    // cells that aren't allowed.
    for (int cell = 0; cell < std::ssize(m_boardOverlays); ++cell) {
        m_boardOverlays[cell]->setOutlineVisible(contains(m_allowedCells, cell), true);
        m_boardOverlays[cell]->setOverlayVisible(false, true);
    }
}

void TutorialCardManager::showOpenPositions() {
    if (step() != Step::PlaceFirstCard)
        return CardManager::showOpenPositions();
    for (int cell = 0; cell < std::ssize(m_boardOverlays); ++cell) {
        // The selection is tested first because an empty cell holds null too: with no card
        // selected, each empty cell would otherwise match and be outlined.
        const bool holdsSelection = m_selectedCard && m_board[cell] == m_selectedCard;
        m_boardOverlays[cell]->setOutlineVisible(holdsSelection || contains(m_allowedCells, cell), true);
    }
}

// Until the first card lies on the board, CardManager's own update is kept out, so the outlines
// show the lesson's cells and no others. From then on the usual display applies.
void TutorialCardManager::updateAllOverlays(bool released) {
    if (step() == Step::PlaceFirstCard && m_cardsPlaced == 0)
        outlineAllowedCells();
    else
        CardManager::updateAllOverlays(released);
}
