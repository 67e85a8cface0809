// The spells that change what the player may do with cards (Swap, Rob, Random), and the table's particles.

#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "battle/table/CardOverlay.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/util/ZVPrint.h"

#include <algorithm>

using namespace engine;

namespace {

// Keeps the active spell modes as bits in m_effectsMode, from which the glows, trails and drop
// handling follow. Swap and Rob light the cards of one hand. During a swap drag, arrangeSwapGlows
// lights the board, validateDropDetectionForUnrestrictedAccess lifts the card under the dragged
// one, and doFinalizeDragForUnrestrictedAccess exchanges the two and ends the mode. Glow lists are
// indexed by hand slot or board cell and hold null where there is no glow. Bursts and dying
// particles carry an action sequence that ends in their own removal.
constexpr const char* SWAP_GLOW_EFFECT = "ZV_Spell_SwapCard_Glow";
constexpr int Z_SWAP_TARGET = 550;
constexpr int Z_HELD_CARD_GLOW = 590;
constexpr float GLOBAL_Z_LANDING_BURST = 2;
constexpr Vec2 SWAP_TARGET_RISE(0, 15);
constexpr float SWAP_TARGET_SECONDS = 0.2f;

// Gives each mode its own bit so that several can be on at once in one int; a mode with enum value
// 2, for instance, maps to 4.
int bitOf(CardManager::EffectsMode mode) {
    return 1 << static_cast<int>(mode);
}

// Running actions are stopped first, so a glide still under way cannot compete with the new one
// for the card's position.
void glide(Card* card, const Vec2& target) {
    card->stopAllActions();
    card->runAction(MoveTo::create(SWAP_TARGET_SECONDS, target));
}

} // namespace

bool CardManager::hasEffectsModeEnabled(EffectsMode mode) const {
    return (m_effectsMode & bitOf(mode)) != 0;
}

bool CardManager::hasAnyOfEffectsModeEnabled(const std::vector<EffectsMode>& modes) const {
    return std::ranges::any_of(modes, [this](EffectsMode mode) { return hasEffectsModeEnabled(mode); });
}

bool CardManager::hasAllOfEffectsModeEnabled(const std::vector<EffectsMode>& modes) const {
    return std::ranges::all_of(modes, [this](EffectsMode mode) { return hasEffectsModeEnabled(mode); });
}

bool CardManager::hasNoneOfEffectsModeEnabled(const std::vector<EffectsMode>& modes) const {
    return !hasAllOfEffectsModeEnabled(modes);
}

void CardManager::addEffectsMode(EffectsMode mode) {
    m_effectsMode |= bitOf(mode);
}

void CardManager::removeEffectsMode(EffectsMode mode) {
    m_effectsMode &= ~bitOf(mode);
}

void CardManager::removeEffectsMode(const std::vector<EffectsMode>& modes) {
    for (EffectsMode mode : modes) {
        removeEffectsMode(mode);
    }
}

// The glows go on the opponent's hand, where the cards to rob lie. A source that is not a side
// still switches the mode on but lights nothing, and a repeated call leaves the existing glows
// alone.
void CardManager::enableRobMode(Source side) {
    if (hasEffectsModeEnabled(EffectsMode::Rob)) {
        return;
    }
    addEffectsMode(EffectsMode::Rob);
    if (isSide(side)) {
        addHandGlows(opponentOf(side), "ZV_Spell_Rob_CardGlow", "rob_selection_hand_index_%d");
    }
}

void CardManager::enableSwapMode(Source side) {
    if (hasEffectsModeEnabled(EffectsMode::Swap)) {
        return;
    }
    addEffectsMode(EffectsMode::Swap);
    if (isSide(side)) {
        addHandGlows(side, SWAP_GLOW_EFFECT, "swap_card_hand_index_%d");
    }
    // showOpenPositions and updateAllOverlays return early while Swap is on, so they do not bring
    // these lights back before the mode ends.
    for (CardOverlay* overlay : m_boardOverlays) {
        overlay->setOutlineVisible(false, true);
        overlay->setOverlayVisible(false, true);
    }
}

