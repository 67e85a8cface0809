// Judges the lines of a turn, and shows each one that scores.

#include "battle/BattleManager.h"
#include "battle/combatant/BattleStats.h"
#include "battle/spells/CustomSpell.h"
#include "battle/table/CardManager.h"
#include "battle/table/PokerHandsLogic.h"
#include "battleui/tray/CharacterTray.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "social/SocialServices.h"

#include <algorithm>

using namespace engine;

namespace {

// The order in which damageSequence() runs a scoring line. EndTurn has to stay last and equal to
// the header's constant, because handValidationCallback() jumps to it by that number.
enum class DamageStep { Announce, Script, ShowMagic, Strike, EndTurn };
enum class ComboStep { Announce, CoverCards, ScoreLines };
static_assert(static_cast<int>(DamageStep::EndTurn) == BattleManager::MAX_DAMAGE_SEQUENCE_STEP);

const Color3B COMBO_COLOR(0, 204, 255);
constexpr float COMBO_PAUSE_SECONDS = 0.5f;

void postHandAchievements(PokerHand hand) {
    SocialServices* services = SocialServices::getInstance();
    if (hand == PokerHand::FiveOfAKind) {
        services->postAchievement(AchievementId::HighFive);
    } else if (hand == PokerHand::RoyalFlush) {
        services->postAchievement(AchievementId::TheRoyalWe);
    }
    services->saveAchievementData();
}

} // namespace

// Judges the line both while cards are being placed and once the turn is complete. Only the
// submitted line starts a sequence; before that, just the current hand and the return value
// change. More cards than one hand mean a combo, which is sent to the bonus sequence without being
// judged here.
bool BattleManager::handValidationCallback(const std::vector<Card*>& cards, bool bonus) {
    cancelHint();
    m_currentHand = PokerHand::NoPair;
    if (cards.size() > POKER_HAND_SIZE) {
        runSequence(BattleSequence::Bonus, true);
        return true;
    }

    m_currentHandCards = cards;
    // A line can have the full size and still have gaps, so empty places are counted too.
    const bool complete = cards.size() == POKER_HAND_SIZE && std::ranges::count(cards, nullptr) == 0;
    const bool submitted = m_cardsPlaced == CARDS_PER_TURN;
    if (complete) {
        const CustomSpell* random = getCustomSpell(CustomSpellBehavior::Random, m_activePlayer->getId());
        m_currentHand = random ? random->getPokerHandFromDistribution() : PokerHandsLogic::getPokerHand(cards);
        // Before submission the spell is only consulted, so judging an unfinished turn does not
        // use it up.
        if (submitted) {
            spendCustomSpell(CustomSpellBehavior::Random);
        }
    }

    const bool valid = m_currentHand != PokerHand::NoPair;
    if (submitted && complete) {
        runSequence(BattleSequence::Damage, true, bonus);
    } else if (submitted) {
        // A submitted line with gaps can't score. Setting the last step skips the announcement and
        // the strike and goes straight to the end of the turn.
        m_damageStep = MAX_DAMAGE_SEQUENCE_STEP;
        runSequence(BattleSequence::Damage, false);
    }
    return valid;
}

// Removes the extra lines that don't score from the caller's own vector. Of three lines where the
// second has no pair, the first and third stay and the result is true. If only the main line is
// left it is false. A null, empty or unevenly filled vector is left untouched.
bool BattleManager::batchHandValidationCallback(std::vector<Card*>* cards) {
    if (!cards || cards->empty() || cards->size() % POKER_HAND_SIZE != 0) {
        return false;
    }
    // The main line stays whatever it is: under a Random spell it scores without a pair.
    for (auto line = cards->begin() + POKER_HAND_SIZE; line != cards->end();) {
        const auto end = line + POKER_HAND_SIZE;
        const bool scores = PokerHandsLogic::getPokerHand(std::vector<Card*>(line, end)) != PokerHand::NoPair;
        // Erasing makes the old iterators invalid, so the loop goes on from the one that erase()
        // returns and reads the end anew on each round.
        line = scores ? end : cards->erase(line, end);
    }
    return cards->size() > POKER_HAND_SIZE;
}

// Takes one step per call, like the ending of the battle. The announcement returns at once, and
// the banner or the effect animation calls back for the next step.
void BattleManager::damageSequence(bool bonus) {
    switch (takeStep<DamageStep>(m_damageStep)) {
    case DamageStep::Announce:
        setBattleState(BattleState::Busy);
        m_activePlayer->setTrayLocked(true, false);
        if (m_currentHand != PokerHand::NoPair) {
            announceHand(bonus);
        }
        return;
    case DamageStep::Script:
        // False means there was nothing to play, so the next step follows at once. True leaves it
        // to the script to go on.
        if (!doCustomDamageSequence(bonus)) {
            damageSequence(bonus);
        }
        return;
    case DamageStep::ShowMagic:
        if (!doMagicEffectsForPreDamage(bonus)) {
            damageSequence(bonus);
        }
        return;
    case DamageStep::Strike:
        return dealHandDamage(bonus);
    case DamageStep::EndTurn:
        if (m_battleOver) {
            return endBattle();
        }
        // The next turn's line has to begin again at the announcement.
        m_damageStep = 0;
        m_currentHandCards.clear();
        return runSequence(BattleSequence::EndTurn, true);
    }
}

