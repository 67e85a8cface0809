// What a side does in its turn: the tray's buttons, placing cards, hints, and the computer's moves.

#include "battle/BattleManager.h"
#include "battle/ai/Skynet.h"
#include "battle/combatant/BattleSettings.h"
#include "battle/combatant/BattleStats.h"
#include "battle/table/BoardEffects.h"
#include "battle/table/CardManager.h"
#include "battle/table/CardUtils.h"
#include "battleui/BattleLayer.h"
#include "battleui/SidebarUI.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "data/PlayerData.h"
#include "liveops/BonusCardData.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "social/Request.h"

using namespace engine;

namespace {

// Carries out a side's choices in battle, both the presses and card moves of a player and the
// moves of the computer. Button handlers check that the side may act and then start a sequence
// through runSequence. The pass, wild card and computer sequences are step machines: a stored
// counter says which step is next, and a callback from an animation, a timer or the table enters
// the same method again. While such a sequence has the state at Busy, acceptsInputFrom refuses
// both sides. A sequence sets its counter back to 0 as it ends, so that its next run starts from
// the first step.
enum class PassStep { Announce, ReturnCards, Finish };
enum class WildCardStep { Spin, Resume };
enum class AIStep { Think, Script, Decide, PlaceFirstCard, PlaceSecondCard, Submit };

constexpr float THINKING_SECONDS = 0.9f;
constexpr float WILD_CARD_SECONDS = 0.5f;
constexpr int ANY_HAND_SLOT = -1;
constexpr int PLAIN_SHADER = -1;
constexpr int GREY_SHADER = 0;

} // namespace

// Both conditions are needed: the battle must be waiting, and the side must be the one whose turn
// it is. The state is tested first, so the active player is read only while the battle waits for
// input.
bool BattleManager::acceptsInputFrom(Source side) const {
    return m_state == BattleState::WaitingForInput && side == m_activePlayer->getId();
}

void BattleManager::passButtonPressed(Source side) {
    // Comes before the check on purpose of order: even a press that is then refused clears the
    // hint on show.
    cancelHint();
    if (!acceptsInputFrom(side)) {
        return;
    }
    if (BattleStats* stats = m_activePlayer->getStats()) {
        stats->recordPassUsed();
    }
    runSequence(BattleSequence::Pass, true);
}

void BattleManager::wildCardGaugePressed(Source side) {
    cancelHint();
    if (!acceptsInputFrom(side)) {
        return;
    }
    BattleStats* stats = m_activePlayer->getStats();
    // useWildCard stands on the left of the && so that it also runs for a side without statistics.
    // Swapping the operands would leave that side's gauge unused.
    if (m_activePlayer->getTray()->useWildCard() && stats) {
        stats->recordWildCardGaugeUsed();
    }
    runSequence(BattleSequence::WildCard, true);
}

// Returns true only if the spell was started. A null spell, the wrong side or a busy battle gives
// false and leaves the spell unmarked.
bool BattleManager::spellButtonPressed(Source side, Spell* spell) {
    cancelHint();
    if (!acceptsInputFrom(side) || !spell) {
        return false;
    }
    spell->setUsed(true);
    RUReredManager::getInstance()->play("se_cancel");
    runSequence(BattleSequence::Spell, true, spell);
    checkForHint();
    return true;
}

void BattleManager::spellButtonEnter(Source side, Spell* spell) {
    if (acceptsInputFrom(side) && spell) {
        m_cardManager->preview(spell);
    }
}

void BattleManager::spellButtonExit(Source side, Spell* spell) {
    if (acceptsInputFrom(side) && spell) {
        m_cardManager->removePreview();
    }
}

// The side passed in is ignored; the card goes to the active player. A press is refused unless the
// battle waits for input, this turn's card is still due and the bonus slot is empty.
void BattleManager::bonusCardPressed(Source) {
    cancelHint();
    if (m_state != BattleState::WaitingForInput || m_activePlayer->getBonusCardReceived()) {
        return;
    }
    // A turn that ended in defeat leaves its bonus card in the slot for the turn after the revive.
    if (m_cardManager->getCardAt(m_activePlayer->getId(), CardManager::BONUS_SLOT)) {
        return;
    }
    // From here the deal, the mark on the player, the request and the stored bonus cards must stay
    // in step, one card each. A refused press has returned before this and touches none of them.
    m_cardManager->dealBonusCard(m_activePlayer->getId(), nullptr);
    m_activePlayer->setBonusCardReceivedForTurn(true);
    checkForHint();
    Request::bonusCardsUsed(1);
    ZVApp::playerData()->getBonusCardData()->removeOldestBonusCard(1);
}

