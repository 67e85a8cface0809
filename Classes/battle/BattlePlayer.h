#pragma once

#include "battle/spells/AbilityData.h"
#include "battle/table/Source.h"
#include "engine/core/Handle.h"

#include <memory>

class BagData;
class BattleStats;
class CharacterData;
class CharacterTray;
class ShieldData;
class SidebarUI;
class TrayUI;
class WeaponData;
class ZVParticleNode;

/// One side of a battle: its tray, and what the battle knows of it beyond its character.
class BattlePlayer {
public:
    BattlePlayer(CharacterTray* tray, Source id);
    ~BattlePlayer();
    BattlePlayer(const BattlePlayer&) = delete;
    BattlePlayer& operator=(const BattlePlayer&) = delete;

    Source getId() const { return m_id; }
    CharacterTray* getTray() const { return m_tray; }
    TrayUI* getTrayUI() const;
    SidebarUI* getSidebarUI() const;

    CharacterData* getCharacterData() const;
    WeaponData* getWeaponData() const;
    ShieldData* getShieldData() const;
    BagData* getBagData() const;
    /// May be null.
    AbilityData* getAbilityData() const;
    bool hasAbility(AbilityData::Type type) const;
    int getHealth() const;
    int getDefense() const;
    int getMaxHealth() const;
    int getMaxDefense() const;
    bool isNPC() const;
    /// Out of health, or gone from the battle.
    bool defeated() const;

    void createStats();
    /// Null for a computer-controlled side, and once they have been moved.
    BattleStats* getStats() const;
    /// Gives the statistics up to their next owner.
    std::unique_ptr<BattleStats> markStatsMoved();

    int getBonusCardsUsed() const { return m_bonusCardsUsed; }
    bool getBonusCardReceived() const { return m_bonusCardReceived; }
    void setBonusCardReceivedForTurn(bool received);
    void setBonusCardReceived(bool received) { setBonusCardReceivedForTurn(received); }
    void setSpellUsedForTurn(bool used);
    bool getSpellsUnlocked() const { return m_spellsUnlocked; }
    void setSpellsUnlocked(bool unlocked) { m_spellsUnlocked = unlocked; }
    bool getDidPass() const { return m_didPass; }
    void setDidPass(bool passed) { m_didPass = passed; }
    int getChainCount() const { return m_chainCount; }
    void setChainCount(int count) { m_chainCount = count; }
    /// The player gave up, or the monster escaped.
    bool getForfeited() const { return m_forfeited; }
    void setForfeited(bool forfeited) { m_forfeited = forfeited; }

    /// Locks or unlocks the tray's controls. A silenced side's spells stay locked.
    void setTrayLocked(bool locked) { setTrayLocked(locked, m_spellsUnlocked); }
    void setTrayLocked(bool locked, bool spellsUnlocked);

    /// These show the spells in force. Both are null while particles are off.
    ZVParticleNode* getFrameEdgeParticleSystem() const { return m_frameEdgeParticles; }
    void setFrameEdgeParticleSystem(ZVParticleNode* node);
    ZVParticleNode* getFreeBuffParticleSystem() const { return m_freeBuffParticles; }
    void setFreeBuffParticleSystem(ZVParticleNode* node);

private:
    CharacterTray* m_tray;
    Source m_id;
    std::unique_ptr<BattleStats> m_stats;
    int m_bonusCardsUsed = 0;
    int m_chainCount = 0;
    bool m_didPass = false;
    bool m_spellsUnlocked = true;
    bool m_bonusCardReceived = false;
    bool m_forfeited = false;
    engine::Handle<ZVParticleNode> m_frameEdgeParticles;
    engine::Handle<ZVParticleNode> m_freeBuffParticles;
};
