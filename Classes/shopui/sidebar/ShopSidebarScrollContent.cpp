/*
 * Fills and lays out the column of items in the side bar's list and passes their taps on. The
 * owner clears the content, adds the items of one type and then has them positioned, which also
 * sets the content's height. Items are found by item id or by position id, their row in the
 * unfiltered catalogue list. The selection callback hears of taps but not of highlights set from
 * outside.
 */
#include "shopui/sidebar/ShopSidebarScrollContent.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "engine/io/FileUtils.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shop/ShopManager.h"
#include "shopui/ItemLock.h"
#include "shopui/sidebar/ShopSidebarItemNode.h"

#include <iostream>

using namespace engine;

namespace {

constexpr float MARGIN = 30;

bool isListed(const ItemInfo& row, bool ownedOnly) {
    // In the normal shop an item without an unlock zone is shown just to a player who owns it.
    const bool prizeOnly =
        ZVApp::getShopManager()->getShopMode() == ShopManager::ShopMode::Normal && !hasUnlockZone(row);
    if ((ownedOnly || prizeOnly) && !ZVApp::playerData()->getItemInventory()->getIsItemOwned(row.itemID)) {
        return false;
    }
    // An item whose picture sheet is not on the device is left out.
    return FileUtils::getInstance()->isFileExist(row.plist);
}

} // namespace

void ShopSidebarScrollContent::addItems(ItemType type, bool ownedOnly) {
    if (type != ItemType::weapon && type != ItemType::shield) {
        std::cout << "ERROR >> Item type is not correct for this content picker.\n";
        return;
    }
    // Comes before the rows are tested, so that the file check in isListed can use this folder.
    Utils::addSearchPath("ui/shop/");
    const ShopManager* shop = ZVApp::getShopManager();
    const std::vector<ItemInfo> rows = type == ItemType::weapon ? shop->getWeaponList() : shop->getShieldList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (isListed(rows[i], ownedOnly)) {
            // The id counts the rows that were left out too. If row 1 of three is not listed, the
            // items get ids 0 and 2.
            addItem(rows[i], type, static_cast<int>(i));
        }
    }
}

void ShopSidebarScrollContent::addItem(const ItemInfo& row, ItemType type, int positionID) {
    auto* item = loadScene<ShopSidebarItemNode>("ShopSidebarItemNode.ccbi");
    item->setData(row, type);
    item->setSelectionCallback(guarded(this, &ShopSidebarScrollContent::itemSelectedFromItemNode));
    item->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
    item->setPositionID(positionID);
    item->setActive(true);
    // The window is optional, and a change to it does not reach items that were already added.
    if (m_window) {
        for (ZVControlButton* button : item->getButtons()) {
            button->setContentNodeAttributes(m_window, m_window->getContentSize());
        }
    }
    m_itemNodes.push_back(item);
    addChild(item);
}

void ShopSidebarScrollContent::cleanupContent() {
    // The vector holds plain pointers to children that the node tree keeps alive, so both are
    // emptied together.
    removeAllChildren();
    m_itemNodes.clear();
    m_currSelectedScrollNodeID = 0;
}

void ShopSidebarScrollContent::updateContentPositions() {
    if (m_itemNodes.empty()) {
        return;
    }
    const Size itemSize = m_itemNodes.front()->getContentSize();
    m_itemHeight = static_cast<int>(itemSize.height);
    // Items hang from their top left corner and y grows upwards, so the column is laid from the
    // top down. Three items 154 high start at 30 + 462 = 492, the content is 522 high, the tops
    // are 492, 338 and 184, and the last item ends at 30, the lower margin.
    float top = MARGIN + itemSize.height * static_cast<float>(m_itemNodes.size());
    setContentSize({itemSize.width, top + MARGIN});
    for (ShopSidebarItemNode* item : m_itemNodes) {
        item->setPosition(0, top);
        top -= itemSize.height;
    }
}

void ShopSidebarScrollContent::updateAllScrollNodesStatus() {
    std::ranges::for_each(m_itemNodes, &ShopSidebarItemNode::updateItemStatusDisplay);
}

void ShopSidebarScrollContent::setEnabled(bool enabled) {
    for (ShopSidebarItemNode* item : m_itemNodes) {
        item->setEnabled(enabled);
    }
}

void ShopSidebarScrollContent::setItemSelected(const std::string& itemID) {
    // An id that is not listed changes nothing.
    const auto item = std::ranges::find(m_itemNodes, itemID, &ShopSidebarItemNode::getItemID);
    if (item != m_itemNodes.end()) {
        (*item)->toggleSelected(true);
    }
}

void ShopSidebarScrollContent::itemSelectedFromItemNode(const std::string& itemID, int positionID) {
    for (ShopSidebarItemNode* item : m_itemNodes) {
        // Clears the other highlights as it sets this one, which setItemSelected does not do. It
        // goes by position, and comes before the callback so that the receiver finds the list up
        // to date.
        item->toggleSelected(item->getPositionID() == positionID);
    }
    if (m_selectionCallback) {
        m_selectionCallback(itemID, positionID);
    }
}

Vec2 ShopSidebarScrollContent::getItemNodePos(int positionID) const {
    const auto item = std::ranges::find(m_itemNodes, positionID, &ShopSidebarItemNode::getPositionID);
    // The item's position is in this node's space, hence the conversion. A position that is not
    // listed gives zero.
    return item == m_itemNodes.end() ? Vec2::ZERO : convertToWorldSpace((*item)->getPosition());
}

Size ShopSidebarScrollContent::getItemNodeSize() const {
    // The items share one layout, so the first one stands for the rest.
    return m_itemNodes.empty() ? Size::ZERO : m_itemNodes.front()->getBoundingBox().size;
}
