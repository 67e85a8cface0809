// The start and end of a turn.

#include "battle/BattleManager.h"
#include "battle/combatant/BattleStats.h"
#include "battle/combatant/CharacterData.h"
#include "battle/spells/SpellKinds.h"
#include "battle/spells/StatusEffects.h"
#include "battle/table/CardManager.h"
#include "battleui/SpellTray.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "menus/StatusBook.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <algorithm>

namespace {

// One call of startTurnSequence or endTurnSequence does one of these steps, in the order listed.
// Discard has to follow ChangeSides because it acts on the side that has just become active.
enum class StartTurnStep { EarlyScript, ChangeSides, Discard, Script, ShowBoardMechanic, Open };
enum class EndTurnStep { Close, Script, MoveBoard, NextTurn };
// Both sequences count through the same m_turnStep, so the last step of each must match its limit
// in BattleManager; a step added without raising the limit fails to compile.
static_assert(static_cast<int>(StartTurnStep::Open) == BattleManager::MAX_START_TURN_SEQUENCE_STEP);
static_assert(static_cast<int>(EndTurnStep::NextTurn) == BattleManager::MAX_END_TURN_SEQUENCE_STEP);

// Picks the spells that changeSides clears whoever owns them. Protection is missing because it
// must last through the other side's turn, so it is cleared by owner instead.
bool lastsOneTurn(const Spell& spell) {
    using namespace SpellKinds;
    return asCustom(&spell, CustomSpellBehavior::BonusTurbo) || asBoost(&spell, BuffTargetType::Damage) ||
           asBoost(&spell, BuffTargetType::WildCardGauge) || asBoost(&spell, BuffTargetType::Shield) ||
           asHeal(&spell) || asShieldBash(&spell);
}

// Null when the side does not have the effect. Read what you need before removing the effect, as
// discardCards does with the amount.
template <class Effect>
const Effect* effectOn(const BattlePlayer& side, StatusEffectId id) {
    return StatusEffect::getStatusEffect<Effect>(side.getCharacterData()->getStatusEffects(), id);
}

} // namespace

// Hands the turn over. The outgoing side is locked and its animation stopped before m_activePlayer
// changes, since those calls go through that pointer.
void BattleManager::setNextPlayer() {
    if (m_activePlayer) {
        m_activePlayer->setTrayLocked(true);
        m_activePlayer->getTray()->setTurnAnimationEnabled(false);
        m_activePlayer->setForfeited(false);
        m_activePlayer = getNextPlayer();
    } else {
        // The first side in list order with FirstStrike begins, so the earlier one wins if both
        // have it. With none it is the front of m_players, which must not be empty.
        const auto striker = std::ranges::find_if(
            m_players, [](const auto& side) { return side->hasAbility(AbilityData::Type::FirstStrike); });
        m_activePlayer = striker == m_players.end() ? m_players.front().get() : striker->get();
    }
    m_activeIndex = static_cast<int>(m_activePlayer->getId());
    m_activePlayer->getTray()->setTurnAnimationEnabled(true);
    m_activePlayer->setForfeited(false);

    // Forfeiting has to wait until the turn is open.
    if (StatusBook* book = ZVApp::layerManager()->getStatusBook()) {
        book->adjustForGameNode(true);
    }
}

void BattleManager::unlockTrayForPlayer(int index) {
    if (index >= static_cast<int>(m_players.size())) {
        return;
    }
    BattlePlayer* side = index < 0 ? m_activePlayer : m_players[index].get();
    side->setTrayLocked(false);
    side->getTray()->setBonusCardButtonLocked(m_activePlayer->getBonusCardReceived());
}

void BattleManager::incrementTargetGaugeBy(BattlePlayer* side, float amount) {
    if (side->getTray()->incrementWildCardGaugeBy(amount)) {
        RUReredManager::getInstance()->play("se_wild_card_gauge_charged");
    }
}

