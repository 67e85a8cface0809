/*
 * Forwards questions about one side to its tray and, through the tray, to its character data,
 * while keeping the battle's own flags for that side. The tray is not owned and has to stay alive
 * for as long as these calls are made. The turn code clears the bonus card and spell flags here
 * before a hand is dealt, and their setters pass the change on to the tray's widgets.
 */
#include "battle/BattlePlayer.h"

#include "battle/combatant/BattleStats.h"
#include "battle/combatant/CharacterData.h"
#include "battleui/SpellTray.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "shell/effects/ZVParticleNode.h"

BattlePlayer::BattlePlayer(CharacterTray* tray, Source id) : m_tray(tray), m_id(id) {}

BattlePlayer::~BattlePlayer() {
    // The nodes hang in the scene and not under this object, so they have to be taken out by hand.
    // Either may be null.
    for (ZVParticleNode* node : {m_frameEdgeParticles.get(), m_freeBuffParticles.get()}) {
        if (node) {
            node->removeFromParent();
        }
    }
}

TrayUI* BattlePlayer::getTrayUI() const {
    return m_tray->getTrayUI();
}

SidebarUI* BattlePlayer::getSidebarUI() const {
    return m_tray->getSidebarUI();
}

CharacterData* BattlePlayer::getCharacterData() const {
    return m_tray->getCharacterData();
}

WeaponData* BattlePlayer::getWeaponData() const {
    return getCharacterData()->getWeaponData();
}

ShieldData* BattlePlayer::getShieldData() const {
    return getCharacterData()->getShieldData();
}

BagData* BattlePlayer::getBagData() const {
    return getCharacterData()->getBagData();
}

AbilityData* BattlePlayer::getAbilityData() const {
    return getCharacterData()->getAbilityData();
}

bool BattlePlayer::hasAbility(AbilityData::Type type) const {
    const AbilityData* ability = getAbilityData();
    return ability && ability->getType() == type;
}

int BattlePlayer::getHealth() const {
    // The cast drops any fraction, so a health of 0.6 reads as 0 and defeated() counts the side as
    // beaten.
    return static_cast<int>(getCharacterData()->getHealth());
}

int BattlePlayer::getDefense() const {
    return static_cast<int>(getCharacterData()->getDefense());
}

int BattlePlayer::getMaxHealth() const {
    return getCharacterData()->getMaxHealth();
}

int BattlePlayer::getMaxDefense() const {
    return getCharacterData()->getMaxDefense();
}

bool BattlePlayer::isNPC() const {
    return getCharacterData()->getIsNPC();
}

bool BattlePlayer::defeated() const {
    return m_forfeited || getHealth() < 1;
}

void BattlePlayer::createStats() {
    m_stats = std::make_unique<BattleStats>(m_id);
}

BattleStats* BattlePlayer::getStats() const {
    return isNPC() ? nullptr : m_stats.get();
}

std::unique_ptr<BattleStats> BattlePlayer::markStatsMoved() {
    return std::move(m_stats);
}

void BattlePlayer::setBonusCardReceivedForTurn(bool received) {
    if (received) {
        // Clearing the flag at the start of a turn leaves this count alone, so true, false, true
        // gives 2.
        ++m_bonusCardsUsed;
    }
    m_bonusCardReceived = received;
    getTrayUI()->setBonusCardReceivedForTurn(received);
}

void BattlePlayer::setSpellUsedForTurn(bool used) {
    m_tray->getSpellTray()->setSpellUsedForTurn(used);
}

void BattlePlayer::setTrayLocked(bool locked, bool spellsUnlocked) {
    m_tray->setLocked(locked, spellsUnlocked && !getCharacterData()->isSilenced());
}

void BattlePlayer::setFrameEdgeParticleSystem(ZVParticleNode* node) {
    m_frameEdgeParticles = node;
}

void BattlePlayer::setFreeBuffParticleSystem(ZVParticleNode* node) {
    m_freeBuffParticles = node;
}
