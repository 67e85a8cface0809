/*
 * Shortcuts for testing that put the profile into a chosen state, with zones opened, the tutorial
 * skipped, or energy and currency drained. They change members of the live profile or go through
 * its usual methods, and call no save method themselves.
 */
#include "data/PlayerData.h"

#include "data/PlayerInventory.h"
#include "data/ProgressData.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "data/content/ZVLookup.h"
#include "engine/io/KeyValueStore.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

namespace {

constexpr int FAST_ENERGY_SECONDS = 10;
constexpr int FIRST_CAMPAIGN_ZONE = 3;
constexpr const char* TUTORIAL_WEAPON = "Weapon1";
constexpr const char* TUTORIAL_SHIELD = "Shield0";
constexpr const char* TUTORIAL_SPELL = "Berserk";

} // namespace

// Both members are saved scalars, so the reset reaches the save map with the next prepareSaveData.
void PlayerData::debug__resetSecureGuestAccountPopupFlags() {
    m_ignoreSecureGuestPopup = false;
    m_secureGuestPopupShownAt = 0;
}

void PlayerData::debug__removePurchases() {
    m_infiniteEnergyAvailable = false;
    engine::KeyValueStore::getInstance()->set(INFINITE_ENERGY_KEY, "");
    engine::KeyValueStore::getInstance()->flush();
}

void PlayerData::debug__unlockAllSpells() {
    for (const auto& [id, listing] : ZVApp::getLookup()->manifestForType(ZVLookup::Type::Magic)) {
        getSpellInventory()->setPermanentUnlockedStatusForSpell(id);
    }
}

int PlayerData::debug__getMaxZone(const std::string& environment) {
    return ZVApp::getMaxZoneForEnvironment(environment);
}

// The last played zone follows the completed one, not the reached one.
void PlayerData::unlockZonesUpTo(int reached, int completed) {
    m_progress->maxZone = reached;
    setHighestZoneCompleted(completed);
    setLastPlayedZone(completed);
}

// If debug__getMaxZone returns 41, zone 40 is reached and 39 completed, so the last zone is open
// but not yet won. The water, fire and chaos variants below pass the same zone for both.
void PlayerData::debug__unlockAllZones() {
    const int lastZone = debug__getMaxZone("chaos") - 1;
    unlockZonesUpTo(lastZone, lastZone - 1);
}

void PlayerData::debug__unlockUpToWaterZone() {
    const int lastZone = debug__getMaxZone("forest") - 1;
    unlockZonesUpTo(lastZone, lastZone);
}

void PlayerData::debug__unlockUpToFireZone() {
    const int lastZone = debug__getMaxZone("water") - 1;
    unlockZonesUpTo(lastZone, lastZone);
}

void PlayerData::debug__unlockUpToChaosZone() {
    const int lastZone = debug__getMaxZone("fire") - 1;
    unlockZonesUpTo(lastZone, lastZone);
}

// checkEnergy turns the new time into a countdown of 10 seconds; at full energy it clears the
// timer instead.
void PlayerData::debug__FFWDEnergyETA() {
    m_nextEnergyTime = now() + FAST_ENERGY_SECONDS;
    checkEnergy();
}

// Leaves zone 2 as the highest completed and zone 3 as the highest reached.
void PlayerData::debug__SkipTutorial() {
    setHighestZoneCompleted(FIRST_CAMPAIGN_ZONE - 1);
    setMaxZone(FIRST_CAMPAIGN_ZONE);
    m_tutorialSequence = Sequence::Finished;

    // The items become owned before they are equipped, and the data of the equipped weapon and
    // shield is imported after that.
    PlayerItemInventory* items = getItemInventory();
    for (const char* id : {PlayerItemInventory::DEFAULT_EQUIPPED_WEAPON, TUTORIAL_WEAPON, TUTORIAL_SHIELD}) {
        items->addOwnedItem(id, true);
    }
    items->setEquippedWeapon(TUTORIAL_WEAPON);
    items->setEquippedShield(TUTORIAL_SHIELD);
    items->setEquippedBag(PlayerItemInventory::DEFAULT_EQUIPPED_BAG);
    getWeaponData()->importDataFromPath(ZVApp::getShopManager()->getResourcePathById(TUTORIAL_WEAPON));
    getShieldData()->importDataFromPath(ZVApp::getShopManager()->getResourcePathById(TUTORIAL_SHIELD));
    getSpellInventory()->setPermanentUnlockedStatusForSpell(TUTORIAL_SPELL);
}

// The step back relies on consecutive values in Sequence, and stops at FirstBattle.
void PlayerData::debug__PrevTutorialSequence() {
    if (m_tutorialSequence > Sequence::FirstBattle) {
        m_tutorialSequence = static_cast<Sequence>(static_cast<int>(m_tutorialSequence) - 1);
    }
}

void PlayerData::debug__DrainEnergy() {
    changeEnergyTo(0);
    checkEnergy();
}

// Goes through the normal spend, so observers hear of the drop.
void PlayerData::debug__DrainCoins() {
    spendSoftCurrency(getActualSoftCurrency());
}

void PlayerData::debug__DrainGems() {
    spendHardCurrency(getActualHardCurrency());
}
