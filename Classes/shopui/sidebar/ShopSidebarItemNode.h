/*
 * Holds the state and layout parts of one row in the side bar's list. The list loads the node,
 * gives it a catalogue row through setData, then sets its callback and position id and turns it
 * active. From then on the getters answer from the stored row and flags, and taps are reported
 * through the callback with the item's id and position.
 */
#pragma once

#include "data/content/ItemData.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"
#include "shop/ItemInfo.h"

/// One weapon or shield in the shop's side bar: its picture, name and badges.
class ShopSidebarItemNode : public engine::Node, public GenericCCB {
public:
    using SelectionCallback = std::function<void(const std::string& itemID, const int& positionID)>;

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    void setData(const ItemInfo& row, ItemType type);
    void setSelectionCallback(SelectionCallback callback) { m_selectionCallback = std::move(callback); }
    void updateItemStatusDisplay();
    // Takes the wanted state and is no flip: the list passes true for the tapped row and false for
    // the others.
    void toggleSelected(bool selected);
    /// An inactive item looks the same but takes no tap.
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // Kept apart from setActive, with a flag of its own. The side bar uses this one when it
    // enables or disables itself as a whole, while the tutorial saves and restores the active
    // flag.
    void setEnabled(bool enabled);

    /// The catalogue's flag; the badge follows the player's inventory.
    bool getNew() const { return m_row.newItem; }
    bool getSale() const { return m_row.sale; }
    bool getLimited() const { return m_row.limited; }
    bool getEarlyAccess() const { return m_row.earlyAccess; }
    int getSoftCurrencyZoneUnlock() const { return m_row.softCurrencyZoneUnlock; }
    int getHardCurrencyZoneUnlock() const { return m_row.hardCurrencyZoneUnlock; }
    bool getLocked() const { return m_locked; }
    bool getIsSelected() const { return m_selected; }
    // The answer is fixed and does not depend on the row.
    PaymentType getPaymentType() const { return PaymentType::softCurrency; }
    int getPositionID() const { return m_positionID; }
    void setPositionID(int positionID) { m_positionID = positionID; }
    const std::string& getItemID() const { return m_row.itemID; }
    // Changes the id alone. The flags and unlock zones keep the values that came with the row.
    void setItemID(const std::string& itemID) { m_row.itemID = itemID; }
    /// Clears the item's new mark, in the saved inventory too.
    void markSeen();

private:
    static void fadeActionSprite(engine::Sprite* sprite, bool in);

    void setItemDisplay();
    void showLock();
    void setMarkedNew(bool markedNew);
    void trackConsideration() const;
    bool isShield() const { return m_type == ItemType::shield; }

    // Held by value, so the row stays usable after the catalogue list it came from is gone.
    ItemInfo m_row;
    ItemType m_type = ItemType::weapon;
    std::unique_ptr<ItemData> m_itemData;
    int m_positionID = 0;
    bool m_locked = false;
    bool m_selected = false;
    bool m_enabled = true;
    // Starts false, so a new item has to be given setActive(true) by its owner before it takes
    // taps.
    bool m_active = false;
    bool m_owned = false;
    bool m_markedNew = false;
    engine::Sprite* m_picture = nullptr;
    SelectionCallback m_selectionCallback;

    // The string, not the member's name, ties each part to the layout, so it has to agree with the
    // name used there.
    GenericCCBData<ZVControlButton> m_button{this, "button"};
    GenericCCBData<ZVControlButton> m_buttonLocked{this, "buttonLocked"};
    GenericCCBData<engine::Sprite> m_itemSelected{this, "itemSelected"};
    GenericCCBData<engine::Sprite> m_itemSelectedLocked{this, "itemSelectedLocked"};
    GenericCCBData<engine::Node> m_itemImageAnchor{this, "itemImageAnchor"};
    GenericCCBData<engine::Label> m_itemNameLabel{this, "itemNameLabel"};
    GenericCCBData<engine::Node> m_eaIconNode{this, "eaIconNode"};
    GenericCCBData<engine::Label> m_eaIconLabel{this, "eaIconLabel"};
    GenericCCBData<engine::Node> m_newIconNode{this, "newIconNode"};
    GenericCCBData<engine::Label> m_newIconLabel{this, "newIconLabel"};
    GenericCCBData<engine::Sprite> m_limitedIcon{this, "limitedIcon"};
    GenericCCBData<engine::Sprite> m_saleIcon{this, "saleIcon"};
    GenericCCBData<engine::Label> m_timerLabel{this, "timerLabel"};
    GenericCCBData<engine::Sprite> m_checkMarkIcon{this, "checkMarkIcon"};
    GenericCCBData<engine::Sprite> m_ownedIcon{this, "ownedIcon"};
    GenericCCBData<engine::Sprite> m_lockedIcon{this, "lockedIcon"};
};
