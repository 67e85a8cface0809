/*
 * Adds the shield's parts to the shared equipment page: defence, resistances and a panel for the
 * shield now worn. setItemData selects the row, imports its ShieldData and then fills the upper,
 * effect and equipped panels. The upper panel goes first because it settles m_lock, on which the
 * effect panel depends. Equipping and buying write to the player's data and come back through the
 * base class, which redraws from there.
 */
#include "shopui/pages/ShopShieldNode.h"

#include "battle/spells/StatusEffect.h"
#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/content/ZVLookup.h"
#include "engine/render/SpriteFrameCache.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"
#include "shopui/ShopLook.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

/// The first zone that has a number on the world map.
constexpr int FIRST_NUMBERED_ZONE = 3;
constexpr float BOTTOM_MARGIN = 20;

} // namespace

void ShopShieldNode::setItemData(const std::string& itemId, bool readOnly) {
    m_resistanceLabel->setString(ZVApp::stringForKey("resistance"));
    m_equippedResistanceLabel->setString(ZVApp::stringForKey("resistance"));
    m_equippedHeaderLabel->setString(ZVApp::stringForKey("currently_equipped"));
    m_noResistanceLabel->setString(ZVApp::stringForKey("status_ability_none"));
    m_noShieldLabel->setString(ZVApp::stringForKey("no_shield_equipped"));
    m_noShieldOwnedLabel->setString(ZVApp::stringForKey("no_shield_owned"));
    // An empty id means that there is no shield to show, and the page then falls back to its "none
    // owned" text.
    m_noShield = itemId.empty();
    selectRow(ZVApp::getShopManager()->getShieldList(), itemId);
    setUnlockText(readOnly);

    // A new object each time, so nothing of the last shield remains when the row has no plist.
    m_shield = std::make_unique<ShieldData>();
    if (!m_row.plist.empty()) {
        m_shield->importDataFromPath(m_row.plist);
    }
    setMainPanel();
    setEffectAndEquippedPanel();
    // Comes last, since filling the main panel can show the very nodes that this hides.
    if (readOnly) {
        makeReadOnly();
    }
}

void ShopShieldNode::setUnlockText(bool readOnly) {
    const int gemZone = m_row.hardCurrencyZoneUnlock;
    const int coinZone = m_row.softCurrencyZoneUnlock;
    if (readOnly || (gemZone == 0 && coinZone == 0)) {
        // The gem zone is tried before the coin zone. Gem 5 and coin 8 name zone 5; gem 2 and coin
        // 4 name zone 4, because 2 has no number on the map; gem 2 and coin 0 give the general
        // text.
        m_lockedNodeBottom->setVisible(false);
    } else if (gemZone >= FIRST_NUMBERED_ZONE) {
        m_unlockedTextLabel->setString(unlockTextFor(gemZone));
    } else if (coinZone >= FIRST_NUMBERED_ZONE) {
        m_unlockedTextLabel->setString(unlockTextFor(coinZone));
    } else {
        m_unlockedTextLabel->setString(ZVApp::stringForKey("clear_next_zone"));
    }
}

void ShopShieldNode::makeReadOnly() {
    ShopLook::setVisible({m_lockedNode, m_unlockedNodeBottom, m_noShieldOwnedLabel, m_mainBG}, false);
    // Setting a sprite frame can change the content size to the frame's own, so the size is kept
    // and put back.
    const Size size = m_eventBG->getContentSize();
    m_eventBG->setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("frame_event2.png"));
    m_eventBG->setContentSize(size);
    m_eventBG->setVisible(true);
    ButtonGroup{m_effectBtn, m_effectBtnEquipped}.setEnabled(false);
}

void ShopShieldNode::setMainPanel() {
    ShopLook::setVisible({m_nameLabel, m_descriptionLabel, m_buyBtn, m_btnPriceLabel, m_btnStatusLabel, m_scIcon,
                          m_hcIcon, m_lockedNode},
                         !m_noShield);
    m_noShieldOwnedLabel->setVisible(m_noShield);
    // A locked shield stops here, so its name, picture and price are not filled in. With no shield
    // the lock is not looked up at all.
    if (m_noShield || !showLockState()) {
        return;
    }
    showItem(*m_shield);
    showParticle(m_shield->getParticleName(), "shop_main_node_shield_particle", m_shield->getParticleOffset());
    showButton(ZVApp::playerData()->getItemInventory()->getEquippedShield());
}

void ShopShieldNode::setEffectAndEquippedPanel() {
    // The resistance icons take their frames from this sheet, so it has to be loaded before either
    // panel.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/weapon_effects.plist");
    setEffectPanel();
    setEquippedPanel();
}

