#pragma once

#include "battle/table/CardRestriction.h"
#include "battle/table/PokerCard.h"
#include "battle/table/Source.h"
#include "engine/actions/InstantActions.h"
#include "engine/scene/Node.h"

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

class Card;
class CardOverlay;
class Spell;
class TrayUI;
class ZVParticleNode;
struct AICardData;

/// The card table: the deck, the board and the two hands. It deals and moves cards, takes the player's touches and
/// hands completed lines to its callbacks; it knows nothing of hands or damage.
///
/// Every card is at all times in exactly one of the deck, a cell or a slot: an operation changes that at once and
/// then animates. A `completion` may be null, and runs once, when the last card has arrived.
/// The table lies at the origin, so its points are world points.
class CardManager : public engine::Node {
public:
    using Cards = std::vector<Card*>;
    using Path = std::vector<engine::Vec2>;

    // What the card-placed callback is told, apart from the cell of a turn's first card.
    static constexpr int CARD_INDEX_FROM_BOARD = -1;
    static constexpr int CARD_INDEX_INVALID = -2;
    static constexpr int CARD_INDEX_BOARD_TO_TRAY = -3;
    static constexpr int CARD_INDEX_FROM_TRAY = -4;
    static constexpr int CARD_INDEX_FAILED_TRAY_MOVE = -5;

    static constexpr int CARD_MOVE_ACTION_ID = 170;

    static constexpr int Z_STANDARD = 0;
    static constexpr int Z_OUTLINE = 0;
    static constexpr int Z_BG_PARTICLES = 100;
    static constexpr int Z_CARDS = 200;
    static constexpr int Z_OVERLAY = 400;
    static constexpr int Z_MOTION = 600;
    static constexpr int Z_INYOFACE = 1000;

    static constexpr int NO_INDEX = -1;
    static constexpr int BOARD_SIDE = 5;
    static constexpr int CELL_COUNT = BOARD_SIDE * BOARD_SIDE;
    static constexpr int HAND_SIZE = 4;
    static constexpr int BONUS_SLOT = 4;
    static constexpr int SLOT_COUNT = 5;
    static constexpr int CARDS_PER_TURN = 2;

    /// The ways in which a spell changes what the player may do.
    enum class EffectsMode { Swap, Rob, Random };
    enum class MoveType { Timed, Instant, Fade };

    /// Where a card comes from (s) and where it goes (d).
    struct CardInfo {
        Source sSource = Source::None;
        int sIndex = NO_INDEX;
        Source dSource = Source::None;
        int dIndex = NO_INDEX;

        void clear() { *this = CardInfo(); }
    };

    /// One side's tray.
    struct PlayerInfo {
        bool isNPC = false;
        Cards cards = Cards(SLOT_COUNT);
        std::vector<engine::Vec2> positions = std::vector<engine::Vec2>(SLOT_COUNT);
        /// Whether the slot's card would complete a hand, as far as it has been tried in this turn.
        std::array<bool, SLOT_COUNT> validHands{true, true, true, true, true};
    };

    static CardManager* create() { return engine::createObject<CardManager>(); }
    CardManager();
    ~CardManager() override;
    bool init() override;
    std::string getDescription() const override;
    void pause() override;
    void resume() override;

    // --- Configuration ---

    /// Only the first call counts.
    void configureBoard(const std::array<engine::Vec2, CELL_COUNT>& positions, const engine::Vec2& origin);
    void configureTrayPositions(TrayUI* playerTray, TrayUI* opponentTray);
    void configurePlayerAttributes(bool playerIsNPC, bool opponentIsNPC);
    virtual void finalizeConfiguration() {}

    void configureFirstCardSelectedCallback(std::function<void(bool)> callback);
    /// Is given a line and whether it is a bonus line, and says whether it is a hand. No cards: the turn has no more.
    void configureHandValidationCallback(std::function<bool(const Cards&, bool)> callback);
    /// Is given all lines of a turn that has several, may shorten the list, and says whether they are a combo.
    void configureBatchHandValidationCallback(std::function<bool(Cards*)> callback);
    /// True while a card is held or on its way.
    void configureCardUsageCallback(std::function<void(bool)> callback);
    void configureCardPlacedCallback(std::function<void(int)> callback);
    /// False before cards on the board move, true afterwards.
    void configureBoardEffectResyncCallback(std::function<void(bool)> callback);
    /// Runs at the start of every turn.
    std::function<void(bool)> m_turnEndCallback;