void CardManager::setRandomSpellEnabled(bool enabled, Source) {
    if (enabled) {
        addEffectsMode(EffectsMode::Random);
    } else {
        removeEffectsMode(EffectsMode::Random);
    }
}

// Clears the board glows as well as the hand glows, so a set left by an earlier spell does not mix
// with the new one.
void CardManager::addHandGlows(Source side, const std::string& effect, const char* nameFormat) {
    clearAllObserverParticleSystems();
    m_handObserverParticles = createGlows(side, effect, nameFormat);
}

// The result has one entry per place rather than per card, so a glow shares the index of its card.
// With cards at 0 and 2, entry 1 stays null, and so does the entry of any effect that could not be
// created.
CardManager::Glows CardManager::createGlows(Source source, const std::string& effect, const char* nameFormat) {
    Glows glows(getContentsOf(source).size());
    for (int index : placesOf(source, true)) {
        if (auto* glow = ZVParticleNode::createWithEffect(effect, ZVPrint::stringWithFormat(nameFormat, index))) {
            glow->setPosition(getCardPositionAt(source, index));
            glow->setScale(ZVApp::designScalar());
            glow->runAction(ZVCreeper::create(getCardAt(source, index)));
            addChild(glow, Z_UNDER_CARDS);
            glows[index] = glow;
        }
    }
    return glows;
}

// With active false and raised 2, glow 2 alone stays on and moves to the motion layer, while the
// others go dark under the cards. With active true they are all on. An index that matches no entry
// raises nothing.
void CardManager::arrangeGlows(const Glows& glows, bool active, int raised, int raisedZ) {
    for (int index = 0; index < std::ssize(glows); ++index) {
        ZVParticleNode* glow = glows[index];
        if (!glow) {
            continue;
        }
        glow->setEffectsActive(active || index == raised);
        if (index == raised) {
            transplantNode(glow, m_motionLayer, raisedZ);
        } else {
            transplantNode(glow, this, Z_UNDER_CARDS);
        }
    }
}

// Lifts the held card into the motion layer and keeps just the hand glow of its source slot lit,
// so m_activeCardInfo.sIndex must already be set.
void CardManager::arrangeSwapGlows(Card* heldCard) {
    transplantNode(heldCard, m_motionLayer, Z_MOTION);
    arrangeGlows(m_handObserverParticles, false, m_activeCardInfo.sIndex, Z_HELD_CARD_GLOW);
    // The board glows are built at the first pick-up; later calls light them all again and return
    // any raised one to its place under the cards.
    if (m_boardObserverParticles.empty()) {
        m_boardObserverParticles = createGlows(Source::Board, SWAP_GLOW_EFFECT, "rob_selection_board_index_%d");
    } else {
        arrangeGlows(m_boardObserverParticles, true);
    }
}

bool CardManager::validateDropDetectionForUnrestrictedAccess(Source source, int cell) {
    if (!hasEffectsModeEnabled(EffectsMode::Swap)) {
        return false;
    }
    // A bonus card is accepted before any target is looked for, so no board card is lifted for it.
    if (m_draggedCard->getBonus()) {
        return true;
    }
    Card* card = getCardAt(Source::Board, cell);
    // getCardAt gives null for a cell outside the board, so testing the card first also keeps
    // m_boardPositions from being read out of range. The dragged card has to overlap a small
    // square at the cell's centre, so grazing the edge of a cell is not enough.
    if (!card || card == m_draggedCard ||
        !m_draggedCard->getBoundingBox().intersectsRect(dropProbe(m_boardPositions[cell]))) {
        return false;
    }
    m_activeCardInfo.dSource = source;
    m_activeCardInfo.dIndex = cell;
    // While the drag stays over the same card its glide is not restarted. For a new card the
    // former target goes back first, because sendSwapTargetBack finds it through the members
    // overwritten here.
    if (card != m_boardSwapCard) {
        sendSwapTargetBack();
        m_boardSwapCard = card;
        m_boardSwapIndex = cell;
        transplantNode(card, m_motionLayer, Z_SWAP_TARGET);
        glide(card, m_boardPositions[cell] + SWAP_TARGET_RISE);
    }
    // This must follow sendSwapTargetBack, which turns all board glows on again.
    arrangeGlows(m_boardObserverParticles, false, cell, Z_BG_PARTICLES);
    return true;
}

