/*
 * Implements the abilities that differ in what they load, what they do on a refresh and how much
 * feedback they cause. Each reads its own settings in loadInternals, which has to run before the
 * other methods can use them. A feedback method gives 0 unless it is called for the ability's own
 * trigger; regeneration gives a negative amount, where a curse with a positive setting gives a
 * positive one.
 */
#include "battle/spells/Abilities.h"

#include "battle/combatant/CharacterData.h"
#include "data/content/WeaponData.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <cmath>
#include <iostream>

using engine::ValueMap;

void CopycatAbility::loadInternals(const ValueMap& map) {
    m_healthPercentage = map.getFloat("healthPercentage");
}

void RegenAbility::loadInternals(const ValueMap& map) {
    m_regenPercentage = map.getFloat("regenPercent");
}

int RegenAbility::doFeedback(const CharacterData* owner, Trigger trigger) const {
    if (trigger != getTrigger()) {
        return 0;
    }
    // With a maximum health of 250 and 0.25, 62.5 is rounded to 63 and the result is -63.
    return -static_cast<int>(std::round(static_cast<float>(owner->getMaxHealth()) * m_regenPercentage));
}

void DualWeaponAbility::doRefresh(CharacterData* owner) {
    if (!owner) {
        return;
    }
    // The flag tells which weapon this refresh brings out: true goes back to the main one, false
    // puts the alternate in its place.
    if (m_isMainWeapon) {
        owner->getWeaponData()->revert();
    } else if (owner->getAltWeaponData()->isLoaded()) {
        owner->getWeaponData()->setTemporarily(*owner->getAltWeaponData());
    } else {
        std::cout
            << "DualWeaponAbility: ERROR >> You can't do Dual Weapons if you don't have an ALT weapon to switch to. Come on.\n";
    }
    // Flipped after each branch, so refreshes alternate even when no alternate weapon was loaded.
    m_isMainWeapon = !m_isMainWeapon;
}

CurseAbility::SubType CurseAbility::resolveSubType(const std::string& name) {
    // An unknown name counts as Ancient.
    return valueForName(SUBTYPE_NAMES, name, SubType::Ancient);
}

void CurseAbility::loadInternals(const ValueMap& map) {
    m_subType = resolveSubType(map.getString("subType"));
    // The clamp keeps the iterator range in doRefresh inside the vector.
    m_randomHandCount = std::clamp(map.getInt("numRandomHands"), 0, static_cast<int>(SCORING_HANDS.size()));
}

void CurseAbility::doRefresh(CharacterData* /*owner*/) {
    if (m_subType != SubType::Ancient) {
        return;
    }
    // Shuffling a copy and taking the first entries gives distinct hands without retries, and
    // leaves SCORING_HANDS in order.
    std::vector<PokerHand> hands(SCORING_HANDS.begin(), SCORING_HANDS.end());
    Utils::shuffleVector(hands);
    m_hands = std::set(hands.begin(), hands.begin() + m_randomHandCount);
    std::cout << "CurseAbility: " << nameForValue(SUBTYPE_NAMES, m_subType) << ", random hands: " << m_randomHandCount
              << '\n';
}

// True means the effect is blocked. The subtype alone decides, whichever effect it is.
bool CurseAbility::filterEffect(StatusEffectId /*id*/) const {
    const bool blocked = m_subType == SubType::Armor;
    std::cout << (blocked ? "Curse Armor, block the status effect.\n"
                          : "Not curse armor, don't block the status effect.\n");
    return blocked;
}

int CurseAbility::doFeedback(const CharacterData* owner, Trigger trigger, std::span<Card* const> hand) const {
    if (trigger != getTrigger()) {
        return 0;
    }
    // The Hand subtype charges once for each null entry in the hand, so a hand without one costs
    // nothing; other subtypes charge once.
    const auto times = m_subType == SubType::Hand ? std::ranges::count(hand, nullptr) : 1;
    // The feedback is either a flat amount or a share of maximum health. With 200 health, a share
    // of 0.25 and two null entries, the result is 2 * 50 = 100. Fractions are cut off, not rounded
    // as in RegenAbility. The owner must not be null when a share is used.
    const float amount = m_flatFeedback ? m_feedback : static_cast<float>(owner->getMaxHealth()) * m_feedback;
    return static_cast<int>(static_cast<float>(times) * amount);
}