    // --- Containers ---

    virtual void createContainer();
    virtual engine::Node* getPrimaryCardContainer() const { return m_primaryCardContainer; }
    virtual void addChildToContainer(engine::Node* node, int zOrder);
    void addChildToContainer(engine::Node* container, engine::Node* node, int zOrder);
    /// The node's actions go on. True when it changed its parent.
    bool transplantNode(engine::Node* node, engine::Node* parent, int zOrder) const;
    void reorderContainer();

    // --- Sides and turns ---

    /// The side whose cards may be touched.
    Source getCurrentMode() const { return m_currentMode; }
    void setCurrentMode(Source side);
    void setPreviousMode();
    void startTurn();
    void endTurn();
    void endRound() { reclaimAllFromGameBoard(nullptr); }
    void lockBoardCards();
    int getCardsPlaced() const { return m_cardsPlaced; }
    /// No touch begins while cards move.
    bool isBusy() const { return m_busyCount > 0; }
    void forceTouchesEnabled() { m_busyCount = 0; }
    void CARD_ACTION_BEGAN(int actionNumber);
    void CARD_ACTION_ENDED(int actionNumber);

    // --- Dealing ---

    Card* dealCard() { return dealCard(CardRestriction()); }
    Card* dealCard(const CardRestriction& restriction);
    void shuffle();
    virtual void startRound(engine::CallFunc* completion);
    virtual void fillMissingCardsInCenterBlock(engine::CallFunc* completion);
    /// Leaves the last `reserved` slots of the hand as they are.
    virtual void fillHand(Source side, int reserved, engine::CallFunc* completion);
    /// With the bonus slot taken nothing happens, and the completion does not run.
    void dealBonusCard(Source side, engine::CallFunc* completion);
    void removeBonusCard(Source side, engine::CallFunc* completion);
    void cardDealtDelayEnded();
    void cardPassDelayEnded() {}
    virtual CardRestriction getCurrentRestrictions() const { return m_currentRestrictions; }
    virtual void setCurrentRestrictions(const CardRestriction& restrictions) { m_currentRestrictions = restrictions; }

    // --- Reading and writing the table. Cell 5 * row + column; an index out of range names nothing. ---

    static int sourceToIndex(Source source);
    Card* getCardAt(Source source, int index) const;
    void mapCardTo(Source source, int index, Card* card);
    static Card* disown(Cards& cards, int index);
    Card* disown(Source source, int index);
    Cards getHand(Source side, bool withBonus = false) const { return getContentsOf(side, withBonus); }
    Cards getContentsOf(Source source, bool withBonus = false) const;
    Cards getBoardContents() const { return m_board; }
    /// The front is the top.
    const Cards& getDeck() const { return m_deck; }
    Cards getAllCards() const;
    std::vector<engine::Vec2> getBoardPositions() const { return m_boardPositions; }
    engine::Vec2 getBoardPositionAt(int index) const { return getCardPositionAt(Source::Board, index); }
    engine::Vec2 getBoardPositionAt(int row, int column) const;
    engine::Vec2 getCardPositionAt(Source source, int index) const;
    virtual int getBoardSize() const { return m_boardSize; }
    bool isBoardFull() const;
    Card* getSelectedCard() const { return m_selectedCard; }
    /// The cell at the other end of a ring cell's line; NO_INDEX for a centre cell.
    int getEdgeAdjacentMatch(int cell) const;
    int getValidCardIndexFromSource(Source source) const;
    void setCardRotation(float angle);
    void dumpData() const {}

    virtual bool getTapPlacementEnabled() const { return m_tapPlacementEnabled; }
    virtual void setTapPlacementEnabled(bool enabled) { m_tapPlacementEnabled = enabled; }

    virtual int getEffectsMode() const { return m_effectsMode; }
    bool hasEffectsModeEnabled(EffectsMode mode) const;
    bool hasAnyOfEffectsModeEnabled(const std::vector<EffectsMode>& modes) const;
    bool hasAllOfEffectsModeEnabled(const std::vector<EffectsMode>& modes) const;
    /// True as soon as one of the modes is off.
    bool hasNoneOfEffectsModeEnabled(const std::vector<EffectsMode>& modes) const;
    void addEffectsMode(EffectsMode mode);
    void removeEffectsMode(EffectsMode mode);
    void removeEffectsMode(const std::vector<EffectsMode>& modes);
    void resetEffectsMode() { m_effectsMode = 0; }