void ShopShieldNode::setEffectPanel() {
    // m_lock is not refreshed when there is no shield, so its value counts only together with
    // m_noShield.
    const bool secret = m_lock == ItemLock::Locked && !m_noShield;
    ShopLook::setVisible({m_dashStatus, m_dashDefence}, secret);
    m_defenceLabel->setVisible(!secret);
    m_defenceLabel->setString(std::to_string(m_shield->getCapacity()));
    const ShieldData blank;
    // A locked shield's resistances are kept back by passing a blank shield in its place.
    const bool resists = showResistances(secret ? blank : *m_shield, m_resistIcons);
    m_noResistanceLabel->setVisible(!secret && !resists);
    centreInTheWell(m_resistIcons, m_noResistanceLabel->getPositionX());
}

/// The icons shown stand as a row in the middle of their well, where the word for none stands.
void ShopShieldNode::centreInTheWell(const Icons& icons, float middle) {
    // The bounds start inside out, so the first visible icon sets both. With none visible left
    // stays above right and the row is not moved.
    float left = std::numeric_limits<float>::max();
    float right = -std::numeric_limits<float>::max();
    for (const auto& icon : icons) {
        if (icon->isVisible()) {
            left = std::min(left, icon->getBoundingBox().getMinX());
            right = std::max(right, icon->getBoundingBox().getMaxX());
        }
    }
    if (Node* row = icons.front()->getParent(); row && left <= right) {
        // The bounds are in the row's own coordinates, hence the scale. Icons from 10 to 70 at
        // scale 0.5 with the middle at 100 put the row at 100 - 40 x 0.5 = 80, so they span 85 to
        // 115.
        row->setPositionX(middle - (left + right) / 2 * row->getScaleX());
    }
}

void ShopShieldNode::setEquippedPanel() {
    const std::string path =
        ZVApp::getShopManager()->getResourcePathById(ZVApp::playerData()->getItemInventory()->getEquippedShield());
    // No path means that no shield is worn; the panel then shows only its "none" text and its
    // button ignores touches.
    const bool equipped = !path.empty();
    ShopLook::setVisible({m_equippedShieldNameLabel, m_equippedResistanceLabel, m_equippedDefenceLabel,
                          m_equippedShieldIcon, m_equippedItemImageAnchor},
                         equipped);
    m_noShieldLabel->setVisible(!equipped);
    m_effectBtnEquipped->setIgnoringTouches(!equipped);

    ShieldData shield;
    if (equipped) {
        shield.importDataFromPath(path);
    }
    m_equippedDefenceLabel->setString(std::to_string(shield.getCapacity()));
    m_equippedShieldNameLabel->setString(shield.getName());
    ShopLook::discard(m_equippedPicture);
    m_equippedPicture = ShopLook::addPicture(m_equippedItemImageAnchor, shield.getTexturePath());
    showResistances(shield, m_equipResistIcons);
}

bool ShopShieldNode::showResistances(const ShieldData& shield, const Icons& icons) {
    const std::vector<std::string> keys = shield.getProtectionKeys();
    bool resists = false;
    // There are as many resistances as icons at most: two keys and three icons hide the third,
    // while a fourth key would be dropped.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        icons[i]->setVisible(i < keys.size());
        if (i >= keys.size()) {
            continue;
        }
        if (const auto effect = StatusEffect::parse(ZVApp::getLookup()->resourcePathForEffect(keys[i]))) {
            resists = true;
            icons[i]->setSpriteFrame(SpriteFrameCache::getInstance()->findSpriteFrame(effect->getSpriteFrameName()));
        }
    }
    return resists;
}

void ShopShieldNode::equip() {
    PlayerData* player = ZVApp::playerData();
    player->getItemInventory()->setEquippedShield(m_row.itemID);
    // The equipped id and the player's loaded shield data are separate records, so both are
    // updated to name the same shield.
    player->getShieldData()->importDataFromPath(m_shield->getResourcePath());
}

void ShopShieldNode::buy() {
    PlayerData* player = ZVApp::playerData();
    // In this lesson the shield is handed over without payment, and purchaseFlowDone is called
    // directly so that sound, redraw and callback follow as after a real purchase.
    if (player->inTutorialSequence(ZVTutorial::Sequence::SecondShop)) {
        player->getItemInventory()->addOwnedItem(m_row.itemID, false);
        purchaseFlowDone(true);
    } else {
        startPurchase(ItemType::shield);
    }
}

void ShopShieldNode::adjustNodes(float height) {
    // Without spare height the equipped panel shrinks instead. At a height of 900, upper panels of
    // 600, a scalar of 1 and a panel of 320, the room is 900 - 600 - 20 = 280 and the scale 0.875.
    if (!spreadOver(height, m_equippedPanel)) {
        const float room = height - upperPanelsHeight() * ZVApp::heightScalar() - BOTTOM_MARGIN;
        m_equippedPanel->setScale(room / m_equippedPanel->getContentSize().height * ZVApp::heightScalar());
    }
}
