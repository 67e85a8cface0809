/*
 * Builds the card table and keeps the state that its turns share. init creates the layers and a
 * shuffled deck; the configure methods then supply the board, the tray positions and the
 * callbacks. m_board holds a card or null for each cell, while m_allCards lists the whole deck
 * wherever its cards are, which is what pausing and rotating go through. startTurn clears what the
 * last turn left behind, and endTurn locks the board and sets the mode to None.
 */
#include "battle/table/CardManager.h"

#include "battle/table/Card.h"
#include "battle/table/CardOverlay.h"
#include "battleui/tray/TrayUI.h"
#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/util/ZVPrint.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int JOKER_COUNT = 2;
constexpr int CENTER_SIDE = 3;
constexpr int CONTAINER_CAPACITY = 100;
constexpr float SELECTION_OUTLINE_SCALE = 1.1f;
constexpr float ROTATION_SECONDS = 0.5f;

constexpr const char* HAND_GLOW_EFFECT = "ZV_CardGlow_Purple_03";
/// The most cells that the lines of one turn can cover.
constexpr int HAND_GLOW_COUNT = 19;
constexpr int MAGIC_PARTICLE_BUDGET = 1000;

// Overlay and outline both start switched off; the caller turns on what it needs.
CardOverlay* createHiddenOverlay(float scale) {
    CardOverlay* overlay = CardOverlay::create(Card::SIZE);
    overlay->setOverlayVisible(false, false);
    overlay->setOutlineVisible(false, false);
    overlay->setScale(scale);
    return overlay;
}

} // namespace

CardManager::CardManager() {
    // The counter is static, so a new table restarts it at zero.
    s_actionNumber = 0;
}

CardManager::~CardManager() = default;

// The order matters: the cards need the loaded sheet, the container they are added to and the deck
// position, and shuffle needs the finished deck.
bool CardManager::init() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(Card::SHEET);
    createParticleNodes();
    createContainer();
    const Size screen = ZVApp::info().size;
    // Half a card beyond the right edge, so that an unscaled card is just out of sight: on a
    // screen 1000 wide, x is 1000 + 41 = 1041.
    m_deckPosition = Vec2(screen.width + Card::SIZE.width / 2, screen.height / 2);
    createDeck();
    setCascadeOpacityEnabled(true);
    shuffle();
    return true;
}

std::string CardManager::getDescription() const {
    return ZVPrint::stringWithFormat("<CardManager | Tag = %d, LocalZ = %d, GlobalZ = %f, Order = %d>", getTag(),
                                     getLocalZOrder(), getGlobalZOrder(), getOrderOfArrival());
}

void CardManager::createParticleNodes() {
    const Vec2 offScreen = -Vec2(ZVApp::screenSize());
    // The node must hold the particles of all the glows at once: at 40 particles per effect, 19 *
    // 40 = 760.
    const int glowBudget = HAND_GLOW_COUNT * ZVApp::getParticleCountForEffect(HAND_GLOW_EFFECT);
    m_handGlowParticles = ZVParticleNode::create(glowBudget, "card_hand_glow_particles");
    if (m_handGlowParticles) {
        m_handGlowParticles->setPosition(offScreen);
        addChild(m_handGlowParticles, Z_TOPMOST);
        // The glows are made in advance, inactive and off screen, so that a turn has only to place
        // and activate them.
        for (int count = 0; count < HAND_GLOW_COUNT; ++count) {
            if (ZVParticleEffect* glow = m_handGlowParticles->addEffect(std::string(HAND_GLOW_EFFECT))) {
                glow->setPosition(offScreen.x, offScreen.y);
                glow->setActive(false);
            }
        }
    }

    m_magicParticles = ZVParticleNode::create(MAGIC_PARTICLE_BUDGET, "magic_particles");
    if (m_magicParticles) {
        m_magicParticles->setSelfCleaning(true);
        addChild(m_magicParticles, Z_TOPMOST);
    }
}

void CardManager::createDeck() {
    for (int suit = 0; suit < PokerCard::SUIT_COUNT; ++suit) {
        for (int value = 1; value <= PokerCard::CARDS_PER_SUIT; ++value) {
            m_deck.push_back(Card::create(static_cast<CardSuit>(suit), static_cast<CardValue>(value)));
        }
    }
    for (int count = 0; count < JOKER_COUNT; ++count) {
        m_deck.push_back(Card::create(CardValue::Joker));
    }
    for (Card* card : m_deck) {
        // Replaces the scale that the card chose for itself when it showed its first face.
        card->setScale(ZVApp::designScalar());
        card->setVisible(false);
        card->setPosition(m_deckPosition);
        addChildToContainer(card, Z_CARDS);
        m_allCards.emplace_back(card);
    }
}