    // --- Moving a card. `startStep` runs after the delay; without `keepFaces` the card gets its dealt face back. ---

    void int__executeCardMovement(MoveType type, Card* card, const Path& path, engine::CallFunc* startStep,
                                  float duration, float delay, bool keepFaces, engine::CallFunc* completion);
    void int__executeCardMovement(MoveType type, Card* card, const engine::Vec2& point, engine::CallFunc* startStep,
                                  float duration, float delay, bool keepFaces, engine::CallFunc* completion);
    void executeCardMovementTimed(Card* card, const Path& path, engine::CallFunc* startStep, float duration,
                                  float delay, engine::CallFunc* completion, bool keepFaces = true);
    void executeCardMovementTimed(Card* card, const engine::Vec2& point, engine::CallFunc* startStep, float duration,
                                  float delay, engine::CallFunc* completion, bool keepFaces = true);
    void executeCardMovementInstant(Card* card, const engine::Vec2& point, engine::CallFunc* startStep, float duration,
                                    float delay, engine::CallFunc* completion, bool keepFaces = true);
    void executeCardMovementFade(Card* card, const engine::Vec2& point, engine::CallFunc* startStep, float duration,
                                 float delay, engine::CallFunc* completion, bool keepFaces = true);

    // --- Touches. Each answers whether a card is held. ---

    virtual bool onTouchBegan(engine::Touch* touch);
    virtual bool onTouchMoved(engine::Touch* touch);
    virtual bool onTouchEnded(engine::Touch* touch);
    virtual bool onTouchCancelled(engine::Touch* touch) { return onTouchEnded(touch); }

    // --- Cell overlays ---

    virtual void showOpenPositions();
    void updateAllOverlays() { updateAllOverlays(false); }
    /// `released`: no finger is down, so open cells are outlined only for a selected card.
    virtual void updateAllOverlays(bool released);
    void clearAllOverlays();
    void coverAllCards();
    /// Dims every cell off the line that runs from this ring cell.
    void maskInvalidConnections(int cell);
    void maskInvalidConnections(int row, int column) { maskInvalidConnections(BOARD_SIDE * row + column); }

    // --- Submitting a turn's lines ---

    void submitAllHands();
    /// For the computer's side, after its two placements.
    void submitAllHands(int firstCell, int secondCell);
    void getNextHand();
    bool hasMoreHands() const;
    Cards generateMainHandComponents(int cell) const;
    /// The full border lines through the cell, five cards each.
    Cards generateBonusHandComponents(int cell) const;
    void disableCardHandGlowParticles();
    /// The card-placed callback is told the number of cards placed when this one lands.
    void automateCardPlacement(Source side, int slot, int cell);
    void automatedCardPlacementCompleted(Source source, int cell, int placedBefore, engine::CallFunc* completion);
    /// Exchanges two cards.
    void automateCardPlacement(const AICardData& first, const AICardData& second, engine::CallFunc* completion);

    // --- Operations of spells and effects ---

    void pass(engine::CallFunc* completion) { pass(m_currentMode, completion); }
    void pass(Source side, engine::CallFunc* completion);
    void reclaimAllFromGameBoard(engine::CallFunc* completion);
    void reset();
    void revokeCardsFromPlayer(Source side, int count, engine::CallFunc* completion);
    void siphon(Source from, Source to, engine::CallFunc* completion);
    /// Exchanges cards pair by pair, or sends them to the deck when the destination is None.
    void remap(Source source, const std::vector<int>& sourceIndices, Source destination,
               const std::vector<int>& destinationIndices, float delay, bool unused, engine::CallFunc* completion,
               const std::string& effect, float effectDuration, const std::string& sound, bool redeal, bool redraw);
    void moveCardsInPlay(Source source, const std::vector<int>& from, const std::vector<int>& to, float duration,
                         float stagger, engine::CallFunc* completion);
    void moveIndicesCompleted(Source source, const std::vector<int>& from, const std::vector<int>& to,
                              engine::CallFunc* completion);

