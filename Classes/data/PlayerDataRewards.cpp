/*
 * Turns a beaten opponent into loot for the current session. consumeTarget decides whether there
 * is anything to give, and grantRewards picks first-time or repeat rewards by whether the reward
 * record knows the NPC id. Outside towers the opponent's spells are unlocked as well. What is won
 * goes into the zone session, while the record and the spell inventory keep temporary entries that
 * a loss can take back.
 */
#include "data/PlayerData.h"

#include "battle/spells/Spell.h"
#include "data/PlayerSpellInventory.h"
#include "data/RewardRecordData.h"
#include "data/content/MagicSpellCache.h"
#include "map/session/ZoneSessionData.h"

using ZoneSession::RewardParams;
using ZoneSession::RewardSource;

namespace {

// Each of these is true when it accrued anything.

bool accrueRepeatRewards(ZoneSessionData& session, const CharacterData::Rewards& rewards, const RewardParams& params) {
    const bool coins = params.allowRepeatCoins && rewards.softCurrency > 0;
    if (coins) {
        // The fraction is cut off, not rounded: 25 coins at a multiplier of 0.5 give 12.
        const float amount = static_cast<float>(rewards.softCurrency) * params.repeatCoinMultiplier;
        session.accrueMonsterDrop(static_cast<int>(amount), params.source);
    }
    const bool refillCoins = params.allowRepeatRefillCoins && rewards.refillCoins > 0;
    if (refillCoins) {
        session.accrueRefillCoin(rewards.refillCoins, params.source);
    }
    return coins || refillCoins;
}

bool accrueFirstRewards(ZoneSessionData& session, const CharacterData::Rewards& rewards, RewardSource source,
                        bool coinsOnly) {
    bool accrued = false;
    // Takes the session method to call as a member pointer, so that each amount gets the same
    // test: zero or less is neither passed on nor counted as a reward.
    const auto accrue = [&](auto operation, int amount) {
        if (amount > 0) {
            (session.*operation)(amount, source);
            accrued = true;
        }
    };
    accrue(&ZoneSessionData::accrueMonsterDrop, rewards.softCurrency);
    if (coinsOnly) {
        return accrued;
    }
    accrue(&ZoneSessionData::accrueEnergy, rewards.energy);
    accrue(&ZoneSessionData::accrueGems, rewards.hardCurrency);
    accrue(&ZoneSessionData::accrueGoldTreasure, rewards.goldTreasure);
    accrue(&ZoneSessionData::accrueSilverTreasure, rewards.silverTreasure);
    accrue(&ZoneSessionData::accrueBronzeTreasure, rewards.bronzeTreasure);
    accrue(&ZoneSessionData::accrueRefillCoin, rewards.refillCoins);
    session.accrueItemUnlocks(rewards.items, source);
    return accrued || !rewards.items.empty();
}

} // namespace

// The result is true for a target without loot and for any lootable target on a map node (0 or
// higher), even if nothing was given. Only a lootable target without a node reports whether it was
// rewarded.
bool PlayerData::consumeTarget(Battle::Type battleType, CharacterData* target, const std::string& npcId, int node,
                               const RewardParams& params) {
    if (!target->getIsLootable()) {
        return true;
    }
    const bool rewarded = !params.withholdRewards && grantRewards(battleType, *target, npcId, params);
    if (node >= 0) {
        addClearedNode(node);
        return true;
    }
    return rewarded;
}

bool PlayerData::grantRewards(Battle::Type battleType, const CharacterData& target, const std::string& npcId,
                              const RewardParams& params) {
    const bool inTower = battleType == Battle::Type::Tower;
    // The record is read before addTempNPC below adds this id; the other way round, a first win
    // would be paid as a repeat.
    bool rewarded = m_rewardRecord->hasNPCId(npcId)
                        ? accrueRepeatRewards(*m_zoneSession, target.getRewards(), params)
                        : accrueFirstRewards(*m_zoneSession, target.getRewards(), params.source, inTower);
    if (!inTower) {
        // The call stands on the right of |=, so spells are unlocked also when coins have already
        // made the result true.
        rewarded |= unlockSpellsOf(target, params.source);
    }
    if (rewarded) {
        m_rewardRecord->addTempNPC(npcId);
    }
    return rewarded;
}

bool PlayerData::unlockSpellsOf(const CharacterData& target, RewardSource source) {
    PlayerSpellInventory* inventory = getSpellInventory();
    bool unlockedAny = false;
    for (const SpellMode mode : SPELL_MODES) {
        const Spell* spell = target.getActiveSpellForMode(mode);
        if (!spell) {
            continue;
        }
        const std::string& id = spell->getSpellId();
        const MagicSpellCache::Data listing = MagicSpellCache::getInstance()->getMagicSpell(id);
        // Spells that the cache does not list, and those it marks as HC, cannot be won from an
        // opponent.
        if (listing.empty() || listing.isHC()) {
            continue;
        }
        if (!inventory->getUnlockedStatusForSpell(id)) {
            unlockedAny = true;
            // The free cast is given once, even if the zone was lost and the spell has to be won again.
            if (!m_rewardRecord->hasMagicId(id)) {
                m_rewardRecord->addMagic(id);
                m_zoneSession->accrueMagicUnlock({id, spell->getSpriteFrameName()}, source);
                inventory->awardSpell(id, 1);
            }
        }
        // Set only after the status was read above, or no spell would count as newly unlocked.
        inventory->setTempUnlockedStatusForSpell(id);
    }
    return unlockedAny;
}
