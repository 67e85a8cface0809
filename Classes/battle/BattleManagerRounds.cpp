// The start and end of a round, and the rules that rounds and turns share.

#include "battle/BattleManager.h"
#include "battle/combatant/BattleSettings.h"
#include "battle/combatant/BattleStats.h"
#include "battle/combatant/CharacterData.h"
#include "battle/spells/Abilities.h"
#include "battle/spells/SpellKinds.h"
#include "battle/spells/StatusEffects.h"
#include "battle/table/BoardEffects.h"
#include "battle/table/CardManager.h"
#include "battleui/SpellTray.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "menus/StatusBook.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <cmath>

using namespace engine;

namespace {

// Opens and closes the rounds after the first, and holds the rules for ability feedback, lasting
// damage and the board that other sequences use too. Both round sequences count their steps in
// m_roundStep and come back through callbacks from the card manager. Anything that ends the battle
// on the way sets m_battleOver or returns early, so no further cards are dealt or cleared.
enum class StartRoundStep { Deal, Script, FirstTurn };
enum class EndRoundStep { ClearBoard, NextRound };

} // namespace

void BattleManager::startRoundSequence() {
    switch (takeStep<StartRoundStep>(m_roundStep)) {
    case StartRoundStep::Deal:
        return openRound();
    case StartRoundStep::Script:
        // As in the opening, true leaves it to the script to call the sequence again.
        if (!doCustomStartRoundSequence()) {
            startRoundSequence();
        }
        return;
    case StartRoundStep::FirstTurn:
        // The end of the round counts in the same field, so it is cleared before the turns begin.
        m_roundStep = 0;
        return runSequence(BattleSequence::StartTurn, true);
    }
}

void BattleManager::openRound() {
    // openBattle has set the first round to 1, so this path opens the second round and later ones.
    ++m_round;
    // The trays below already show turn 1. The opening sets 1 itself because its first turn does
    // not pass through StartTurn, as the turn after this does.
    m_turn = 0;
    for (const auto& side : m_players) {
        side->getTrayUI()->setRound(m_round);
        if (BattleStats* stats = side->getStats()) {
            stats->recordRoundUsed();
        }
        side->getTrayUI()->setTurn(1, TURNS_PER_ROUND);
        side->getTray()->refreshShield();
        side->setSpellsUnlocked(true);

        if (AbilityData* ability = side->getAbilityData()) {
            ability->refresh(side->getCharacterData());
        }
        if (side->hasAbility(AbilityData::Type::DualWeapon)) {
            refreshStatusBookPage(*side);
            side->getTray()->playMonsterAbilityTrigger();
        }
        // Fatal feedback ends the battle on the spot: sides later in the list are not prepared and
        // no cards are dealt.
        if (!m_battleOver && applyAbilityFeedback(*side, AbilityData::Trigger::RoundStart)) {
            return endBattle();
        }
    }

    StatusBook* book = ZVApp::layerManager()->getStatusBook();
    // The exchange stands first, so the flag is cleared even when there is no book to update.
    // castShieldExchange raises it.
    if (std::exchange(m_shieldDataDirty, false) && book) {
        book->updatePlayerShieldData(true);
        book->updateNPCShieldData(true);
    }
    m_cardManager->startRound(then(&BattleManager::startRoundSequence));
}

void BattleManager::endRoundSequence() {
    switch (takeStep<EndRoundStep>(m_roundStep)) {
    case EndRoundStep::ClearBoard:
        return closeRound();
    case EndRoundStep::NextRound:
        return runSequence(BattleSequence::StartRound, true);
    }
}

void BattleManager::closeRound() {
    // A Cure stays in force until the end of the round in which it was cast, whichever side cast
    // it.
    removeSpellsFromGlobal([](const Spell& spell) { return SpellKinds::asCustom(&spell, CustomSpellBehavior::Cure); });
    for (const auto& side : m_players) {
        side->setTrayLocked(true);
        side->getTrayUI()->stopHealthParticleFX(true, true);
        side->getTrayUI()->stopShieldParticleFX(true, true);
        // Checked again before each part, because poison may end the battle. If it fells the first
        // side, neither that side's ability nor the second side's effects are run.
        if (!m_battleOver) {
            endRoundEffectsOf(*side);
        }
        if (!m_battleOver) {
            endRoundAbilityOf(*side);
        }
    }

    if (m_battleOver) {
        return endBattle();
    }
    RUReredManager::getInstance()->play("se_card_dispose");
    m_cardManager->reclaimAllFromGameBoard(then(&BattleManager::endRoundSequence));
}