    /// The wild card. A slot below 0 is chosen by chance.
    void mutateCardInPlayerHand(Source side, int slot, CardSuit suit, CardValue value, float, float,
                                engine::CallFunc* completion, const std::string& = {}, const std::string& = {});
    void cardMutateRouletteCompleted(Source source, int index, CardSuit suit, CardValue value);
    void cardMutatePostRouletteCompleted();
    void reseatCards(Source source);

    void mutateCardsInPlay(Source source, const std::vector<int>& indices, const std::vector<int>& cardIds,
                           float holdBase, float stagger, bool unused, engine::CallFunc* completion,
                           const std::string& effect, const std::string& sound);
    /// Nothing happens to an empty place, and the completion does not run.
    void mutateCard(Source source, int index, CardSuit suit, CardValue value, float unused, float delay, float hold,
                    engine::CallFunc* completion, const std::string& effect, const std::string& sound);
    void executeCardMutation(Card* card, CardSuit suit, CardValue value, float flipDuration, float unused, float delay,
                             float hold, engine::CallFunc* completion, const std::string& effect,
                             const std::string& sound);
    static void mutateCardFlip(Card* card, bool faceDown);
    static void mutateCardInternally(Card* card, CardSuit suit, CardValue value);

    /// Draws an angle in degrees, and gives the three centre cells on the line at that angle.
    float getRandomAngleAndCardIndices(int segments, std::vector<int>& indices) const;
    void doRouletteSpin(float angle, const std::vector<int>& cells, const std::string& effect,
                        const std::string& sound);

    void preview(const Spell* spell);
    void removePreview();
    /// Ends the preview and leaves the faces as they are.
    void keepPreview();

    void enableRobMode(Source side);
    void enableSwapMode(Source side);
    void setRandomSpellEnabled(bool enabled, Source side);
    void enableRandomMode(Source /*side*/) {}
    void executeSpellEffect(const std::string& effect, const engine::Vec2& position, float delay, float duration);

    void clearActiveCardParticles();
    void clearHandObserverParticleSystems() { clearObserverParticleSystems(m_handObserverParticles); }
    void clearBoardObserverParticleSystems() { clearObserverParticleSystems(m_boardObserverParticles); }
    void clearAllObserverParticleSystems();
    void destroyParticleSystems();

protected:
    /// By slot or cell; null where there is no glow.
    using Glows = std::vector<engine::Handle<ZVParticleNode>>;

    enum class QueueState { Fresh, Combo, MainHand, BonusHands };

    /// One card's part in a staggered movement.
    struct Flight {
        Card* card;
        engine::Vec2 target;
    };

    /// Behind the card container.
    static constexpr int Z_UNDER_CARDS = -1;
    static constexpr int Z_TOPMOST = 2000;
    static constexpr float SWAP_SECONDS = 0.75f;
    /// The second card of a swap leaves this much later.
    static constexpr float SWAP_LAG = SWAP_SECONDS / 4;
    /// Particles that no longer emit get this long to die away.
    static constexpr float PARTICLE_LINGER_SECONDS = 2;

    static bool isSide(Source source) { return sourceToIndex(source) != NO_INDEX; }
    /// The distance from one cell of a ring cell's line to the next; 0 for a centre cell.
    static int lineStep(int cell);
    static std::vector<int> lineFrom(int cell);
    static engine::Rect cellRect(const engine::Vec2& center);
    /// The small square that a dragged card must touch to be dropped there.
    static engine::Rect dropProbe(const engine::Vec2& center);
    static void complete(engine::CallFunc* completion);
    static void playSound(const char* label);
    PlayerInfo& infoOf(Source side) { return m_playerInfo.at(static_cast<std::size_t>(sourceToIndex(side))); }
    /// The occupied (or empty) cells, or slots of a hand without its bonus slot.
    std::vector<int> placesOf(Source source, bool occupied) const;
    /// Stores the card, locked if on the board and free otherwise.
    void seatCard(Source source, int index, Card* card);
    void createDeck();
    void createParticleNodes();
    static int nextActionNumber();

    void reportPlacement(int code);
    void reportUsage(bool inUse);
    void resyncBoardEffects(bool show);
    void resyncBoardEffectsAfter(float seconds);