void BattleManager::announceHand(bool bonus) {
    const PokerHand hand = m_currentHand;
    BattlePlayer* defender = getNextPlayer();
    if (BattleStats* stats = m_activePlayer->getStats()) {
        stats->recordPokerHandCreated(hand);
    }
    m_activePlayer->setChainCount(m_activePlayer->getChainCount() + 1);
    if (m_activePlayer->getTray()->incrementWildCardGauge(0)) {
        RUReredManager::getInstance()->play("se_wild_card_gauge_charged");
    }
    if (bonus) {
        doMagicEffectForBonus();
    }

    StatusEffectId effect = StatusEffectId::None;
    m_statusEffectOutcome = checkForStatusEffects(hand, m_activePlayer, defender, effect);
    // Three outcomes have nothing to animate, and neither does a hand without an effect.
    const bool effectShows = effect != StatusEffectId::None && m_statusEffectOutcome != EffectOutcome::AlreadyCarried &&
                             m_statusEffectOutcome != EffectOutcome::ActsForAttacker &&
                             m_statusEffectOutcome != EffectOutcome::NotApplicable;
    // Banner and effect animation may run side by side, but just one of them gets the call for the
    // next step, or the sequence would advance twice. A blocked effect takes it from the banner.
    // An attached one does so only if the defender's tray is out of step with its effects.
    const bool waitForEffect = effectShows && (m_statusEffectOutcome != EffectOutcome::Attached ||
                                               defender->getTray()->checkStatusEffectDesynchronization());
    if (!m_activePlayer->isNPC()) {
        postHandAchievements(hand);
    }

    CallFunc* next = then(&BattleManager::damageSequence, bonus);
    ZVApp::layerManager()->showCustomBattleBannerHandNotification(
        ZVApp::stringForKey(PokerHandsLogic::getLocalizedStringKeyForHand(hand)),
        PokerHandsLogic::getUniformColorsForHand(hand), PokerHandsLogic::getUniformStepsForHand(hand),
        "se_poker_hand_organize", getBannerRotationForActivePlayer(), waitForEffect ? nullptr : next);
    if (effectShows) {
        showEffectOutcome(effect, waitForEffect ? next : nullptr);
    }
}

void BattleManager::showEffectOutcome(StatusEffectId effect, CallFunc* done) {
    CharacterTray* defender = getNextPlayer()->getTray();
    Node* banner = ZVApp::layerManager()->getNotificationTarget();
    switch (m_statusEffectOutcome) {
    case EffectOutcome::Attached:
        return defender->synchronizeStatusEffects(done, banner);
    case EffectOutcome::BlockedByAbility:
        return defender->playEffectMitigationFromAbility(effect, done, banner);
    case EffectOutcome::BlockedByForget:
        // The one outcome that is played on the attacker's tray.
        return m_activePlayer->getTray()->playEffectMitigationFromDebuff(effect, done, banner);
    case EffectOutcome::BlockedByShield:
        return defender->playEffectMitigationFromShield(effect, done, banner);
    case EffectOutcome::BlockedByCure:
        return defender->playEffectMitigationFromSpell(effect, done, banner);
    // announceHand() filters these three out beforehand. Nothing is played for them, and done
    // would not be run.
    case EffectOutcome::AlreadyCarried:
    case EffectOutcome::ActsForAttacker:
    case EffectOutcome::NotApplicable:
        return;
    }
}

// Announces the combo, covers the cards and, after a pause of half a second, hands over to the
// card manager. The last step does not call back here.
void BattleManager::bonusSequence() {
    switch (takeStep<ComboStep>(m_bonusStep)) {
    case ComboStep::Announce:
        setBattleState(BattleState::Busy);
        m_activePlayer->setTrayLocked(true);
        return ZVApp::layerManager()->showSimpleTextNotification(
            "textures/font_zerudar_60_stroke_inverted.fnt", ZVApp::stringForKey("battle_combo"), COMBO_COLOR,
            "se_poker_lightning", 0, then(&BattleManager::bonusSequence));
    case ComboStep::CoverCards:
        m_cardManager->disableCardHandGlowParticles();
        m_cardManager->coverAllCards();
        return after(COMBO_PAUSE_SECONDS, then(&BattleManager::bonusSequence));
    case ComboStep::ScoreLines:
        return m_cardManager->getNextHand();
    }
}
