/*
 * Builds one offer of the specials page from a loaded layout and reports a press on it through a
 * callback. Loading hides the currency and sale icons, then one of the setData overloads fills in
 * the entry and shows what applies to it. The bundle overload reads the player's inventory first,
 * because an earlier purchase changes both the texts and the price. It also leaves the id and
 * payment type behind, which buttonPressed later hands to the callback. Stretching has to come
 * before the data, since filling adds nodes and shifts labels from where they stand.
 */
#include "shopui/pages/ShopSpecialItemNode.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "engine/scene/Scale9Sprite.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shop/ShopManager.h"
#include "shopui/ShopLook.h"
#include "shopui/pages/ShopBundleMagicNode.h"
#include "shopui/pages/ShopSpecialSpecialItemNode.h"

using namespace engine;

namespace {

constexpr float NAME_SIZE = 35;
constexpr Vec2 NAME_OFFSET(20, 0);
/// A store price has no icon beside it.
constexpr float STORE_PRICE_SHIFT = -30;
constexpr float BOUGHT_TEXT_SHIFT = -18;
constexpr float FIRST_SALE_TEXT_SHIFT = 12;
constexpr float PAIR_SPREAD = 70;

// A negative distance moves the node left. The move starts from the current position, so repeated
// calls add up; this is one reason why an offer's data is set just once.
void moveRight(Node* node, float distance) {
    node->setPositionX(node->getPositionX() + distance);
}

} // namespace

ShopSpecialItemNode* ShopSpecialItemNode::createCCB() {
    return loadScene<ShopSpecialItemNode>("ShopSpecialItemNode.ccbi");
}

void ShopSpecialItemNode::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    Utils::recursiveSetCascadeOpacity(this, true);
    m_buyBtn->finalize();
    // These start hidden so that the data setters need only switch on the ones that apply.
    ShopLook::setVisible({m_scIcon, m_hcIcon, m_limitedIcon, m_saleIcon}, false);
    m_emptyMainLabel->setString(ZVApp::stringForKey("shop_special_empty"));
    m_emptyMainLabel->setAlignment(TextHAlignment::Center);
}

// Only ever enlarges: a height at or below the present one leaves the offer as it is. It has to
// run before showName, whose label is a direct child of the offer and would be raised by half the
// growth here, while the drawn label it stands in for is raised by all of it.
void ShopSpecialItemNode::stretchTo(float height) {
    const float growth = height - getContentSize().height;
    if (growth <= 0) {
        return;
    }
    setContentSize({getContentSize().width, height});
    // Moves a part up by half the growth, and makes it taller by all of it if it is a nine-slice
    // sprite. With a growth of 40, a slice 200 high, anchored at its middle at y 100, becomes 240
    // high at y 120: its foot stays at 0 and its top rises from 200 to 240.
    const auto grow = [growth](Node* node) {
        if (auto* slice = dynamic_cast<Scale9Sprite*>(node)) {
            slice->setPreferredSize(slice->getContentSize() + Size(0, growth));
        }
        node->setPositionY(node->getPositionY() + growth / 2);
    };
    // The plate and the empty entry's note stand at the middle.
    for (Node* part : getChildren()) {
        // The main node keeps its place, because its children are moved one by one below. Moving
        // it as well would shift them twice.
        if (part != m_mainNode.get()) {
            grow(part);
        }
    }
    // The well grows under the name and the price, and what it holds stays at its middle.
    for (Node* part : m_mainNode->getChildren()) {
        // Parts are taken for the well when they share the exact position of the item node, which
        // matches itself too. A layout change that sets the well apart from the item node would
        // make it move like the name and price instead.
        if (part->getPosition() == m_itemNode->getPosition()) {
            grow(part);
        } else {
            part->setPositionY(part->getPositionY() + growth);
        }
    }
}

void ShopSpecialItemNode::setData() {
    m_mainNode->setVisible(false);
    m_emptyNode->setVisible(true);
}

// The empty note is hidden and the id kept for every product, but only infinite energy is filled
// in.
void ShopSpecialItemNode::setData(const ProductInfo& product) {
    m_emptyNode->setVisible(false);
    m_id = product.productId;
    if (product.name != ShopManager::INFINITE_ENERGY) {
        return;
    }
    showName(ShopSpecialSpecialItemNode::INFINITE_ENERGY_TITLE);
    m_subLabel->setString(product.flavorText);
    m_priceLabel->setString(product.priceText);
    moveRight(m_priceLabel, STORE_PRICE_SHIFT);
    ShopLook::setVisible({m_upsellLabel, m_offLabel, m_noteLabel}, false);
    // With no sale words on its left, the button stands in the middle under the name.
    const float toMiddle = m_subLabel->getPositionX() - m_buyBtn->getPositionX();
    for (Node* part : {static_cast<Node*>(m_buyBtn), static_cast<Node*>(m_priceLabel)}) {
        moveRight(part, toMiddle);
    }

    ShopSpecialSpecialItemNode* block = ShopSpecialSpecialItemNode::createCCB();
    block->setData(product);
    addToItemNode(block);
    placeInItemNode(block, 0);
}

