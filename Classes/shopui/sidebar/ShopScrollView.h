#pragma once

#include "engine/core/Handle.h"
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
    /// Shown while more of the list lies below the window.
    void setFoot(engine::Node* foot);
    void refreshFoot();

private:
    void setItemsActive(bool active);

    ShopSidebarScrollContent* m_content = nullptr;
    bool m_itemsActive = true;
    engine::WeakHandle<engine::Node> m_foot;
};
