#pragma once

#include "engine/ui/ScrollView.h"
#include "shopui/sidebar/ShopSidebarScrollContent.h"

/// The window on the side bar's list. While it is dragged, no item takes a tap.
class ShopScrollView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    static ShopScrollView* create(const engine::Size& size, engine::Node* container);

    void setContainer(ShopSidebarScrollContent* content);
    void scrollViewDidScroll(engine::ScrollView* view) override;
    /// Lets the items take taps again although a drag is under way, whose end may never come.
    void releaseItems();

private:
    void setItemsActive(bool active);

    ShopSidebarScrollContent* m_content = nullptr;
    bool m_itemsActive = true;
};
