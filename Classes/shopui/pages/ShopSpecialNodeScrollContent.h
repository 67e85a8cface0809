#pragma once

#include "shopui/pages/ShopSpecialItemNode.h"

/// The column of offers on the specials page. It is never empty: with nothing to offer, one entry says so.
class ShopSpecialNodeScrollContent : public engine::Node {
public:
    using Callback = ShopSpecialItemNode::SelectionCallback;

    static ShopSpecialNodeScrollContent* create() { return engine::createObject<ShopSpecialNodeScrollContent>(); }

    void setItemCallback(Callback callback) { m_itemCallback = std::move(callback); }
    void setProductCallback(Callback callback) { m_productCallback = std::move(callback); }
    /// Offers take touches only inside this ancestor.
    void setWindow(engine::Node* window) { m_window = window; }

    void setItems();
    void resetItems();
    void cleanupContent();
    void updateContentPositions();
    void setEnabled(bool enabled);

private:
    ShopSpecialItemNode* addEntry();
    void itemSelected(const std::string& id, PaymentType payment) { m_itemCallback(id, payment); }
    void productSelected(const std::string& id, PaymentType payment) { m_productCallback(id, payment); }

    Callback m_itemCallback;
    Callback m_productCallback;
    engine::Node* m_window = nullptr;
    std::vector<ShopSpecialItemNode*> m_entries;
};