// The table reports here after a card move. A code of 0 or more means a card was placed; the named
// codes tell of the other outcomes and are told apart only after that test.
void BattleManager::cardPlacedCallback(int code) {
    cancelHint();
    const bool pickedUp = code == CardManager::CARD_INDEX_FROM_BOARD || code == CardManager::CARD_INDEX_FROM_TRAY;
    const bool backInTray =
        code == CardManager::CARD_INDEX_BOARD_TO_TRAY || code == CardManager::CARD_INDEX_FAILED_TRAY_MOVE;

    if (code >= 0) {
        ++m_cardsPlaced;
        m_activePlayer->setTrayLocked(m_cardsPlaced >= CARDS_PER_TURN, false);
    } else if (pickedUp || backInTray) {
        m_cardsPlaced = 0;
        // A card that went from the board back to the tray unlocks the tray in any case. The other
        // codes of this branch lock it only while a card is still selected.
        m_activePlayer->setTrayLocked(code != CardManager::CARD_INDEX_BOARD_TO_TRAY &&
                                      m_cardManager->getSelectedCard());
        // The bonus button follows its own rule, whether this turn's card was received, and not
        // the selection that decides the tray's lock.
        m_activePlayer->getTray()->setBonusCardButtonLocked(m_activePlayer->getBonusCardReceived());
    }

    // For the computer this report is what moves aiSequence on from one placement to the next.
    // Returning here also keeps messages and hints for human players.
    if (m_activePlayer->isNPC()) {
        return runSequence(BattleSequence::AI, false);
    }
    if (code == CardManager::CARD_INDEX_INVALID) {
        ZVApp::layerManager()->showBattleInfo(ZVApp::stringForKey("battleinfo_invalid_hand"));
    }
    // A card that came back to the tray can leave the hand just as it was at the last hint. The
    // check is then forced, as checkForHint would otherwise see the same ids and stay silent.
    if (m_cardsPlaced == 0 && !pickedUp) {
        checkForHint(backInTray);
    }
}

void BattleManager::firstCardSelectedCallback(bool selected) {
    m_activePlayer->setTrayLocked(m_cardsPlaced > 0 || selected);
}

void BattleManager::cardUsageCallback(bool inUse) {
    // A full turn locks the tray whatever the flag says. Before that, it is locked only if a card
    // is in use and one is really selected.
    const bool locked = m_cardsPlaced >= CARDS_PER_TURN || (inUse && m_cardManager->getSelectedCard());
    m_activePlayer->setTrayLocked(locked, m_cardsPlaced == 0 && m_activePlayer->getSpellsUnlocked());
}

void BattleManager::boardResyncCallback(bool show) {
    if (m_settings->getBoardMechanicsType() != BoardEffects::Mechanics::Type::None) {
        BoardEffects::resyncEffectIcons(m_settings->getBoardMechanicsType(), m_settings->getBoardMechanicsBehavior(),
                                        m_settings->getBoardIndices(), m_settings->getCachedCardIconData(), show);
    }
}

// Can be called before there is an active player or while no battle layer is on top, as both are
// tested first.
void BattleManager::cancelHint() {
    if (m_activePlayer) {
        m_activePlayer->getSidebarUI()->resetPassButton();
        m_activePlayer->getTrayUI()->cancelAnimations();
    }
    if (auto* layer = ZVApp::layerManager()->activeLayer<BattleLayer*>()) {
        layer->cancelBattleInfo();
    }
}

// Suggests a move to the player, or a pass when there is none. Does nothing once the battle is
// over, without an AI to ask, or if the player has hints turned off.
void BattleManager::checkForHint(bool force) {
    if (m_battleOver || !m_skynet || !ZVApp::playerData()->hasBattleHintEnabled()) {
        return;
    }
    std::vector<int> ids;
    for (const Card* card : m_cardManager->getHand(m_activePlayer->getId(), true)) {
        // An empty slot keeps its place in the list. A hand of 12, empty, 7 therefore differs from
        // one of 12, 7, empty, and a card that changes slot counts as a change.
        ids.push_back(card ? CardUtils::faceOf(card).id : NO_HINT_CARD);
    }
    if (ids == m_hintCardIds && !force) {
        return;
    }
    m_hintCardIds = std::move(ids);

    // The AI has to see the present table before it is asked for options, or it would answer for
    // an earlier one.
    showTableToAI(true);
    int first = 0;
    int second = 0;
    if (m_skynet->meatBagHasOptions(first, second)) {
        m_activePlayer->getTrayUI()->playHint(first, second);
    } else {
        m_activePlayer->getSidebarUI()->flashPassButton();
    }
}

// Announce ends with the banner's callback and ReturnCards with the table's, and each of them
// enters this method again for the next step.
void BattleManager::passSequence() {
    switch (takeStep<PassStep>(m_passStep)) {
    case PassStep::Announce:
        return announcePass();
    case PassStep::ReturnCards:
        return m_cardManager->pass(m_activePlayer->getId(), then(&BattleManager::passSequence));
    case PassStep::Finish:
        return finishPass();
    }
}