void CardManager::createContainer() {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(Card::SHEET);
    // A batch node draws with a single texture, so whatever is added to it needs frames from the
    // same texture as this one.
    Texture* texture = frames->getSpriteFrameByName("card_slot.png")->getTexture();
    m_primaryCardContainer = SpriteBatchNode::createWithTexture(texture, CONTAINER_CAPACITY);
    addChild(m_primaryCardContainer);
    // Added after the container, so at equal z order its children are drawn above the cards lying
    // on the table.
    m_motionLayer = Node::create();
    addChild(m_motionLayer);
}

void CardManager::addChildToContainer(Node* node, int zOrder) {
    addChildToContainer(getPrimaryCardContainer(), node, zOrder);
}

void CardManager::addChildToContainer(Node* container, Node* node, int zOrder) {
    // A node that is already in the container keeps its old z order here; transplantNode would
    // change it.
    if (node && node->getParent() != container) {
        transplantNode(node, container, zOrder);
    }
}

// Returns true only if the node got a new parent. Under the same parent it just takes the new z
// order.
bool CardManager::transplantNode(Node* node, Node* parent, int zOrder) const {
    if (!node || !parent) {
        return false;
    }
    if (node->getParent() == parent) {
        node->setLocalZOrder(zOrder);
        return false;
    }
    // Passing false skips the cleanup, so actions running on the node go on under the new parent.
    node->removeFromParent(false);
    parent->addChild(node, zOrder);
    return true;
}

void CardManager::reorderContainer() {
    getPrimaryCardContainer()->sortAllChildren();
}

void CardManager::configureBoard(const std::array<Vec2, CELL_COUNT>& positions, const Vec2& origin) {
    // A nonzero size marks the board as configured. Later calls are ignored, since a second pass
    // would empty the cells and add a second set of overlays.
    if (m_boardSize != 0) {
        return;
    }
    m_boardOrigin = origin;
    m_boardSize = BOARD_SIDE;
    m_centerSize = CENTER_SIDE;
    m_board.assign(CELL_COUNT, nullptr);
    m_boardPositions.assign(positions.begin(), positions.end());

    m_selectionOverlay = createHiddenOverlay(SELECTION_OUTLINE_SCALE);
    // The outline is switched on but the node itself is hidden, so making the node visible is
    // enough to show the selection.
    m_selectionOverlay->setOutlineVisible(true, false);
    m_selectionOverlay->setVisible(false);
    addChildToContainer(m_selectionOverlay, Z_OVERLAY);

    for (const Vec2& position : positions) {
        CardOverlay* overlay = createHiddenOverlay(ZVApp::designScalar());
        overlay->setPosition(position);
        addChildToContainer(overlay, Z_OVERLAY);
        m_boardOverlays.emplace_back(overlay);
    }

    // The cells nearest to and farthest from (0, 0) serve as opposite corners, which holds for an
    // upright grid with positive coordinates. With cells from (100, 100) to (500, 500), the centre
    // bounds are 400 by 400 at (100, 100); half a card more on each side gives board bounds of 482
    // by 496 at (59, 52).
    const auto [nearest, farthest] = std::ranges::minmax(positions, {}, &Vec2::lengthSquared);
    m_boardCenterBounds = Rect(nearest, Size(farthest - nearest));
    m_boardBounds = Rect(nearest - Card::SIZE / 2, m_boardCenterBounds.size + Card::SIZE);
}

void CardManager::configureTrayPositions(TrayUI* playerTray, TrayUI* opponentTray) {
    const auto measure = [](TrayUI* tray, std::vector<Vec2>& positions) {
        std::size_t slot = 0;
        for (const Node* marker : tray->getCardPosNodeData()) {
            // Slots are filled in the order of the markers and kept in world space, so they do not
            // depend on the tray's own node. The vector must already have its full size: at throws
            // when there are more markers than slots.
            positions.at(slot++) = marker->convertToWorldSpaceAR(Vec2::ZERO);
        }
        if (const Node* bonusMarker = tray->getCardPosBonusData()) {
            positions.at(BONUS_SLOT) = bonusMarker->convertToWorldSpace(Vec2::ZERO);
        }
    };
    measure(playerTray, infoOf(Source::Player1).positions);
    measure(opponentTray, infoOf(Source::Player2).positions);
}

void CardManager::configurePlayerAttributes(bool playerIsNPC, bool opponentIsNPC) {
    infoOf(Source::Player1).isNPC = playerIsNPC;
    infoOf(Source::Player2).isNPC = opponentIsNPC;
}

void CardManager::configureFirstCardSelectedCallback(std::function<void(bool)> callback) {
    m_firstCardSelectedCallback = std::move(callback);
}

void CardManager::configureHandValidationCallback(std::function<bool(const Cards&, bool)> callback) {
    m_handValidationCallback = std::move(callback);
}