// Each call takes one step. A step with nothing to wait for calls this again, and one that waits
// passes it on as a callback. m_battleOver is checked before the step is taken, so a late callback
// after the battle does nothing. skipExtraTurn matters only in the ChangeSides step.
void BattleManager::startTurnSequence(bool skipExtraTurn) {
    if (m_battleOver) {
        return;
    }
    switch (takeStep<StartTurnStep>(m_turnStep)) {
    case StartTurnStep::EarlyScript:
        if (!doCustomPreStartTurnSequence()) {
            startTurnSequence();
        }
        return;
    case StartTurnStep::ChangeSides:
        return changeSides(skipExtraTurn);
    case StartTurnStep::Discard:
        return discardCards();
    case StartTurnStep::Script:
        if (!doCustomStartTurnSequence()) {
            startTurnSequence();
        }
        return;
    case StartTurnStep::ShowBoardMechanic:
        return showBoardTrail(then(&BattleManager::startTurnSequence, false));
    case StartTurnStep::Open:
        return openTurn();
    }
}

void BattleManager::changeSides(bool skipExtraTurn) {
    removeSpellsFromGlobal(lastsOneTurn);
    m_cardsPlaced = 0;
    // Has to be asked before setNextPlayer, because isRoundOver judges the side whose turn has
    // just ended.
    if (isRoundOver()) {
        return runSequence(BattleSequence::EndRound, true);
    }

    // Quick is spent while the outgoing side is still active. The side skipped by it still takes
    // its turn-start damage below, but countTurn and dealHand are not reached for it. With
    // skipExtraTurn the spell is not spent at all.
    const bool extraTurn = !skipExtraTurn && spendCustomSpell(CustomSpellBehavior::Quick);
    setNextPlayer();
    // Runs after the change of side, so a side's protection holds through the opponent's turn and
    // ends when its own turn comes round.
    removeSpellsFromGlobal([this](const Spell& spell) {
        return spell.getOwner() == m_activePlayer->getId() && SpellKinds::asProtection(&spell);
    });
    if (applyTurnStartDamage()) {
        return endBattle();
    }

    CharacterData* character = m_activePlayer->getCharacterData();
    const bool paralysed = effectOn<ParalysisEffect>(*m_activePlayer, StatusEffectId::Paralysis);
    // Discard and Paralysis are kept out of the general removal: discardCards still needs the
    // first, and the second goes only when it costs a turn. A side skipped by an extra turn
    // therefore keeps its paralysis.
    if (character->removeStatusEffectsByEndType(StatusEffectExecution::TurnStart,
                                                {StatusEffectId::Discard, StatusEffectId::Paralysis}) > 0) {
        m_activePlayer->getTray()->synchronizeStatusEffects();
    }

    if (extraTurn) {
        return runSequence(BattleSequence::StartTurn, true);
    }
    if (paralysed) {
        RUReredManager::getInstance()->play("se_magic_effects_04");
        character->removeMatchingStatusEffectsByIdAndEndType(StatusEffectExecution::TurnStart,
                                                             {StatusEffectId::Paralysis});
        // This path never reaches countTurn, so the lost turn of an Escape side is counted here.
        if (m_activePlayer->hasAbility(AbilityData::Type::Escape)) {
            ++m_turn;
        }
        return runSequence(BattleSequence::StartTurn, true);
    }
    countTurn();
    dealHand(*m_activePlayer, 0, then(&BattleManager::startTurnSequence, false));
}

bool BattleManager::isRoundOver() const {
    // At the limit, the round goes on if the Escape side has just played, so that the other side
    // gets its reply; after that reply it ends. Below the limit m_activePlayer is not touched,
    // which lets the first changeSides run while it is still null.
    return m_turn < TURNS_PER_ROUND ? m_cardManager->isBoardFull()
                                    : !m_activePlayer->hasAbility(AbilityData::Type::Escape);
}

/// True when the active side did not survive it.
bool BattleManager::applyTurnStartDamage() {
    BattlePlayer& side = *m_activePlayer;
    const auto* burn = effectOn<BurnEffect>(side, StatusEffectId::Burn);
    if (burn && applyDamageOverTime(side, StatusEffectId::Burn, burn->getBurn())) {
        return true;
    }
    const auto* bleed = effectOn<BleedEffect>(side, StatusEffectId::Bleed);
    if (bleed && applyDamageOverTime(side, StatusEffectId::Bleed, bleed->getBleed())) {
        return true;
    }
    return applyAbilityFeedback(side, AbilityData::Trigger::TurnStart);
}

