// Turns a scored hand into its status effect, its damage and what bounces back.

#include "battle/BattleManager.h"
#include "battle/SpellVisuals.h"
#include "battle/combatant/BattleSettings.h"
#include "battle/combatant/BattleStats.h"
#include "battle/combatant/CharacterData.h"
#include "battle/spells/SpellKinds.h"
#include "battle/spells/StatusEffects.h"
#include "battle/table/CardManager.h"
#include "battle/table/PokerHandsLogic.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "rurered/RUReredManager.h"
#include "shell/effects/ZVParticleEffectData.h"
#include "social/SocialServices.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace engine;

// Turns one scored hand into damage and leads on to the next hand. A Hit gathers what is known
// about the blow while abilities, spells in force, the weapon's effect and a reflection change it
// in turn; applyDamage then deals it and records it. Before that, checkForStatusEffects decides
// whether the weapon's effect takes hold, and dealHandDamage relies on that outcome being stored.
// followHit sets the timers, and dealReflectDamage ends the battle or asks the table for the next
// hand.
struct BattleManager::Hit {
    BattlePlayer* attacker;
    BattlePlayer* defender;
    PokerHand hand;
    /// The weapon's effect, when it took hold.
    const StatusEffect* effect = nullptr;
    // A running value: each stage works on what the one before has left, so the order of the
    // stages changes the result.
    int damage = 0;
    // Damage that goes back to the attacker. With 0, followHit moves on without a second blow.
    int reflected = 0;
    bool penetrates = false;
    bool steals = false;
    // Points at a spell held in m_globalSpells and does not own it. If the defender has several
    // reflections in force, the last in the list wins.
    const ReinforcementSpell* reflection = nullptr;
    const RestorationSpell* restoration = nullptr;
};

namespace {

constexpr float HIT_PAUSE_SECONDS = 0.25f;
constexpr float REFLECTION_SECONDS = 0.65f;
constexpr int OVERKILL_FOR_ACHIEVEMENT = 20;

/// How long to wait before the next line of the turn, `sinceHit` seconds after the last hit was dealt. While lines are
/// left to score, the next one's name waits until that hit's number is gone, so that no number stands beside the name
/// of a line that it does not belong to.
float pauseBeforeNextLine(const CardManager& table, float pause, float sinceHit) {
    // If numbers stayed for 1 second, a hit dealt 0.25 seconds ago with no pause asked for would
    // give max(0, 0.75), so 0.75 seconds. After the last line the pause is returned unchanged.
    return table.hasMoreHands() ? std::max(pause, TrayUI::HIT_NUMBER_SECONDS - sinceHit) : pause;
}

using EffectAchievements = std::map<StatusEffectId, AchievementId>;

const EffectAchievements FOR_PREVENTING = {{StatusEffectId::Silence, AchievementId::PreventSilenceEffect},
                                           {StatusEffectId::Burn, AchievementId::PreventBurnEffect}};
const EffectAchievements FOR_INFLICTING = {{StatusEffectId::Discard, AchievementId::DiscardEffect},
                                           {StatusEffectId::Silence, AchievementId::SilenceEffect},
                                           {StatusEffectId::Forget, AchievementId::ForgetEffect}};

// An effect missing from the map posts nothing. Saving is left to the caller.
void postAchievementFor(StatusEffectId effect, const EffectAchievements& achievements) {
    if (const auto found = achievements.find(effect); found != achievements.end()) {
        SocialServices::getInstance()->postAchievement(found->second);
    }
}

// A quarter of 10 is 2.5 and gives 3, so a share of a small positive amount does not vanish.
int shareRoundedUp(float share, int amount) {
    return static_cast<int>(std::ceil(share * static_cast<float>(amount)));
}

// The cast drops the fraction: a quarter of 10 gives 2.
int shareRoundedDown(float share, int amount) {
    return static_cast<int>(share * static_cast<float>(amount));
}

void showEffectParticles(TrayUI& display, StatusEffectId effect) {
    for (const ZVParticleEffectData& particles : StatusEffect::resolveParticleEffectHPForeground(effect)) {
        display.doHealthParticleFX(particles, true);
    }
    for (const ZVParticleEffectData& particles : StatusEffect::resolveParticleEffectHPBackground(effect)) {
        display.doHealthParticleFX(particles, false);
    }
}

} // namespace