void CardManager::configureBatchHandValidationCallback(std::function<bool(Cards*)> callback) {
    m_batchHandValidationCallback = std::move(callback);
}

void CardManager::configureCardUsageCallback(std::function<void(bool)> callback) {
    m_cardUsageCallback = std::move(callback);
}

void CardManager::configureCardPlacedCallback(std::function<void(int)> callback) {
    m_cardPlacedCallback = std::move(callback);
}

void CardManager::configureBoardEffectResyncCallback(std::function<void(bool)> callback) {
    m_boardEffectResyncCallback = std::move(callback);
}

// This and the two methods below let the table work without a listener: a callback that was not
// configured is skipped.
void CardManager::reportPlacement(int code) {
    if (m_cardPlacedCallback) {
        m_cardPlacedCallback(code);
    }
}

void CardManager::reportUsage(bool inUse) {
    if (m_cardUsageCallback) {
        m_cardUsageCallback(inUse);
    }
}

void CardManager::resyncBoardEffects(bool show) {
    if (m_boardEffectResyncCallback) {
        m_boardEffectResyncCallback(show);
    }
}

void CardManager::resyncBoardEffectsAfter(float seconds) {
    // The delay runs as an action on this node, so pausing the table also holds back the resync.
    runAction(
        Sequence::create(DelayTime::create(seconds), CallFunc::create(this, &CardManager::resyncBoardEffects, true)));
}

// Runs the completion at once rather than as an action; null means that the caller wants no
// notice.
void CardManager::complete(CallFunc* completion) {
    if (completion) {
        completion->execute();
    }
}

void CardManager::playSound(const char* label) {
    RUReredManager::getInstance()->play(label);
}

// Pausing a node does not reach its children, so the container and the cards are paused one by
// one. resume must cover the same nodes, or some would stay frozen.
void CardManager::pause() {
    Node::pause();
    getPrimaryCardContainer()->pause();
    for (Card* card : m_allCards) {
        card->pause();
    }
    if (m_selectionOverlay) {
        m_selectionOverlay->pause();
    }
}

void CardManager::resume() {
    Node::resume();
    getPrimaryCardContainer()->resume();
    for (Card* card : m_allCards) {
        card->resume();
    }
    if (m_selectionOverlay) {
        m_selectionOverlay->resume();
    }
}

void CardManager::setCurrentMode(Source side) {
    // Only one step is remembered: after Player1 and then Player2, the previous mode is Player1.
    m_previousMode = std::exchange(m_currentMode, side);
}

void CardManager::setPreviousMode() {
    // Swapping keeps the mode being left, so a second call returns to it.
    std::swap(m_currentMode, m_previousMode);
}

// Resets the state of the turn before touching the cards. Hands count as valid until a check says
// otherwise, and NO_INDEX marks a placement that has not been made.
void CardManager::startTurn() {
    m_cardsPlaced = 0;
    m_isOverBoard = true;
    m_isDragging = false;
    m_connectionIndex = NO_INDEX;
    if (m_turnEndCallback) {
        m_turnEndCallback(false);
    }

    clearAllOverlays();
    if (m_selectionOverlay) {
        m_selectionOverlay->removeFromParent();
    }
    m_selectedCard = nullptr;
    m_selectedCardInfo.clear();
    m_placements = {};
    m_placedIndices.fill(NO_INDEX);
    for (PlayerInfo& side : m_playerInfo) {
        side.validHands.fill(true);
    }

    // Cards from earlier turns become fixed, so that only cards placed from now on can be picked
    // up again.
    lockBoardCards();
    for (int cell : placesOf(Source::Board, true)) {
        // The card is used without a null check, so placesOf must list only occupied cells here.
        getCardAt(Source::Board, cell)->setLocalZOrder(Z_STANDARD);
    }
    reorderContainer();
}

void CardManager::endTurn() {
    lockBoardCards();
    m_isOverBoard = true;
    m_isDragging = false;
    m_cardsPlaced = 0;
    // Moves the side that has just played into m_previousMode, where setPreviousMode can bring it
    // back.
    setCurrentMode(Source::None);
}

void CardManager::lockBoardCards() {
    for (Card* card : m_board) {
        // Empty cells are null.
        if (card) {
            card->setLocked(true);
        }
    }
}

// Visible nodes turn over half a second, while hidden ones take the angle at once and are already
// aligned when they appear. Going through m_allCards includes cards in the deck and in the hands.
void CardManager::setCardRotation(float angle) {
    const auto turn = [angle](Node* node) {
        if (node->isVisible()) {
            node->runAction(EaseSineInOut::create(RotateTo::create(ROTATION_SECONDS, angle)));
        } else {
            node->setRotation(angle);
        }
    };
    std::ranges::for_each(m_allCards, turn);
    std::ranges::for_each(m_boardOverlays, turn);
}
