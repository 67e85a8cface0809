/*
 * Decides which offers the specials page lists and stacks them in a column, infinite energy first
 * and the bundles after it. Each entry is stretched to suit the window, given its data and then
 * linked to the callback for its kind. Creating entries and placing them are separate steps, so
 * updateContentPositions has to follow setItems or resetItems.
 */
#include "shopui/pages/ShopSpecialNodeScrollContent.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"
#include "shopui/ItemLock.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float BOTTOM_MARGIN = 10;
constexpr float TOP_MARGIN = 20;

// Only a one-time bundle can be used up; others stay on the list after a purchase. A bundle locked
// by its zone is left out altogether.
bool isForSale(const ItemInfo& bundle) {
    const bool spent = bundle.oneTime && ZVApp::playerData()->getItemInventory()->getIsBundlePurchased(bundle.itemID);
    return !spent && lockByZone(bundle) != ItemLock::Locked;
}

} // namespace

void ShopSpecialNodeScrollContent::setItems() {
    const ShopManager* shop = ZVApp::getShopManager();
    for (const ProductInfo& product : shop->getSpecialList()) {
        // Infinite energy is offered only while the player does not have it. Other products of the
        // special list are passed over.
        if (product.name == ShopManager::INFINITE_ENERGY && !ZVApp::playerData()->getInfiniteEnergyAvailable()) {
            ShopSpecialItemNode* entry = addEntry();
            entry->setData(product);
            entry->setSelectionCallback(guarded(this, &ShopSpecialNodeScrollContent::productSelected));
        }
    }
    for (const ItemInfo& bundle : shop->getBundleList()) {
        if (isForSale(bundle)) {
            ShopSpecialItemNode* entry = addEntry();
            entry->setData(bundle);
            entry->setSelectionCallback(guarded(this, &ShopSpecialNodeScrollContent::itemSelected));
        }
    }
    if (m_entries.empty()) {
        addEntry()->setData();
    }

    // This waits until all entries have their data, because the buttons of a bundle's spells exist
    // only from then on.
    for (const ShopSpecialItemNode* entry : m_entries) {
        for (ZVControlButton* button : entry->getAllButtons()) {
            button->setContentNodeAttributes(m_window, m_window->getContentSize());
        }
    }
}

ShopSpecialItemNode* ShopSpecialNodeScrollContent::addEntry() {
    ShopSpecialItemNode* entry = ShopSpecialItemNode::createCCB();
    // A tall list holds a whole number of offers: they grow to fill it rather than show a part of one more.
    if (m_window) {
        const float room = m_window->getContentSize().height - TOP_MARGIN;
        // With a room of 1000 and entries drawn 455 high, 2.2 rounds to 2 and each entry becomes
        // 500 high. The lower limit of 1 prevents a division by zero when the room is less than
        // half an entry. A result below the drawn height changes nothing, since stretchTo only
        // enlarges.
        entry->stretchTo(room / std::max(1.0f, std::round(room / entry->getContentSize().height)));
    }
    m_entries.push_back(entry);
    addChild(entry);
    return entry;
}

void ShopSpecialNodeScrollContent::resetItems() {
    cleanupContent();
    setItems();
}

void ShopSpecialNodeScrollContent::cleanupContent() {
    // The list's scroll bar is a child of it too, and stays.
    for (ShopSpecialItemNode* entry : m_entries) {
        entry->removeFromParent();
    }
    // setItems tells from an empty list that there is nothing to offer, and the removed entries
    // must not be reached through it again.
    m_entries.clear();
}

void ShopSpecialNodeScrollContent::updateContentPositions() {
    if (m_entries.empty()) {
        return;
    }
    // The first entry's size stands for all of them. Two entries 500 high give a content height of
    // 1030, with the first placed at y 1010 and the second at 510, which leaves 20 free above and
    // 10 below.
    const Size entrySize = m_entries.front()->getContentSize();
    float top = BOTTOM_MARGIN + entrySize.height * static_cast<float>(m_entries.size());
    setContentSize({entrySize.width, top + TOP_MARGIN});
    for (ShopSpecialItemNode* entry : m_entries) {
        entry->setPosition(entrySize.width / 2, top);
        top -= entrySize.height;
    }
}

void ShopSpecialNodeScrollContent::setEnabled(bool enabled) {
    for (ShopSpecialItemNode* entry : m_entries) {
        entry->setEnabled(enabled);
    }
}