// The order of the tests decides which reason is reported when several apply. Cure comes first,
// even for a hand without an effect. effectId is filled in before any test, so the caller knows
// the effect also when it was blocked.
BattleManager::EffectOutcome BattleManager::checkForStatusEffects(PokerHand hand, BattlePlayer* attacker,
                                                                  BattlePlayer* defender, StatusEffectId& effectId) {
    const StatusEffect* effect = attacker->getWeaponData()->getStatusEffectForHand(hand);
    effectId = effect ? effect->getId() : StatusEffectId::None;
    if (getCustomSpell(CustomSpellBehavior::Cure, defender->getId())) {
        return EffectOutcome::BlockedByCure;
    }
    if (!effect) {
        // No effect counts as Attached with the id None. That does no harm, as dealHandDamage
        // looks the effect up again and gets null.
        return EffectOutcome::Attached;
    }
    if (attacker->getCharacterData()->hasStatusEffect(StatusEffectId::Forget)) {
        return EffectOutcome::BlockedByForget;
    }
    if (defender->hasAbility(AbilityData::Type::Curse) && defender->getAbilityData()->filterEffect(effectId)) {
        return EffectOutcome::BlockedByAbility;
    }
    if (defender->getShieldData()->hasProtectionFrom(effectId)) {
        if (!defender->isNPC()) {
            postAchievementFor(effectId, FOR_PREVENTING);
            SocialServices::getInstance()->saveAchievementData();
        }
        return EffectOutcome::BlockedByShield;
    }

    // Past the blocking tests the effect goes into the statistics, even if the defender already
    // carries it or it is not applicable.
    recordEffect(attacker, defender, effectId);
    // For an effect already carried, dealHandDamage leaves hit.effect null, so the hand gets no
    // extra from the weapon's effect either.
    if (defender->getCharacterData()->hasStatusEffect(effectId)) {
        return EffectOutcome::AlreadyCarried;
    }
    if (effect->isSelfApplicable()) {
        // Effects of this kind are not put on the defender; applyWeaponEffect works them out for
        // the attacker.
        return EffectOutcome::ActsForAttacker;
    }
    if (!effect->isApplicable()) {
        return EffectOutcome::NotApplicable;
    }
    if (defender->getCharacterData()->addStatusEffect(effect)) {
        if (defender->isNPC()) {
            postAchievementFor(effectId, FOR_INFLICTING);
        }
        SocialServices::getInstance()->saveAchievementData();
    }
    return EffectOutcome::Attached;
}

void BattleManager::recordEffect(BattlePlayer* attacker, BattlePlayer* defender, StatusEffectId effect) {
    if (BattleStats* stats = attacker->getStats()) {
        stats->recordEffectDealt(m_round, m_turn, effect);
    }
    if (BattleStats* stats = defender->getStats()) {
        stats->recordEffectTaken(m_round, m_turn, effect);
    }
}

void BattleManager::dealHandDamage(bool bonus) {
    // The hand is taken out of m_currentHand, which goes back to NoPair, so the same hand is not
    // left there to be scored again.
    Hit hit{m_activePlayer, getNextPlayer(), std::exchange(m_currentHand, PokerHand::NoPair)};
    const WeaponData* weapon = hit.attacker->getWeaponData();
    if (m_statusEffectOutcome == EffectOutcome::Attached || m_statusEffectOutcome == EffectOutcome::ActsForAttacker) {
        hit.effect = weapon->getStatusEffectForHand(hit.hand);
    }
    // The sum is cut to a whole number only once: a modifier of 1.5 and a weapon value of 10 give
    // 11.
    hit.damage = static_cast<int>(hit.attacker->getCharacterData()->getDamageModifier() +
                                  static_cast<float>(weapon->getDamageForHand(hit.hand)));
    applyAbilities(hit);
    // Spells come before the weapon's effect, and that shows in the rounding. From 10, a boost of
    // a half gives 15 and a burn of a half then adds 7, making 22. The other way round it would be
    // 15 and then 23.
    applySpellsInForce(hit, bonus);
    applyWeaponEffect(hit);

    const char* sound = PokerHandsLogic::getAudioPath(hit.hand);
    // Compared before the blow lands, with the defence as it still stands and the damage not yet
    // reduced by a partial reflection.
    if (sound && hit.defender->getDefense() < hit.damage) {
        RUReredManager::getInstance()->play(sound);
    }
    // Must precede applyDamage, because a partial reflection takes its share out of the damage
    // that is dealt.
    applyReflection(hit);
    const bool killed = applyDamage(hit.attacker, hit.defender, hit.damage, hit.penetrates);
    applyRestoration(hit);

    // Returning here skips followHit, so no timer is set and no further hand is asked for after
    // the player's defeat.
    if (killed && hit.attacker->isNPC()) {
        return endBattle();
    }
    if (killed) {
        // The player's remaining lines still score, for overkill and for the statistics.
        m_battleOver = true;
        // A defender who has just been beaten does not strike back. followHit then takes its path
        // without reflection, which goes on to the next line.
        hit.reflected = 0;
    }
    followHit(hit);
}