// Clears the target while reading it, so a second call does nothing.
void CardManager::sendSwapTargetBack() {
    if (Card* card = std::exchange(m_boardSwapCard, nullptr)) {
        addChildToContainer(card, Z_CARDS);
        glide(card, getBoardPositionAt(std::exchange(m_boardSwapIndex, NO_INDEX)));
        arrangeGlows(m_boardObserverParticles, true);
    }
}

// Returns false when the exchange was carried out and true when there was nothing to exchange, in
// which case a lifted target has been sent back.
bool CardManager::doFinalizeDragForUnrestrictedAccess() {
    if (!m_draggedCard || !m_boardSwapCard) {
        return true;
    }
    // A copy, so the slot and source stay fixed through the calls below, whatever they do to the
    // member.
    const CardInfo move = m_activeCardInfo;
    if (!isSide(move.sSource) || move.dSource != Source::Board) {
        sendSwapTargetBack();
        return true;
    }

    Card* given = m_draggedCard;
    Card* taken = std::exchange(m_boardSwapCard, nullptr);
    const int cell = std::exchange(m_boardSwapIndex, NO_INDEX);
    // seatCard also sets the locks: the card taken into the hand is unlocked and the one given to
    // the board is locked.
    seatCard(move.sSource, move.sIndex, taken);
    seatCard(Source::Board, cell, given);
    for (Card* card : {given, taken}) {
        card->stopAllActions();
        addChildToContainer(card, Z_STANDARD);
    }
    setCurrentMode(Source::None);
    m_cardsPlaced = 0;
    removeEffectsMode(EffectsMode::Swap);
    m_snapDuration = SWAP_SECONDS;

    executeCardMovementTimed(taken, getCardPositionAt(move.sSource, move.sIndex), nullptr, SWAP_SECONDS, 0, nullptr);
    // The given card sets off SWAP_LAG later and so arrives last; it alone carries the callback,
    // which keeps cardSnapCompleted to one call per swap.
    executeCardMovementTimed(given, getBoardPositionAt(cell), nullptr, SWAP_SECONDS, SWAP_LAG,
                             CallFunc::create(this, &CardManager::cardSnapCompleted));
    resyncBoardEffects(false);
    resyncBoardEffectsAfter(SWAP_SECONDS);

    clearAllObserverParticleSystems();
    if (ZVParticleNode* burst = addBurst("ZV_Spell_SwapCard_Burst", "swap_card_burst", taken->getPosition())) {
        burst->runAction(ZVCreeper::create(taken));
        removeLater(burst, PARTICLE_LINGER_SECONDS);
    }
    return false;
}

void CardManager::attachTrailToDraggedCard() {
    // attachTrail moves the card into the motion layer, so this test keeps repeated calls in one
    // drag from adding a second trail.
    if (!m_draggedCard || m_draggedCard->getParent() == m_motionLayer) {
        return;
    }
    const Source earlier = currentPlacementSource();
    // A card counts as the player's own if it comes from the side whose turn it is and no earlier
    // placement came from elsewhere. Rob leaves no trail on such a card, while Random, which is
    // tested first, does.
    const bool ownCard =
        m_activeCardInfo.sSource == m_currentMode && (earlier == Source::None || earlier == m_currentMode);
    if (hasEffectsModeEnabled(EffectsMode::Random)) {
        attachTrail(m_draggedCard, EffectsMode::Random);
    } else if (hasEffectsModeEnabled(EffectsMode::Rob) && !ownCard) {
        attachTrail(m_draggedCard, EffectsMode::Rob);
    }
}

void CardManager::attachTrail(Card* card, EffectsMode mode) {
    transplantNode(card, m_motionLayer, card->getLocalZOrder());
    clearActiveCardParticles();
    m_activeCardParticle = mode == EffectsMode::Rob
                               ? ZVParticleNode::createWithEffect("ZV_Spell_Rob_Fireball", "active_rob_card")
                               : ZVParticleNode::createWithEffect("ZV_Spell_Random_Trail", "active_random_card");
    if (m_activeCardParticle) {
        // The trail is a child of the card, so half the content size is the card's centre in the
        // card's own coordinates.
        m_activeCardParticle->setPosition(card->getContentSize() / 2);
        m_activeCardParticle->setScale(card->getScale());
        card->addChild(m_activeCardParticle);
    }
}

