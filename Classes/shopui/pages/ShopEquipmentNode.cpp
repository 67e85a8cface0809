/*
 * Runs the upper panel that the equipment pages share. A page picks its row with selectRow, and
 * its setMainPanel then calls showLockState, showItem, showParticle and showButton in that order:
 * the first clears the old picture and sets m_lock, the last turns lock and ownership into a
 * button mode and a currency. A press acts on those stored values, and both equipping and a
 * successful purchase redraw the panel before the callback hears of it.
 */
#include "shopui/pages/ShopEquipmentNode.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/content/ItemData.h"
#include "map/hud/HUDLayer.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/util/Utils.h"
#include "shop/ShopLesson.h"
#include "shop/ShopManager.h"
#include "shopui/ShopLook.h"

using namespace engine;

namespace {

/// Of the spare height; the rest is shared by the two gaps.
constexpr float UPPER_PANEL_SHARE = 0.8f;
// Counted twice, so 0.8 + 2 x 0.1 uses up the spare height exactly; change the two shares
// together.
constexpr float GAP_SHARE = 0.1f;

void moveDown(Node* node, float distance) {
    node->setPositionY(node->getPositionY() - distance);
}

} // namespace

ShopEquipmentNode::ShopEquipmentNode(const char* nameLabel, const char* descriptionLabel, const char* lockedPicture)
    : m_nameLabel(this, nameLabel), m_descriptionLabel(this, descriptionLabel), m_lockedPicture(this, lockedPicture) {}

void ShopEquipmentNode::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    // Measured before any text is set, since the label's box changes with its contents. showItem
    // wraps each description at this width.
    m_descriptionWidth = m_descriptionLabel->getBoundingBox().size.width;
    for (ZVControlButton* button : getButtons()) {
        button->finalize();
        if (button != m_buyBtn) {
            // The other buttons are touch areas over the artwork, so they are made transparent and
            // not hidden.
            button->setOpacity(0);
        }
    }
    m_unlockedTextLabel->setString(ZVApp::stringForKey("clear_next_zone"));
}

void ShopEquipmentNode::selectRow(const std::vector<ItemInfo>& rows, const std::string& itemId) {
    if (const auto row = std::ranges::find(rows, itemId, &ItemInfo::itemID); row != rows.end()) {
        m_row = *row;
    }
}

bool ShopEquipmentNode::showLockState() {
    ShopLook::discard(m_picture);
    ShopLook::discard(m_particle);
    m_lock = lockOf(m_row);
    // An item for sale for gems counts as unlocked; only Locked shows the locked face.
    const bool unlocked = m_lock != ItemLock::Locked;
    ShopLook::setVisible({m_unlockedNode, m_unlockedNodeBottom}, unlocked);
    ShopLook::setVisible({m_lockedNode, m_lockedNodeBottom}, !unlocked);
    return unlocked;
}

void ShopEquipmentNode::showItem(const ItemData& item) {
    m_nameLabel->setString(item.getName());
    m_descriptionLabel->setAlignment(TextHAlignment::Center);
    m_descriptionLabel->setString(item.getFlavorText());
    m_descriptionLabel->setWidth(m_descriptionWidth);
    m_picture = ShopLook::addPicture(m_itemImageAnchor, item.getTexturePath());
}

void ShopEquipmentNode::showParticle(const std::string& effect, const std::string& system, const Vec2& offset) {
    // An item without an effect leaves the handle null. The earlier particle has already gone in
    // showLockState.
    m_particle = effect.empty() ? nullptr : ZVParticleNode::createWithEffect(effect, system);
    if (m_particle) {
        m_particle->setPosition(offset);
        m_particle->setEffectsActive(true);
        m_itemImageAnchor->addChild(m_particle);
    }
}

