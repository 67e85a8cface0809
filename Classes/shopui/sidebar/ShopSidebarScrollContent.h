#pragma once

#include "engine/scene/Node.h"
#include "shop/ItemInfo.h"

class ShopSidebarItemNode;

/// The column of weapons or shields in the shop's side bar. An item's position id is its row in the catalogue.
class ShopSidebarScrollContent : public engine::Node {
public:
    using SelectionCallback = std::function<void(const std::string& itemID, const int& positionID)>;

    static ShopSidebarScrollContent* create() { return engine::createObject<ShopSidebarScrollContent>(); }

    void setSelectionCallback(SelectionCallback callback) { m_selectionCallback = std::move(callback); }
    /// Items take touches only inside this ancestor.
    void setWindow(engine::Node* window) { m_window = window; }

    void addItems(ItemType type, bool ownedOnly);
    void cleanupContent();
    void updateContentPositions();
    void updateAllScrollNodesStatus();
    void setEnabled(bool enabled);
    /// Highlights the item, leaves the others as they are and reports nothing.
    void setItemSelected(const std::string& itemID);
    void itemSelectedFromItemNode(const std::string& itemID, int positionID);

    const std::vector<ShopSidebarItemNode*>& getItemNodes() const { return m_itemNodes; }
    engine::Vec2 getItemNodePos(int positionID) const;
    engine::Size getItemNodeSize() const;
    int getCurrSelectedScrollNodeID() const { return m_currSelectedScrollNodeID; }
    int getSidebarItemNodeHeight() const { return m_itemHeight; }

private:
    void addItem(const ItemInfo& row, ItemType type, int positionID);

    int m_currSelectedScrollNodeID = 0;
    int m_itemHeight = 0;
    SelectionCallback m_selectionCallback;
    engine::Node* m_window = nullptr;
    std::vector<ShopSidebarItemNode*> m_itemNodes;
};