// Either side may have no ability data. The attacker's filter comes first, and a side's animation
// plays only when its own filter returns true.
void BattleManager::applyAbilities(Hit& hit) {
    const AbilityData* attacking = hit.attacker->getAbilityData();
    if (attacking && attacking->filterOutgoing(hit.hand, hit.damage)) {
        hit.attacker->getTray()->playMonsterAbilityTrigger();
    }
    const AbilityData* defending = hit.defender->getAbilityData();
    if (defending && defending->filterIncoming(hit.hand, hit.damage)) {
        hit.defender->getTray()->playMonsterAbilityTrigger();
    }
}

// Goes through the spells of both sides in list order, and each takes the first branch that fits.
// Their effects build on one another: two boosts of a half turn 10 into 15 and then into 23.
void BattleManager::applySpellsInForce(Hit& hit, bool bonus) {
    using namespace SpellKinds;
    for (const auto& owned : m_globalSpells) {
        const Spell* spell = owned.get();
        const bool defends = spell->getOwner() == hit.defender->getId();
        if (const auto* reflection = asReflection(spell); reflection && defends) {
            hit.reflection = reflection;
        } else if (const auto* repair = asBoost(spell, BuffTargetType::Shield)) {
            const int points = shareRoundedUp(repair->getModifier(m_currentHandCards), hit.attacker->getMaxDefense());
            hit.attacker->getTray()->addShieldPoints(static_cast<float>(points));
        } else if (const auto* boost = asBoost(spell, BuffTargetType::Damage); boost && !defends) {
            // A negative modifier counts as 0, so a boost cannot lower the damage.
            hit.damage += shareRoundedUp(std::max(0.0f, boost->getModifier(m_currentHandCards)), hit.damage);
        } else if (const auto* mitigation = asReinforcement(spell, BuffType::Mitigation); mitigation && defends) {
            // The part taken away is rounded up in the defender's favour: a quarter off 10 removes
            // 3 and leaves 7.
            hit.damage -= shareRoundedUp(mitigation->getModifier(1), hit.damage);
        }
        // A heal counts only as the last spell of the list.
        hit.restoration = asHeal(spell);
    }

    const CustomSpell* turbo = getCustomSpell(CustomSpellBehavior::BonusTurbo, hit.attacker->getId());
    if (bonus && turbo) {
        hit.damage += shareRoundedUp(turbo->getModifier(1), hit.damage);
    }
}

void BattleManager::applyWeaponEffect(Hit& hit) {
    if (!hit.effect) {
        return;
    }
    // Only noted here. The siphon itself waits for the timer in followHit.
    hit.steals = hit.effect->getId() == StatusEffectId::Steal;
    if (hit.effect->isSelfApplicable()) {
        hit.penetrates = hit.effect->getId() == StatusEffectId::Penetrate;
        if (const auto* absorb = dynamic_cast<const AbsorbEffect*>(hit.effect)) {
            RUReredManager::getInstance()->play("se_sfx_pstv");
            // Healing is measured on the damage as it stands now, before a reflection takes its
            // share.
            const int health = shareRoundedUp(absorb->getAbsorption(), hit.damage);
            hit.attacker->getTray()->addHealthPoints(static_cast<float>(health));
        } else if (const auto* suitBonus = dynamic_cast<const SuitBonusEffect*>(hit.effect)) {
            hit.damage += shareRoundedUp(suitBonus->getMultiplier(m_currentHandCards), hit.damage);
        }
    } else if (const auto* burn = dynamic_cast<const BurnEffect*>(hit.effect); burn && burn->isApplicable()) {
        // Rounded down, unlike the boosts: a quarter more on 10 adds 2.
        hit.damage += shareRoundedDown(burn->getAmplification(), hit.damage);
    }
}

void BattleManager::applyReflection(Hit& hit) {
    if (!hit.reflection) {
        return;
    }
    if (hit.reflection->getBuffType() == BuffType::ReflectPartial) {
        // The two parts add up to the original damage: with a half of 15, 7 go back and 8 are
        // dealt. The spell must have at least one entry in its buff list, as front() needs one.
        hit.reflected = shareRoundedDown(hit.reflection->getBuffPerType().front(), hit.damage);
        hit.damage -= hit.reflected;
    } else {
        // A mirror does not protect: both sides take the whole hit.
        hit.reflected = hit.damage;
    }
    SpellVisuals(this).reflect(*hit.reflection, *hit.defender, *hit.attacker);
}