void CardManager::playLandingBurst(EffectsMode mode, const Vec2& position, float seconds) {
    ZVParticleNode* burst = mode == EffectsMode::Rob ? addBurst("ZV_Spell_Rob_CardBurst", "rob_card_burst", position)
                                                     : addBurst("ZV_Spell_Random_Burst", "random_card_burst", position);
    if (!burst) {
        return;
    }
    // The node is added at once but stays dark until the card has landed after m_snapDuration,
    // which is read now; a later change to it does not move the burst.
    burst->setEffectsActive(false);
    burst->setGlobalZOrder(GLOBAL_Z_LANDING_BURST);
    burst->runAction(Sequence::create(DelayTime::create(m_snapDuration), ZVParticleActive::create(true),
                                      ZVParticleRestart::create(), DelayTime::create(seconds), RemoveSelf::create()));
}

void CardManager::executeSpellEffect(const std::string& effect, const Vec2& position, float delay, float duration) {
    playBurstLater(addBurst(effect, effect, position), delay, duration);
}

// Returns null for an empty effect name or a failed creation, so callers must check the result or
// hand it to playBurstLater, which accepts null.
ZVParticleNode* CardManager::addBurst(const std::string& effect, const std::string& name, const Vec2& position,
                                      int zOrder) {
    ZVParticleEffect* played = nullptr;
    ZVParticleNode* burst = effect.empty() ? nullptr : ZVParticleNode::createWithEffect(effect, name, played);
    if (!burst) {
        return nullptr;
    }
    // Matches the effect to the scheduler's current time scale, so it keeps pace with a table that
    // is sped up or slowed down.
    played->setEffectSpeed(getScheduler()->getTimeScale());
    burst->setPosition(position);
    burst->setScale(ZVApp::designScalar());
    m_motionLayer->addChild(burst, zOrder);
    return burst;
}

void CardManager::playBurstLater(ZVParticleNode* burst, float delay, float duration) {
    if (!burst) {
        return;
    }
    // With a delay of 0.3 and a duration of 1, the burst appears at 0.3 and stops emitting at 1.3.
    // It is removed PARTICLE_LINGER_SECONDS after that, which leaves its last particles time to
    // fade.
    burst->setVisible(false);
    burst->setEffectsActive(false);
    burst->runAction(Sequence::create(DelayTime::create(delay), Show::create(), ZVParticleActive::create(true),
                                      DelayTime::create(duration), ZVParticleActive::create(false),
                                      DelayTime::create(PARTICLE_LINGER_SECONDS), RemoveSelf::create()));
}

void CardManager::removeLater(Node* node, float seconds) {
    if (node) {
        node->runAction(Sequence::create(DelayTime::create(seconds), RemoveSelf::create()));
    }
}

void CardManager::letDie(ZVParticleNode* particles) {
    if (particles) {
        particles->setEffectsActive(false);
        removeLater(particles, PARTICLE_LINGER_SECONDS);
    }
}

// letDie has to run before the reset, since afterwards there is no pointer left through which to
// schedule the removal.
void CardManager::clearActiveCardParticles() {
    letDie(m_activeCardParticle);
    m_activeCardParticle.reset();
}

// Emptying the list matters beyond the cleanup: arrangeSwapGlows takes an empty board list as the
// sign to build new glows.
void CardManager::clearObserverParticleSystems(Glows& glows) {
    std::ranges::for_each(glows, letDie);
    glows.clear();
}

void CardManager::clearAllObserverParticleSystems() {
    clearHandObserverParticleSystems();
    clearBoardObserverParticleSystems();
}

// Unlike letDie this removes the nodes at once, with no time for particles to fade.
void CardManager::destroyParticleSystems() {
    for (Handle<ZVParticleNode>* particles : {&m_handGlowParticles, &m_magicParticles}) {
        if (*particles) {
            (*particles)->removeFromParent();
            particles->reset();
        }
    }
    m_glowingCells.clear();
}
