/*
 * Blocks taps on the list's items during a drag and keeps the foot marker up to date. The view is
 * its own delegate, so each scroll callback leads to both updates.
 */
#include "shopui/sidebar/ShopScrollView.h"

#include "shopui/sidebar/ShopSidebarItemNode.h"

#include <iostream>

using namespace engine;

ShopScrollView* ShopScrollView::create(const Size& size, Node* container) {
    return createWith<ShopScrollView>(&ShopScrollView::initWithViewSize, size, container);
}

void ShopScrollView::setContainer(ShopSidebarScrollContent* content) {
    if (!content) {
        return;
    }
    m_content = content;
    m_itemsActive = true;
    ScrollView::setContainer(content);
    std::cout << "_viewSize.width = " << getViewSize().width << "\n_viewSize.height = " << getViewSize().height << '\n';
    // Without this the scroll callback would not reach this object.
    setDelegate(this);
}

void ShopScrollView::scrollViewDidScroll(ScrollView* /*view*/) {
    setItemsActive(!isDragging());
    refreshFoot();
}

void ShopScrollView::setFoot(Node* foot) {
    m_foot = foot;
    refreshFoot();
}

void ShopScrollView::refreshFoot() {
    if (Node* foot = m_foot.get()) {
        // The list's foot stands below the window's while there is more to scroll to.
        foot->setVisible(getContentOffset().y < -1);
    }
}

void ShopScrollView::releaseItems() {
    setItemsActive(true);
}

void ShopScrollView::setItemsActive(bool active) {
    // Scroll callbacks come in quick succession, so the items are touched only when the state
    // changes.
    if (active == m_itemsActive || !m_content) {
        return;
    }
    m_itemsActive = active;
    for (ShopSidebarItemNode* item : m_content->getItemNodes()) {
        item->setActive(active);
    }
}