// Three cases: the equipped item hides the button, an owned one offers to equip, and any other
// shows its price with one currency icon. Reads m_lock, so showLockState has to run first.
void ShopEquipmentNode::showButton(const std::string& equippedId) {
    const bool equipped = m_row.itemID == equippedId;
    const bool owned = equipped || ZVApp::playerData()->getItemInventory()->getIsItemOwned(m_row.itemID);
    const bool forGems = m_lock == ItemLock::ForGems;
    m_buttonMode = owned ? ButtonMode::Equip : ButtonMode::Buy;
    m_paymentType = forGems ? PaymentType::hardCurrency : PaymentType::softCurrency;

    m_buyBtn->setVisible(!equipped);
    m_btnStatusLabel->setVisible(owned);
    m_btnStatusLabel->setString(ZVApp::stringForKey(equipped ? "button_equipped" : "button_equip"));
    m_btnPriceLabel->setVisible(!owned);
    m_btnPriceLabel->setString(Utils::formatNumber(forGems ? m_row.hardCurrencyCost : m_row.softCurrencyCost));
    m_hcIcon->setVisible(!owned && forGems);
    m_scIcon->setVisible(!owned && !forGems);
}

void ShopEquipmentNode::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    // Every button but the buy button opens the effects list, and does nothing until the player
    // has the shop enabled.
    if (sender != m_buyBtn) {
        if (ZVApp::playerData()->hasShopEnabled()) {
            ZVApp::layerManager()->getHUD()->showEffectsPopup();
        }
    } else if (m_buttonMode == ButtonMode::Equip) {
        equipPressed();
    } else {
        buy();
    }
}

void ShopEquipmentNode::equipPressed() {
    RUReredManager::getInstance()->play("se_equip_weapons");
    equip();
    // During a shop lesson the change is not saved here.
    if (PlayerData* player = ZVApp::playerData(); !inShopLesson(*player)) {
        player->saveDataLocal();
    }
    // Must follow equip(), because the panel compares its row with the equipped id.
    setMainPanel();
    refreshLowerPanels();
    report(true);
}

// Pays in the currency that showButton chose last, so the charge matches the price on the button.
void ShopEquipmentNode::startPurchase(ItemType type) {
    ZVApp::getShopManager()->startItemPurchaseFlow(m_row.itemID, type, m_paymentType,
                                                   guarded(this, &ShopEquipmentNode::purchaseFlowDone));
}

// A failed purchase leaves the panel as it was but is still reported.
void ShopEquipmentNode::purchaseFlowDone(bool ok) {
    if (ok) {
        RUReredManager::getInstance()->play("se_purchase");
        setMainPanel();
    }
    report(ok);
}

void ShopEquipmentNode::report(bool ok) const {
    if (m_purchaseDoneCallback) {
        m_purchaseDoneCallback(ok);
    }
}

float ShopEquipmentNode::upperPanelsHeight() const {
    return m_mainPanel->getContentSize().height + m_effectPanel->getContentSize().height;
}

// With height 1000, upper panels of 600 and a lowest panel of 300, the spare is 100: the main
// panel grows by 80, the effect panel drops by 90 and the lowest by 100. The moves are relative,
// so a second call would add to the first.
bool ShopEquipmentNode::spreadOver(float height, Node* lowestPanel) {
    const float spare = height - upperPanelsHeight() - lowestPanel->getContentSize().height;
    if (spare <= 0) {
        return false;
    }
    const float extra = spare * UPPER_PANEL_SHARE;
    const float gap = spare * GAP_SHARE;
    // Adds to the scale instead of multiplying it, so the background grows by exactly extra
    // whatever its scale was.
    m_mainBG->setScaleY(m_mainBG->getScaleY() + extra / m_mainBG->getContentSize().height);
    moveDown(m_lockedNodeBottom, extra);
    moveDown(m_unlockedNodeBottom, extra);
    // Half the growth keeps the picture in the middle of the taller panel.
    moveDown(m_lockedPicture, extra / 2);
    moveDown(m_itemImageAnchor, extra / 2);
    moveDown(m_effectPanel, extra + gap);
    moveDown(lowestPanel, extra + 2 * gap);
    return true;
}

Vec2 ShopEquipmentNode::getMainPanelBtnPos() const {
    // The panel hangs from its top edge, so its bottom is its position less its height. With the
    // panel at -10, 300 tall, and the button at 40, the result is -270 on the centre line.
    const float bottom = m_mainPanel->getPositionY() - m_mainPanel->getBoundingBox().size.height;
    return convertToWorldSpace({0, bottom + m_buyBtn->getPositionY()});
}

Rect ShopEquipmentNode::getBuyBtnRect() const {
    return {m_buyBtn->convertToWorldSpace(Vec2::ZERO), getMainPanelBtnSize()};
}
