/*
 * Shows one weapon or shield in the side bar and reports taps on it. setData loads the item's
 * data, draws its fixed parts and then applies what depends on the player: owned, equipped, locked
 * and new. Locked and unlocked items have separate buttons and highlights, and m_locked selects
 * between them. A tap marks the item as seen and passes its id and position to the selection
 * callback; the highlight is changed separately through toggleSelected.
 */
#include "shopui/sidebar/ShopSidebarItemNode.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "engine/Engine.h"
#include "liveops/AnalyticsEvent.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shopui/ItemLock.h"
#include "shopui/ShopLook.h"

#include <utility>

using namespace engine;

namespace {

constexpr Color3B LOCKED_TINT(10, 10, 10);
constexpr std::uint8_t LOCKED_OPACITY = 190;
constexpr float HIGHLIGHT_SECONDS = 0.2f;

} // namespace

void ShopSidebarItemNode::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_eaIconLabel->setString(ZVApp::stringForKey("attrib_early_access"));
    m_newIconLabel->setString(ZVApp::stringForKey("attrib_new"));
    for (ZVControlButton* button : getButtons()) {
        // A drag that starts on an item still scrolls the list.
        button->setSwallowsTouches(false);
        button->finalize();
    }
}

void ShopSidebarItemNode::setData(const ItemInfo& row, ItemType type) {
    m_row = row;
    m_type = type;
    if (isShield()) {
        m_itemData = std::make_unique<ShieldData>();
    } else {
        m_itemData = std::make_unique<WeaponData>();
    }
    m_itemData->importDataFromPath(row.plist);
    m_itemData->setItemID(row.itemID);
    setItemDisplay();
    // Must follow setItemDisplay, which shows the sale, limited and early access badges from the
    // row; this step hides them again for an owned item.
    updateItemStatusDisplay();
}

void ShopSidebarItemNode::setItemDisplay() {
    ShopLook::setVisible({m_itemSelected, m_itemSelectedLocked}, false);
    const std::string& shortName = m_itemData->getshortName();
    m_itemNameLabel->setString(shortName.empty() ? m_itemData->getName() : shortName);
    ShopLook::setVisible({m_saleIcon, m_timerLabel}, m_row.sale);
    m_limitedIcon->setVisible(m_row.limited);
    m_eaIconNode->setVisible(m_row.earlyAccess);
    m_picture = ShopLook::addPicture(m_itemImageAnchor, m_itemData->getTexturePath());
}

void ShopSidebarItemNode::updateItemStatusDisplay() {
    const PlayerItemInventory* inventory = ZVApp::playerData()->getItemInventory();
    const std::string& id = m_row.itemID;
    m_owned = m_owned || inventory->getIsItemOwned(id);
    if (m_owned) {
        ShopLook::setVisible({m_eaIconNode, m_saleIcon, m_timerLabel, m_limitedIcon}, false);
    }
    const bool equipped = id == (isShield() ? inventory->getEquippedShield() : inventory->getEquippedWeapon());
    m_checkMarkIcon->setVisible(equipped);
    // The equipped check mark takes precedence, so the two icons are never shown together.
    m_ownedIcon->setVisible(m_owned && !equipped);

    m_locked = lockOf(m_row) == ItemLock::Locked;
    showLock();
    setMarkedNew(isShield() ? inventory->getIsShieldItemNew(id) : inventory->getIsWeaponItemNew(id));
}

void ShopSidebarItemNode::showLock() {
    // The picture may be absent; the lock icon and the buttons are still set.
    if (m_picture) {
        m_picture->setOpacity(m_locked ? LOCKED_OPACITY : OPAQUE);
        if (m_locked) {
            m_picture->setColor(LOCKED_TINT);
        }
    }
    m_lockedIcon->setVisible(m_locked);
    // The two buttons are always opposites, so one of them is visible and takes touches at a time.
    m_button->setVisible(!m_locked);
    m_button->setTouchEnabled(!m_locked);
    m_buttonLocked->setVisible(m_locked);
    m_buttonLocked->setTouchEnabled(m_locked);
}

void ShopSidebarItemNode::markSeen() {
    // Returning early spares the inventory a removal for items that are not marked as new.
    if (!m_markedNew) {
        return;
    }
    PlayerItemInventory* inventory = ZVApp::playerData()->getItemInventory();
    if (isShield()) {
        inventory->removeNewShieldItem(m_row.itemID, true);
    } else {
        inventory->removeNewWeaponItem(m_row.itemID, true);
    }
    setMarkedNew(false);
}

void ShopSidebarItemNode::setMarkedNew(bool markedNew) {
    m_markedNew = markedNew;
    ShopLook::setVisible({m_newIconNode, m_newIconLabel}, markedNew);
}

void ShopSidebarItemNode::toggleSelected(bool selected) {
    // exchange stores the new value and returns the old one, so selecting an item twice neither
    // restarts the fade nor sends the event again.
    if (std::exchange(m_selected, selected) == selected) {
        return;
    }
    (m_locked ? m_itemSelected : m_itemSelectedLocked)->setVisible(false);
    fadeActionSprite(m_locked ? m_itemSelectedLocked : m_itemSelected, selected);
    // Consideration is tracked for items the player could buy now with gems: unlocked, not owned,
    // priced above 0 and outside the tutorial.
    if (selected && !m_locked && !m_owned && m_row.hardCurrencyCost > 0 && !ZVApp::playerData()->inTutorial()) {
        trackConsideration();
    }
}

void ShopSidebarItemNode::fadeActionSprite(Sprite* sprite, bool in) {
    // A fade-out still running would end in Hide and make a newly selected highlight vanish.
    sprite->stopAllActions();
    sprite->setOpacity(in ? 0 : OPAQUE);
    // Show has to come before the fade-in, and Hide after the fade-out, or the fade would run on
    // an invisible sprite.
    sprite->runAction(in ? Sequence::create(Show::create(), FadeIn::create(HIGHLIGHT_SECONDS))
                         : Sequence::create(FadeOut::create(HIGHLIGHT_SECONDS), Hide::create()));
}

void ShopSidebarItemNode::trackConsideration() const {
    AnalyticsEvent(isShield() ? "Shield_IAP_Consideration" : "Weapon_IAP_Consideration")
        .value(1)
        .funnel("Economy", isShield() ? "Shield_Shop" : "Weapon_Shop")
        .with(isShield() ? "Shield_ID" : "Weapon_ID", m_row.itemID)
        .send();
}

void ShopSidebarItemNode::setActive(bool active) {
    // Separate from m_enabled: this state follows dragging, the other is set through setEnabled.
    if (std::exchange(m_active, active) == active) {
        return;
    }
    if (active) {
        (m_locked ? m_buttonLocked : m_button)->setEnabled(true);
        return;
    }
    if (m_enabled) {
        getButtons().setEnabled(true);
    }
    getButtons().setIgnoringTouches(true);
}

void ShopSidebarItemNode::setEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) != enabled) {
        getButtons().setEnabled(enabled);
    }
}

void ShopSidebarItemNode::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    // A second barrier beside the buttons' own state, so a press that arrives while the item is
    // inactive selects nothing.
    if (!m_active) {
        return;
    }
    RUReredManager::getInstance()->play("se_menu_tab_change");
    // Done before the callback, so the new mark is already gone when the listener runs.
    markSeen();
    if (m_selectionCallback) {
        m_selectionCallback(m_row.itemID, m_positionID);
    }
}