    void deal(const std::vector<Flight>& flights, float duration, engine::CallFunc* completion);
    void returnToDeck(Cards cards);
    void flyToDeck(const Cards& cards, float duration, float stagger, bool keepFaces, engine::CallFunc* completion);
    std::vector<Flight> exchangeCards(Source source, const std::vector<int>& sourceIndices, Source destination,
                                      const std::vector<int>& destinationIndices);
    std::vector<Flight> discardCards(Source source, const std::vector<int>& indices);
    void playRemapEffects(Source source, const std::string& effect, float duration, const std::string& sound,
                          bool redeal, bool redraw);
    int chooseWildCardSlot(Source side) const;

    // Picking up and dragging
    bool acceptsTouches() const;
    bool isTrayOpen(Source side) const;
    void dragDetectionCheck(const engine::Vec2& point, const Cards& cards, Source source);
    void liftDraggedCard(const engine::Vec2& point);
    void attachTrailToDraggedCard();
    void dropDetectionCheck(const engine::Vec2& point, Source source);
    void findDropSlot(Source side, const engine::Rect& cardRect);
    void findDropCell(const engine::Rect& cardRect);
    /// Whether some cell accepts the card there.
    bool takesDrop(const engine::Rect& cardRect, bool swapping);
    virtual bool validateDropDetectionForNormalAccess(Source source, int cell, const engine::Rect& cardRect);
    virtual bool validateDropDetectionForUnrestrictedAccess(Source source, int cell);
    void constrainDropTarget();
    void unlightCell(bool outlined, bool animated);
    void validatePotentialHand();
    void resetDragProperties();

    // Settling a released card
    void finalizeDrag();
    void doFinalizeDragForNormalAccess();
    engine::Vec2 sendDraggedCardHome();
    engine::Vec2 takeBackFromBoard();
    void doFinalizeDragForNormalAccessOnBoard(Card* card, int cell, engine::Vec2& target);
    void doFinalizeDragForNormalAccessOnTray(Source side, Card* card, int slot, engine::Vec2& target);
    /// True when nothing was swapped.
    bool doFinalizeDragForUnrestrictedAccess();
    void recordPlacement();
    /// Where the card came from that last filled the placement now being made.
    Source currentPlacementSource() const;
    void checkValidIndices() { checkValidIndices(m_activeCardInfo.dSource, m_activeCardInfo.dIndex); }
    void checkValidIndices(Source source, int cell);
    void incrementCardsPlaced(bool up);
    /// Input waits until the card has landed.
    void snapDraggedCard(const engine::Vec2& target);
    void cardSnapCompleted();

    // Tapping. Those that answer say whether a card was placed.
    static bool hasTravelled(const engine::Touch* touch);
    bool isSwapPending() const;
    bool isSelectable(const Card* card) const;
    bool isTap(const engine::Touch* touch) const;
    bool tapDetectionCheck(const engine::Vec2& point, Source side);
    bool tapBoardWithSelection(const engine::Vec2& point, Source side);
    bool tapEmptyCell(int cell, Source side);
    bool tapTraysWithSelection(const engine::Vec2& point, Source side);
    bool tapEmptySlot(Source tray, int slot);
    void selectTrayCard(const engine::Vec2& point, Source side);
    void selectBoardCard(const engine::Vec2& point);
    void selectCardAt(Source source, int index);
    /// Makes the selected card the dragged one, bound for that place.
    void holdSelectedCard(Source destination, int index);
    void setSelectedCardState(Card* card, bool select, bool outline = true);
    void dropSelection() { setSelectedCardState(m_selectedCard, false); }
    void raiseSelectedCard();
    void putSelectedCardBack();

    // Spell modes
    void attachTrail(Card* card, EffectsMode mode);
    void playLandingBurst(EffectsMode mode, const engine::Vec2& position, float seconds);
    Glows createGlows(Source source, const std::string& effect, const char* nameFormat);
    void addHandGlows(Source side, const std::string& effect, const char* nameFormat);
    /// Puts the glows under the cards, on or off; the one at `raised` goes above them, on.
    void arrangeGlows(const Glows& glows, bool active, int raised = NO_INDEX, int raisedZ = 0);
    void arrangeSwapGlows(Card* heldCard);
    void sendSwapTargetBack();
    static void clearObserverParticleSystems(Glows& glows);
    /// Null while particles are off. The burst runs at the speed of the game's clock.
    ZVParticleNode* addBurst(const std::string& effect, const std::string& name, const engine::Vec2& position,
                             int zOrder = Z_INYOFACE);
    static void playBurstLater(ZVParticleNode* burst, float delay, float duration);
    static void letDie(ZVParticleNode* particles);
    static void removeLater(engine::Node* node, float seconds);