void BattleManager::announcePass() {
    // Busy makes acceptsInputFrom fail, so a second press on the pass button cannot start another
    // pass during the banner.
    setBattleState(BattleState::Busy);
    m_activePlayer->setTrayLocked(true, false);
    // Cards played from here on would start a second turn beside the one that is ending.
    m_cardManager->setCurrentMode(Source::None);
    RUReredManager::getInstance()->play("se_decide");
    ZVApp::layerManager()->showCustomBattleNotification(
        "textures/banner_frame_glow_yellow.png", m_activeIndex == 0 ? PLAIN_SHADER : GREY_SHADER, GREY_SHADER,
        ZVApp::stringForKey("battle_pass"), Color3B::WHITE, getBannerRotationForActivePlayer(),
        getBannerOffsetForActivePlayer(), "se_slide_in_banner", then(&BattleManager::passSequence));
}

void BattleManager::finishPass() {
    // Reset before the branch below, so that the next pass starts with Announce whether this one
    // ends the turn or the battle.
    m_passStep = 0;
    m_activePlayer->setDidPass(true);
    m_activePlayer->setChainCount(0);
    // The ability's feedback is applied only while the battle is still undecided. If it returns
    // true the battle ends here and EndTurn is not run.
    if (!m_battleOver && m_activePlayer->hasAbility(AbilityData::Type::Curse) &&
        applyAbilityFeedback(*m_activePlayer, AbilityData::Trigger::Pass)) {
        return endBattle();
    }
    runSequence(BattleSequence::EndTurn, true);
}

void BattleManager::wildCardSequence() {
    const Source active = m_activePlayer->getId();
    switch (takeStep<WildCardStep>(m_wildCardStep)) {
    case WildCardStep::Spin:
        setBattleState(BattleState::Busy);
        return m_cardManager->mutateCardInPlayerHand(active, ANY_HAND_SLOT, CardSuit::Any, CardValue::Joker,
                                                     WILD_CARD_SECONDS, 0, then(&BattleManager::wildCardSequence), {},
                                                     {});
    case WildCardStep::Resume:
        m_wildCardStep = 0;
        // The table has forgotten the side when the spin began while cards were still on their way.
        m_cardManager->setCurrentMode(active);
        // Making a wild card does not use up the turn: the same side gets its input back.
        setBattleState(BattleState::WaitingForInput);
        m_cardManager->reseatCards(active);
        // The spin ends on a card that looks as before but for its mark: say what it has become.
        if (!m_activePlayer->isNPC())
            ZVApp::layerManager()->showBattleInfo(ZVApp::stringForKey("battleinfo_wild_card_made"));
        return m_cardManager->forceTouchesEnabled();
    }
}

// The computer's turn. Think, Script and Decide lead to two placements and the submission. It
// needs m_skynet to be set, as the chosen play is read on each entry, also in the steps that do
// not use it.
void BattleManager::aiSequence(bool flag) {
    const AIResult& play = m_skynet->getChosenPlay();
    switch (takeStep<AIStep>(m_aiStep)) {
    case AIStep::Think:
        setBattleState(BattleState::Busy);
        return after(THINKING_SECONDS, then(&BattleManager::aiSequence, false));
    case AIStep::Script:
        // The flag matters only to the script. When the script returns false there is nothing to
        // wait for, so the next step is taken at once.
        if (!doCustomPreAISequence(flag)) {
            aiSequence();
        }
        return;
    case AIStep::Decide:
        return carryOutAIDecision();
    case AIStep::PlaceFirstCard:
        return placeAICard(play.firstPlacement);
    case AIStep::PlaceSecondCard:
        return placeAICard(play.secondPlacement);
    case AIStep::Submit:
        // Cleared before the hands are submitted, so that the computer's next turn begins with
        // Think.
        m_aiStep = 0;
        return m_cardManager->submitAllHands(play.firstPlacement.second.index, play.secondPlacement.second.index);
    }
}

void BattleManager::carryOutAIDecision() {
    // A side with the Escape ability passes without the AI being asked for a decision.
    const bool fleeing = m_activePlayer->hasAbility(AbilityData::Type::Escape);
    const Skynet::Decision decision = fleeing ? Skynet::Decision::Pass : m_skynet->exterminate();
    if (decision == Skynet::Decision::PlaceCards) {
        // The step counter is left alone here, so this call goes on to PlaceFirstCard with the
        // play that was just chosen.
        return aiSequence();
    }
    if (decision == Skynet::Decision::CastSpell) {
        const SpellMode slot = SPELL_MODES.at(m_skynet->getChosenPlay().spellSlot);
        if (Spell* spell = m_activePlayer->getCharacterData()->getActiveSpellForMode(slot)) {
            spell->setUsed(true);
            return runSequence(BattleSequence::Spell, true, spell);
        }
    }
    // Reached by a decision to pass, and also by a spell decision whose slot holds no active
    // spell. The placing steps are dropped, so the counter has to go back to 0.
    m_aiStep = 0;
    runSequence(BattleSequence::Pass, true);
}

/// The table's report of the placement continues the sequence.
void BattleManager::placeAICard(const AICardData& placement) {
    m_cardManager->automateCardPlacement(placement.first.source, placement.first.index, placement.second.index);
}
