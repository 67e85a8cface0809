/*
 * Decides whether one play should replace another, by a chain of rules in which the first that
 * settles the matter wins. A killing blow comes first, then paralysis, then absorption if this
 * side fears defeat, and last weapon tier or effect priorities, depending on the personality.
 * Where nothing sets two plays apart the answer is false, so the first one stays.
 */
#include "battle/ai/SkynetCompare.h"

#include "battle/ai/PersonalityData.h"
#include "battle/combatant/CharacterData.h"
#include "data/content/WeaponData.h"

#include <cmath>
#include <limits>

namespace {

// Damage has to use up health and defence together, so 30 health and 12 defence take 42.
bool kills(const AIResult& play, const CharacterData& victim) {
    return static_cast<float>(play.readout.damage) >= victim.getHealth() + victim.getDefense();
}

} // namespace

SkynetCompare::SkynetCompare(const PersonalityData* personality, int turn, const CharacterData* own,
                             const CharacterData* opponent, AIResult threat)
    : m_personality(personality), m_turn(turn), m_own(own), m_opponent(opponent), m_threat(std::move(threat)) {}

bool SkynetCompare::operator()(const AIResult& first, const AIResult& second) const {
    if (kills(first, *m_opponent) || kills(second, *m_opponent)) {
        // If both plays kill, the first stays, whatever else they offer.
        return !kills(first, *m_opponent);
    }

    const bool firstParalyses = first.readout.hasStatusEffect(StatusEffectId::Paralysis);
    const bool secondParalyses = second.readout.hasStatusEffect(StatusEffectId::Paralysis);
    if (firstParalyses && secondParalyses) {
        return prefersByTier(first, second);
    }
    // The tier checked is that of the play without paralysis. Only one of the highest tier can
    // stand up to a paralysing play, and then the rules below decide.
    if (firstParalyses != secondParalyses && tierOf(firstParalyses ? second : first) != WeaponData::MAX_TIER) {
        return secondParalyses;
    }

    if (fearsDefeat()) {
        const bool firstAbsorbs = first.readout.hasStatusEffect(StatusEffectId::Absorb);
        const bool secondAbsorbs = second.readout.hasStatusEffect(StatusEffectId::Absorb);
        if (firstAbsorbs && secondAbsorbs) {
            return second.readout.damage > first.readout.damage;
        }
        if (firstAbsorbs != secondAbsorbs) {
            return secondAbsorbs;
        }
    }
    return m_personality->hasAffinity(PersonalityData::Affinity::StatusEffects) ? prefersByEffects(first, second)
                                                                                : prefersByTier(first, second);
}

int SkynetCompare::tierOf(const AIResult& play) const {
    return m_own->getWeaponData()->getTierForHand(play.hand);
}

// Damage only breaks a tie between tiers, so tier 3 with 20 damage beats tier 2 with 90.
bool SkynetCompare::prefersByTier(const AIResult& first, const AIResult& second) const {
    return std::pair(tierOf(second), second.readout.damage) > std::pair(tierOf(first), first.readout.damage);
}

bool SkynetCompare::prefersByEffects(const AIResult& first, const AIResult& second) const {
    const float lead = effectScore(second) - effectScore(first);
    // Scores closer than this count as equal; then the number of effects decides, and after that
    // tier and damage.
    if (std::abs(lead) > std::numeric_limits<float>::epsilon()) {
        return lead > 0;
    }
    const std::size_t firstCount = first.readout.statusEffects.size();
    const std::size_t secondCount = second.readout.statusEffects.size();
    return firstCount == secondCount ? prefersByTier(first, second) : secondCount > firstCount;
}

float SkynetCompare::effectScore(const AIResult& play) const {
    float score = 0;
    for (const StatusEffectId id : play.readout.statusEffects) {
        score += m_personality->getEffectsPriorityFor(id);
    }
    return score;
}

bool SkynetCompare::fearsDefeat() const {
    return m_personality->hasAffinity(PersonalityData::Affinity::Defensive) && kills(m_threat, *m_own);
}