void BattleManager::countTurn() {
    // With one Escape side in the battle, only that side's turns raise m_turn, so a pair of turns
    // counts as one. With no such side, each turn counts.
    if (!getNextPlayer()->hasAbility(AbilityData::Type::Escape)) {
        ++m_turn;
    }
    for (const auto& side : m_players) {
        if (BattleStats* stats = side->getStats()) {
            stats->recordTurnUsed(side.get() == m_activePlayer);
        }
        side->getTrayUI()->setTurn(m_turn, TURNS_PER_ROUND);
    }
    m_activePlayer->getTray()->synchronizeStatusEffects();
    m_activePlayer->setDidPass(false);
    m_activePlayer->setBonusCardReceivedForTurn(false);
    m_activePlayer->setSpellUsedForTurn(false);
}

void BattleManager::discardCards() {
    const auto* discard = effectOn<DiscardEffect>(*m_activePlayer, StatusEffectId::Discard);
    if (!discard) {
        return startTurnSequence();
    }
    const int count = discard->getAmount();
    m_activePlayer->getCharacterData()->removeMatchingStatusEffectsByIdAndEndType(StatusEffectExecution::TurnStart,
                                                                                  {StatusEffectId::Discard});
    m_cardManager->revokeCardsFromPlayer(m_activePlayer->getId(), count, thenRun(BattleSequence::StartTurn, false));
}

void BattleManager::openTurn() {
    const Source active = m_activePlayer->getId();
    // endTurnSequence uses the same counter and has to begin at Close.
    m_turnStep = 0;
    m_activePlayer->getCharacterData()->clearDamageModifier();
    m_cardManager->setCurrentMode(active);

    // std::min picks the earlier of the two spells, so a side holding both spends one now and
    // keeps the other. This needs a failed find to compare greater than a found one, as an end
    // iterator does.
    const auto rest = std::min(findCustomSpell(CustomSpellBehavior::Rest, active),
                               findCustomSpell(CustomSpellBehavior::CeaseFire, active));
    if (removeSpellFromGlobal(rest)) {
        // A pass takes unlocked cards off the board, and the other side's last two are not locked yet.
        m_cardManager->lockBoardCards();
        return runSequence(BattleSequence::Pass, true);
    }

    m_cardManager->startTurn();
    unlockTrayForPlayer();
    SpellTray* spells = m_activePlayer->getTray()->getSpellTray();
    spells->setLocked(true);
    if (!m_activePlayer->getCharacterData()->isSilenced() && m_activePlayer->getSpellsUnlocked()) {
        spells->setLocked(false);
    }
    for (const auto& side : m_players) {
        side->getTray()->getSpellTray()->updateUsability(active);
    }
    m_cardManager->forceTouchesEnabled();

    if (m_activePlayer->isNPC()) {
        runSequence(BattleSequence::AI, true);
    } else {
        setBattleState(BattleState::WaitingForInput);
        checkForHint();
    }
}

void BattleManager::endTurnSequence() {
    switch (takeStep<EndTurnStep>(m_turnStep)) {
    case EndTurnStep::Close:
        return closeTurn();
    case EndTurnStep::Script:
        if (!doCustomEndTurnSequence()) {
            endTurnSequence();
        }
        return;
    case EndTurnStep::MoveBoard:
        return manipulateBoard(then(&BattleManager::endTurnSequence));
    case EndTurnStep::NextTurn:
        refreshBoardBehavior();
        return runSequence(BattleSequence::StartTurn, true);
    }
}

void BattleManager::closeTurn() {
    CharacterTray* tray = m_activePlayer->getTray();
    spendCustomSpell(CustomSpellBehavior::Random);
    tray->getTrayUI()->stopHealthParticleFX(true, true);
    // The clock stays while Quick is still held, as changeSides has yet to spend it.
    if (!getCustomSpell(CustomSpellBehavior::Quick, m_activePlayer->getId())) {
        hideQuickSpellClock();
    }
    m_cardManager->clearAllObserverParticleSystems();

    if (applyAbilityFeedback(*m_activePlayer, AbilityData::Trigger::TurnEnd)) {
        // Close has already been taken from the counter and the battle ends in mid-sequence;
        // without the reset the next sequence would start past its first step.
        m_turnStep = 0;
        return endBattle();
    }
    if (m_activePlayer->getCharacterData()->removeStatusEffectsByEndType(StatusEffectExecution::TurnEnd) > 0) {
        tray->synchronizeStatusEffects();
    }
    tray->setSpellsLocked(true);
    setBattleState(BattleState::Busy);
    m_cardManager->removeBonusCard(m_activePlayer->getId(), then(&BattleManager::endTurnSequence));
}
