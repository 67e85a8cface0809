/*
 * Fills the small block inside a store product's offer with an icon and a styled name, leaving it
 * as drawn for any product other than infinite energy.
 */
#include "shopui/pages/ShopSpecialSpecialItemNode.h"

#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shop/ShopManager.h"
#include "shopui/ShopLook.h"

using namespace engine;

namespace {

constexpr Vec2 UPPER_LINE_OFFSET(-1, 7);
constexpr Vec2 LOWER_LINE_OFFSET(-1, -8);

} // namespace

ShopSpecialSpecialItemNode* ShopSpecialSpecialItemNode::createCCB() {
    return loadScene<ShopSpecialSpecialItemNode>("ShopSpecialSpecialItemNode.ccbi");
}

void ShopSpecialSpecialItemNode::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    Utils::recursiveSetCascadeOpacity(this, true);
}

void ShopSpecialSpecialItemNode::setData(const ProductInfo& product) {
    if (product.name != ShopManager::INFINITE_ENERGY) {
        return;
    }
    // A missing sprite frame gives null; the block then goes without its icon but still gets its
    // name.
    if (Sprite* icon = Sprite::createWithSpriteFrameName("icon_energy_infinite.png")) {
        // This anchor puts the icon's lower left corner, not its centre, on the icon node's
        // origin.
        icon->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        m_iconNode->addChild(icon);
    }
    ShopLook::replaceByName(m_nameLabel, INFINITE_ENERGY_TITLE, this, UPPER_LINE_OFFSET, LOWER_LINE_OFFSET);
}
