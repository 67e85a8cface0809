/*
 * Shows a single item by filling one of two shop pages in the scene and hiding the other. The
 * attribute text passes from initializeAttributes to setup, which chooses the page.
 */
#include "menus/ItemInfoPopup.h"

#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "shopui/pages/ShopShieldNode.h"
#include "shopui/pages/ShopWeaponNode.h"
#include "shopui/pages/WeaponPokerHandStat.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::ItemInfo, &ItemInfoPopup::createCCB);

} // namespace

ItemInfoPopup* ItemInfoPopup::createCCB() {
    return loadPopup<ItemInfoPopup, ShopShieldNode, ShopWeaponNode, WeaponPokerHandStat>("ItemInfoPopup.ccbi");
}

// Defined here, like the destructor, because the header only forward-declares the two page
// classes.
ItemInfoPopup::ItemInfoPopup() : m_shieldNode(this, "shield_node"), m_weaponNode(this, "weapon_node") {}

ItemInfoPopup::~ItemInfoPopup() = default;

void ItemInfoPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_closeButton->enableExitOnBackButton();
}

void ItemInfoPopup::initializeAttributes(const Value& attribute) {
    if (attribute.isString()) {
        setup(attribute.asString());
    }
}

void ItemInfoPopup::setup(const std::string& kindAndId) {
    std::string kind;
    std::string id;
    // "weapon,ID" is split into the kind and the id.
    Utils::stripComponents(kindAndId, ',', {&kind, &id});
    if (kind == "weapon") {
        m_weaponNode->setItemData(id, true);
        m_shieldNode->setVisible(false);
    } else {
        m_shieldNode->setItemData(id, true);
        m_weaponNode->setVisible(false);
    }
}

void ItemInfoPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_closeButton) {
        // Disabled first, so that a second press does not run the callback again.
        m_closeButton->setEnabled(false);
        doCallback();
    }
}