// Runs after the blow and does not bring back an attacker whose health is already gone.
void BattleManager::applyRestoration(const Hit& hit) {
    if (!hit.restoration || hit.attacker->getHealth() <= 0) {
        return;
    }
    const float modifier = hit.restoration->getModifier(m_currentHandCards);
    // A first entry below 1 marks a share of full health, otherwise the modifier is in points.
    // With a maximum of 50, a modifier of 0.25 heals 13, while one of 10 heals 10.
    const bool isShare = hit.restoration->getBuffPerType().front() < 1;
    const int health = isShare ? shareRoundedUp(modifier, hit.attacker->getMaxHealth()) : static_cast<int>(modifier);
    hit.attacker->getTray()->addHealthPoints(static_cast<float>(health));
}

// Exactly one of the two timers reaches dealReflectDamage: the longer one when something is
// reflected, the shorter one when nothing is. If both did, the next hand would be asked for twice.
void BattleManager::followHit(const Hit& hit) {
    if (hit.reflected > 0) {
        // The roles are swapped: the defender now deals the blow and the attacker takes it.
        after(REFLECTION_SECONDS, then(&BattleManager::dealReflectDamage, hit.reflected, hit.defender, hit.attacker));
    }
    if (hit.steals) {
        if (!hit.attacker->isNPC()) {
            SocialServices::getInstance()->postAchievement(AchievementId::StealEffect);
        }
        SocialServices::getInstance()->saveAchievementData();
    }
    // The lambda keeps its own copy of the hit, because the local one in dealHandDamage is gone by
    // the time the timer fires.
    after(HIT_PAUSE_SECONDS, CallFunc::create([this, hit] {
              if (hit.steals) {
                  m_cardManager->siphon(hit.defender->getId(), hit.attacker->getId(), nullptr);
              }
              if (hit.reflected < 1) {
                  dealReflectDamage(0, nullptr, nullptr);
              }
          }));
}

// Returns whether the defender is down after the call, which can also be true when the amount was
// 0. Without damage the shares for health, shield and overkill stay 0.
bool BattleManager::applyDamage(BattlePlayer* attacker, BattlePlayer* defender, int amount, bool penetrate,
                                StatusEffectId effect, const Color3B& color) {
    int healthDamage = 0;
    int shieldDamage = 0;
    int overkill = 0;
    if (amount > 0) {
        defender->getTray()->takeDamage(amount, penetrate, color, healthDamage, shieldDamage, overkill);
    }
    if (effect != StatusEffectId::None) {
        showEffectParticles(*defender->getTrayUI(), effect);
    }

    if (BattleStats* stats = attacker->getStats()) {
        stats->recordDamageDealt(amount);
        stats->recordShieldDamageDealt(shieldDamage, defender->getMaxDefense());
        stats->recordHealthDamageDealt(healthDamage, defender->getMaxHealth());
        stats->recordOverkillDamage(overkill);
        // Only the human side of a single-player battle has statistics.
        if (stats->getRecordForKey(BattleStats::Keys::TotalOverkillDamageDealt) >= OVERKILL_FOR_ACHIEVEMENT) {
            SocialServices::getInstance()->postAchievement(AchievementId::Overkill20);
        }
        SocialServices::getInstance()->saveAchievementData();
    }
    if (BattleStats* stats = defender->getStats()) {
        // The blow is recorded in its two parts: what reached health counts as taken, what the
        // shield held as mitigated.
        stats->recordDamageTaken(healthDamage);
        stats->recordDamageMitigated(shieldDamage);
        stats->recordShieldDamageTaken(shieldDamage, defender->getMaxDefense());
        stats->recordHealthDamageTaken(healthDamage, defender->getMaxHealth());
    }
    return defender->getHealth() < 1;
}

void BattleManager::dealReflectDamage(int amount, BattlePlayer* from, BattlePlayer* to) {
    if (amount > 0 && applyDamage(from, to, amount)) {
        // dealHandDamage ends the battle while the side that struck the last blow is active. Here
        // that side is the other one, so the turn passes to it before the battle ends.
        setNextPlayer();
        return endBattle();
    }
    // A reflected hit has just been dealt; without one, the hand's own hit was dealt a pause ago.
    const float pause = amount > 0 ? pauseBeforeNextLine(*m_cardManager, HIT_PAUSE_SECONDS, 0)
                                   : pauseBeforeNextLine(*m_cardManager, 0, HIT_PAUSE_SECONDS);
    // This closes the loop over the scored hands: the table moves on only when this timer fires,
    // after any reflected blow.
    after(pause, CallFunc::create(m_cardManager, &CardManager::getNextHand));
}