    // Showing hands
    Cards takeQueuedHand();
    void showHand(const Cards& hand);
    void lightHandGlows(const std::vector<int>& cells);
    static void dim(CardOverlay* overlay, bool animated);

    std::vector<engine::Handle<Card>> m_allCards;
    Cards m_deck;
    Cards m_board;
    std::array<PlayerInfo, 2> m_playerInfo;
    std::vector<int> m_dealtSlots;
    CardRestriction m_currentRestrictions;

    int m_boardSize = 0;
    int m_centerSize = 0;
    std::vector<engine::Vec2> m_boardPositions;
    engine::Vec2 m_boardOrigin;
    engine::Vec2 m_deckPosition;
    /// Spanned by the centres of the cells, and by their edges.
    engine::Rect m_boardCenterBounds;
    engine::Rect m_boardBounds;

    engine::Handle<engine::Node> m_primaryCardContainer;
    /// Above the container: cards that carry particles, and effects.
    engine::Node* m_motionLayer = nullptr;
    std::vector<engine::Handle<CardOverlay>> m_boardOverlays;
    engine::Handle<CardOverlay> m_selectionOverlay;
    CardOverlay* m_highlightedOverlay = nullptr;
    std::vector<int> m_highlightedLine;

    Source m_currentMode = Source::None;
    /// The side that waits while input is blocked.
    Source m_previousMode = Source::None;
    int m_busyCount = 0;
    int m_effectsMode = 0;
    int m_cardsPlaced = 0;
    std::array<int, CARDS_PER_TURN> m_placedIndices{NO_INDEX, NO_INDEX};
    std::array<CardInfo, CARDS_PER_TURN> m_placements;
    /// The cell that the turn's second card must take.
    int m_connectionIndex = NO_INDEX;

    Card* m_draggedCard = nullptr;
    CardInfo m_activeCardInfo;
    /// From the finger to the dragged card's centre.
    engine::Vec2 m_dragOffset;
    bool m_isDragging = false;
    bool m_isOverBoard = true;
    bool m_cardOverBoard = false;
    bool m_touchMoved = false;
    bool m_invalidHandPending = false;
    float m_snapDuration = 0;
    engine::Vec2 m_snapTarget;

    bool m_tapPlacementEnabled = true;
    Card* m_selectedCard = nullptr;
    CardInfo m_selectedCardInfo;
    /// The touch began on another card than the selected one.
    bool m_selectionInterrupted = false;
    /// The touch began while the table took none and no card was selected, so its end is no tap either.
    bool m_touchRefused = false;
    std::chrono::system_clock::time_point m_touchBeganTime;
    std::chrono::system_clock::time_point m_touchEndedTime;

    Card* m_boardSwapCard = nullptr;
    int m_boardSwapIndex = NO_INDEX;
    bool m_swapGlowArranged = false;
    std::vector<int> m_previewIndices;
    /// The wild card's completion.
    engine::Handle<engine::CallFunc> m_pendingCallback;

    /// Five cards for each line.
    Cards m_handQueue;
    QueueState m_queueState = QueueState::Fresh;

    engine::Handle<ZVParticleNode> m_handGlowParticles;
    std::vector<int> m_glowingCells;
    engine::Handle<ZVParticleNode> m_magicParticles;
    engine::Handle<ZVParticleNode> m_activeCardParticle;
    Glows m_handObserverParticles;
    Glows m_boardObserverParticles;

    std::function<void(bool)> m_firstCardSelectedCallback;
    std::function<bool(const Cards&, bool)> m_handValidationCallback;
    std::function<bool(Cards*)> m_batchHandValidationCallback;
    std::function<void(bool)> m_cardUsageCallback;
    std::function<void(int)> m_cardPlacedCallback;
    std::function<void(bool)> m_boardEffectResyncCallback;

private:
    static inline int s_actionNumber = 0;
};
