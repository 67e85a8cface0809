/*
 * Fills the shop page for one weapon and compares it, hand by hand, with the equipped one. Work
 * starts in setItemData(), which selects the weapon's shop row, loads its data into m_weapon and
 * then fills the panels from both, so the later steps count on m_row and m_weapon being set. While
 * the weapon is locked, its figures give way to dashes. Equipping writes the choice into the
 * player's data.
 */
#include "shopui/pages/ShopWeaponNode.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "engine/render/SpriteFrameCache.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

using namespace engine;

namespace {

// A row holding this value in both of its zone fields is not unlocked by a zone, and
// setUnlockText() falls through to the general texts.
constexpr int NO_UNLOCK_ZONE = -99;
constexpr float PRIZE_TEXT_SHIFT = 55;
constexpr float READ_ONLY_BACKGROUND_Y = 38;

} // namespace

ShopWeaponNode::ShopWeaponNode()
    : ShopEquipmentNode("weaponNameLabel", "weaponDescriptionLabel", "shop_locked_weapon") {
    for (const PokerHand hand : SCORING_HANDS) {
        // The binding name comes from the hand's key, so a key of "x" binds to "m_xStat"; the
        // names in the scene must match.
        m_handRows.try_emplace(hand, this, "m_" + pokerHandKey(hand) + "Stat");
    }
}

void ShopWeaponNode::setItemData(const std::string& itemId, bool readOnly) {
    m_readOnly = readOnly;
    m_effectLabel->setString(ZVApp::stringForKey("status_effect_colon"));
    m_handLabel->setString(ZVApp::stringForKey("hand"));
    m_oldAtkLabel->setString(ZVApp::stringForKey("old_atk"));
    m_newAtkLabel->setString(ZVApp::stringForKey("new_atk"));
    // Must come before the steps below, which read the selected m_row.
    selectRow(ZVApp::getShopManager()->getWeaponList(), itemId);
    setUnlockText();

    // Made anew for each item, so nothing of the previous weapon stays behind; a row without a
    // plist leaves a default WeaponData rather than null.
    m_weapon = std::make_unique<WeaponData>();
    if (!m_row.plist.empty()) {
        m_weapon->importDataFromPath(m_row.plist);
    }
    setMainPanel();
    setEffectAndStatusPanel();

    if (readOnly) {
        m_unlockedNodeBottom->setVisible(false);
        m_mainBG->setPositionY(READ_ONLY_BACKGROUND_Y);
        m_mainBG->setSpriteFrame("frame_event1.png");
        m_effectBtn->setEnabled(false);
    }
}

void ShopWeaponNode::setUnlockText() {
    if (m_row.hardCurrencyZoneUnlock != NO_UNLOCK_ZONE) {
        m_unlockedTextLabel->setString(unlockTextFor(m_row.hardCurrencyZoneUnlock));
    } else if (m_row.softCurrencyZoneUnlock != NO_UNLOCK_ZONE) {
        m_unlockedTextLabel->setString(unlockTextFor(m_row.softCurrencyZoneUnlock));
    } else if (m_readOnly) {
        m_unlockedTextLabel->setString(ZVApp::stringForKey("beat_moster_to_unlock"));
        m_unlockedTextLabel->setPositionX(m_unlockedTextLabel->getPositionX() + PRIZE_TEXT_SHIFT);
        m_lockedIcon->setPositionX(m_lockedIcon->getPositionX() + PRIZE_TEXT_SHIFT);
    } else {
        m_unlockedTextLabel->setString(ZVApp::stringForKey("clear_next_zone"));
    }
}

void ShopWeaponNode::setMainPanel() {
    if (!showLockState()) {
        m_lockedStatusLabel->setVisible(!m_readOnly);
        return;
    }
    showItem(*m_weapon);
    showParticle(m_weapon->getParticleName(), "shop_main_node_weapon_particle", m_weapon->getParticleOffset());
    showButton(ZVApp::playerData()->getItemInventory()->getEquippedWeapon());
}

void ShopWeaponNode::setEffectAndStatusPanel() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/weapon_effects.plist");
    const bool locked = m_lock == ItemLock::Locked;
    // Owned here until the loop ends, because the effects handed to the rows are read from it.
    const std::unique_ptr<WeaponData> equipped =
        ZVApp::getShopManager()->getWeaponDataFromID(ZVApp::playerData()->getItemInventory()->getEquippedWeapon());
    for (const auto& [hand, row] : m_handRows) {
        const std::string name = ZVApp::stringForKey(pokerHandKey(hand));
        if (locked) {
            row->setForLocked(name);
        } else {
            row->setProperties(name, equipped->getDamageForHand(hand), equipped->getStatusEffectForHand(hand),
                               m_weapon->getDamageForHand(hand), m_weapon->getStatusEffectForHand(hand));
        }
    }

    const std::string effects = effectNames();
    m_availableEffectLabel->setString(effects.empty() ? ZVApp::stringForKey("none_status") : effects);
    m_availableEffectLabel->setVisible(!locked);
    m_dash->setVisible(locked);
}

std::string ShopWeaponNode::effectNames() const {
    std::string names;
    for (const PokerHand hand : SCORING_HANDS) {
        const StatusEffect* effect = m_weapon->getStatusEffectForHand(hand);
        // Skips hands without an effect and names already listed: hands giving A, none, B, A yield
        // "A, B".
        if (effect && names.find(effect->getName()) == std::string::npos) {
            names += (names.empty() ? "" : ", ") + effect->getName();
        }
    }
    return names;
}

void ShopWeaponNode::equip() {
    PlayerData* player = ZVApp::playerData();
    player->getItemInventory()->setEquippedWeapon(m_row.itemID);
    // Reloads the player's existing weapon object in place, so that its data agrees with the ID
    // stored just above. It needs m_weapon, and so must run before cleanupWeaponData().
    player->getWeaponData()->importDataFromPath(m_weapon->getResourcePath());
}

void ShopWeaponNode::adjustNodes(float height) {
    if (!spreadOver(height, m_statusPanel)) {
        // If spreadOver() reports failure, the status panel is scaled to the height the upper
        // panels leave. With a height of 800, upper panels of 500, a scalar of 1 and a panel 400
        // high, the scale is 300 / 400 = 0.75.
        const float room = height - upperPanelsHeight() * ZVApp::heightScalar();
        m_statusPanel->setScale(room / m_statusPanel->getContentSize().height);
    }
}