void BattleManager::endRoundEffectsOf(BattlePlayer& side) {
    CharacterData* character = side.getCharacterData();
    if (const auto* poison =
            StatusEffect::getStatusEffect<PoisonEffect>(character->getStatusEffects(), StatusEffectId::Poison)) {
        m_battleOver = applyDamageOverTime(side, StatusEffectId::Poison, poison->getPoison());
    }
    // Comes after the damage, so poison that expires with the round still hurts one last time.
    if (character->removeStatusEffectsByEndType(StatusEffectExecution::RoundEnd) > 0) {
        side.getTray()->synchronizeStatusEffects();
    }
}

// Order matters: an escape skips feedback, and fatal feedback skips the recharge. Feedback that
// heals or that the side survives returns false, so the recharge can still follow it.
void BattleManager::endRoundAbilityOf(BattlePlayer& side) {
    if (side.hasAbility(AbilityData::Type::Escape)) {
        side.getTray()->playMonsterAbilityTrigger();
        letMonsterEscape(side);
    } else if (applyAbilityFeedback(side, AbilityData::Trigger::RoundEnd)) {
        m_battleOver = true;
    } else if (side.hasAbility(AbilityData::Type::MagicRecharge)) {
        side.getTray()->playMonsterAbilityTrigger();
        side.getTray()->getSpellTray()->resetAll(true);
    }
}

// Ends the battle without any damage. closeRound sees m_battleOver and calls endBattle instead of
// clearing the board.
void BattleManager::letMonsterEscape(BattlePlayer& monster) {
    monster.setForfeited(true);
    monster.getTray()->blinkOutCharacterSprite();
    m_monsterEscaped = true;
    m_battleOver = true;
}

/// True when the feedback took the side's last health.
bool BattleManager::applyAbilityFeedback(BattlePlayer& side, AbilityData::Trigger trigger) {
    const AbilityData* ability = side.getAbilityData();
    int feedback = 0;
    // A curse also looks at the side's cards, so it gets the hand, except on a pass, where it gets
    // an empty one.
    if (const auto* curse = dynamic_cast<const CurseAbility*>(ability)) {
        const bool passed = trigger == AbilityData::Trigger::Pass;
        const std::vector<Card*> hand = passed ? std::vector<Card*>() : m_cardManager->getHand(side.getId(), false);
        feedback = curse->doFeedback(side.getCharacterData(), trigger, hand);
    } else if (ability) {
        feedback = ability->doFeedback(side.getCharacterData(), trigger);
    }
    // The sign carries the meaning: positive feedback is damage, negative is healing, and zero
    // leaves the side alone without playing the trigger. Feedback of -5 adds 5 health.
    if (feedback == 0) {
        return false;
    }

    side.getTray()->playMonsterAbilityTrigger();
    if (feedback < 0) {
        side.getTray()->addHealthPoints(static_cast<float>(-feedback));
        return false;
    }
    // The other side is passed as the source of the damage, as in applyDamageOverTime.
    return applyDamage(otherThan(side), &side, feedback);
}

// The share is a fraction of maximum health, not of what is left, and is rounded up: 0.05 of 130
// is 6.5 and costs 7. So a share above zero costs at least one point.
bool BattleManager::applyDamageOverTime(BattlePlayer& side, StatusEffectId effect, float share) {
    const int damage = static_cast<int>(std::ceil(share * static_cast<float>(side.getMaxHealth())));
    return applyDamage(otherThan(side), &side, damage, false, effect,
                       StatusEffect::resolveColorForStatusEffect(effect));
}

// Starts from the original behavior each time, so that one refresh does not build on the result of
// the last.
void BattleManager::refreshBoardBehavior() {
    m_settings->updateBoardMechanicsBehavior(
        BoardEffects::Mechanics::refreshBehavior(m_settings->getOriginalBoardMechanicsBehavior()));
}

void BattleManager::showBoardTrail(CallFunc* done) {
    const auto type = m_settings->getBoardMechanicsType();
    const auto behavior = m_settings->getBoardMechanicsBehavior();
    // A shift's direction lies in the order of its indices.
    if (!m_settings->hasBoardIndices() || m_indexedBehavior != behavior) {
        // Built once and kept while the behavior stays the same. manipulateBoard reads these
        // stored indices, so the cards move along the trail that the players were shown.
        const std::vector<int> indices = BoardEffects::generateIndices(type, behavior, 0);
        m_settings->updateBoardIndices(indices);
        m_settings->updateCardIconData(BoardEffects::generateCardIconData(type, behavior, indices));
        m_indexedBehavior = behavior;
    }
    BoardEffects::showManipulationTrail(type, behavior, m_settings->getBoardIndices(),
                                        m_settings->getCachedCardIconData(), done);
}

// Needs the indices that showBoardTrail stores, so the trail has to be shown first for the current
// behavior.
void BattleManager::manipulateBoard(CallFunc* done) {
    m_cardManager->clearAllOverlays();
    BoardEffects::manipulateBoard(m_settings->getBoardMechanicsType(), m_settings->getBoardMechanicsBehavior(),
                                  m_settings->getBoardIndices(), done);
}