void ShopSpecialItemNode::setData(const ItemInfo& bundle) {
    m_emptyNode->setVisible(false);
    m_id = bundle.itemID;
    showName(bundle.name);
    m_subLabel->setString(bundle.flavorText);
    const bool bought = ZVApp::playerData()->getItemInventory()->getIsBundlePurchased(bundle.itemID);
    showOfferTexts(bundle, bought);
    // A one-time bundle uses its sale price whether bought or not, while a first-sale bundle does
    // so only until it is bought. So a first-sale bundle costing 500, or 300 on sale, shows 300
    // before the first purchase and 500 after it.
    showPrice(bundle, bundle.oneTime || (bundle.firstSale && !bought));
    showContents(bundle.bundleItems);
}

// The drawn label is hidden and serves only as the position for a stroked one, set 20 to its
// right. Each call adds another label.
void ShopSpecialItemNode::showName(const std::string& name) {
    m_mainLabel->setVisible(false);
    Label* label = ShopLook::createStrokedLabel(name, NAME_SIZE, Color3B::BLACK, Color3B::WHITE);
    label->setPosition(m_mainLabel->getPosition() + NAME_OFFSET);
    addChild(label);
}

void ShopSpecialItemNode::showOfferTexts(const ItemInfo& bundle, bool bought) {
    // One-time is tested first, so a bundle with both flags is shown as a one-time offer, in line
    // with the price chosen for it. It keeps the drawn text positions; only first-sale texts are
    // shifted, 12 to the right before the purchase and 18 to the left after it.
    if (bundle.oneTime) {
        m_upsellLabel->setString(ZVApp::stringForKey("one_time_purchase"));
        m_offLabel->setString(bundle.offTextFirst);
        m_noteLabel->setString(bundle.valueText);
        m_limitedIcon->setVisible(true);
    } else if (bundle.firstSale) {
        m_upsellLabel->setString(ZVApp::stringForKey(bought ? "bundle_purchase" : "first_time_purchase"));
        m_offLabel->setString(bought ? bundle.offText : bundle.offTextFirst);
        m_noteLabel->setString(bought ? bundle.valueText : bundle.valueTextFirst);
        m_saleIcon->setVisible(!bought);
        const float shift = bought ? BOUGHT_TEXT_SHIFT : FIRST_SALE_TEXT_SHIFT;
        moveRight(m_upsellLabel, shift);
        moveRight(m_offLabel, shift);
    }
}

void ShopSpecialItemNode::showPrice(const ItemInfo& bundle, bool onSale) {
    // The unlock zone decides the currency: a value above 0 means that the bundle is sold for it.
    // Soft currency wins if both are set. The payment type stored here is what the purchase will
    // be started with, so it has to agree with the icon and the amount shown.
    if (bundle.softCurrencyZoneUnlock > 0) {
        m_paymentType = PaymentType::softCurrency;
        m_scIcon->setVisible(true);
        m_priceLabel->setString(Utils::formatNumber(onSale ? bundle.softCurrencyCostSale : bundle.softCurrencyCost));
    } else if (bundle.hardCurrencyZoneUnlock > 0) {
        m_paymentType = PaymentType::hardCurrency;
        m_hcIcon->setVisible(true);
        m_priceLabel->setString(Utils::formatNumber(onSale ? bundle.hardCurrencyCostSale : bundle.hardCurrencyCost));
    } else {
        // No bundle can be bought with this.
        m_paymentType = PaymentType::realMoney;
    }
}

void ShopSpecialItemNode::showContents(const std::vector<BundleItemInfo>& entries) {
    for (const BundleItemInfo& entry : entries) {
        ShopBundleMagicNode* spell = ShopBundleMagicNode::createCCB();
        spell->setData(entry);
        addToItemNode(spell);
        m_bundleContent.push_back(spell);
    }
    // A single spell stands in the middle and a pair 70 to either side. In an item node 300 wide
    // that is x 150 for one, and 80 and 220 for two.
    if (m_bundleContent.size() == 1) {
        placeInItemNode(m_bundleContent.front(), 0);
    } else if (m_bundleContent.size() == 2) {
        placeInItemNode(m_bundleContent.front(), -PAIR_SPREAD);
        placeInItemNode(m_bundleContent.back(), PAIR_SPREAD);
    }
}

// The middle anchor is needed by placeInItemNode, which reckons positions from the content's
// centre.
void ShopSpecialItemNode::addToItemNode(Node* content) {
    content->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_itemNode->addChild(content);
}

// Half the content's own height as y puts its lower edge on the floor of the item node, whatever
// the height of the content.
void ShopSpecialItemNode::placeInItemNode(Node* content, float shift) const {
    content->setPosition(m_itemNode->getContentSize().width / 2 + shift, content->getContentSize().height / 2);
}

// The group is collected anew on each call, so it covers the spells' buttons only once the
// bundle's data has been set.
ButtonGroup ShopSpecialItemNode::getAllButtons() const {
    ButtonGroup buttons = getButtons();
    for (const ShopBundleMagicNode* spell : m_bundleContent) {
        for (ZVControlButton* button : spell->getButtons()) {
            buttons.add(button);
        }
    }
    return buttons;
}

void ShopSpecialItemNode::setEnabled(bool enabled) {
    getAllButtons().setEnabled(enabled);
}

// The callback may be unset, as it is for the empty entry, and then only the sound is played.
void ShopSpecialItemNode::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play("se_menu_collapse");
    if (m_selectionCallback) {
        m_selectionCallback(m_id, m_paymentType);
    }
}
