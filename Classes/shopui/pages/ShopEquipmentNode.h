#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"
#include "shopui/ItemLock.h"

class ItemData;
class ZVParticleNode;

/// What the weapon page and the shield page share: the upper panel with the item's picture, its lock and its buy or
/// equip button, above an effect panel and a third panel of their own. The origin is the middle of the top edge.
class ShopEquipmentNode : public engine::Node, public GenericCCB {
public:
    using Callback = std::function<void(const bool&)>;

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    /// Gets true after an equip, and the outcome of every purchase.
    void setPurchaseDoneCallback(Callback callback) { m_purchaseDoneCallback = std::move(callback); }
    /// Lays the page out for the height that its host gives it. Call it once.
    virtual void adjustNodes(float height) = 0;
    void setEnabled(bool enabled) { getButtons().setEnabled(enabled); }
    void purchaseFlowDone(bool ok);

    // For the tutorial, in world coordinates. A panel's position is the middle of its top edge.
    engine::Vec2 getMainPanelPos() const { return convertToWorldSpace(m_mainPanel->getPosition()); }
    engine::Size getMainPanelSize() const { return m_mainBG->getBoundingBox().size; }
    engine::Vec2 getMainPanelBtnPos() const;
    engine::Size getMainPanelBtnSize() const { return m_buyBtn->getBoundingBox().size; }
    engine::Rect getBuyBtnRect() const;
    engine::Vec2 getEffectPanelPos() const { return convertToWorldSpace(m_effectPanel->getPosition()); }
    engine::Size getEffectPanelSize() const { return m_effectPanel->getBoundingBox().size; }
    /// The effect panel and the page's own panel under it.
    std::vector<engine::Node*> getLowerPanels() const { return {m_effectPanel, lowestPanel()}; }
    engine::Node* getEffectPanel() const { return m_effectPanel; }

protected:
    /// The members that the two scenes name differently.
    ShopEquipmentNode(const char* nameLabel, const char* descriptionLabel, const char* lockedPicture);

    virtual void setMainPanel() = 0;
    virtual engine::Node* lowestPanel() const = 0;
    virtual void refreshLowerPanels() = 0;
    virtual void equip() = 0;
    virtual void buy() = 0;

    /// The row stays as it is when the list lacks the id.
    void selectRow(const std::vector<ItemInfo>& rows, const std::string& itemId);
    /// Removes the picture and shows the locked or the unlocked face. False for a locked item.
    bool showLockState();
    void showItem(const ItemData& item);
    void showParticle(const std::string& effect, const std::string& system, const engine::Vec2& offset);
    void showButton(const std::string& equippedId);
    void startPurchase(ItemType type);
    /// Gives most of the spare height to the upper panel. False when there is none.
    bool spreadOver(float height, engine::Node* lowestPanel);
    float upperPanelsHeight() const;

    ItemInfo m_row;
    ItemLock m_lock = ItemLock::Locked;

    GenericCCBData<engine::Label> m_nameLabel;
    GenericCCBData<engine::Label> m_descriptionLabel;
    GenericCCBData<engine::Sprite> m_lockedPicture;
    GenericCCBData<engine::Node> m_mainPanel{this, "mainPanel"};
    GenericCCBData<engine::Node> m_unlockedNode{this, "unlockedNode"};
    GenericCCBData<engine::Node> m_unlockedNodeBottom{this, "unlockedNodeBottom"};
    GenericCCBData<engine::Node> m_lockedNode{this, "lockedNode"};
    GenericCCBData<engine::Node> m_lockedNodeBottom{this, "lockedNodeBottom"};
    GenericCCBData<engine::Node> m_effectPanel{this, "effectPanel"};
    GenericCCBData<engine::Node> m_itemImageAnchor{this, "itemImageAnchor"};
    GenericCCBData<engine::Sprite> m_mainBG{this, "mainBG"};
    GenericCCBData<engine::Sprite> m_scIcon{this, "scIcon"};
    GenericCCBData<engine::Sprite> m_hcIcon{this, "hcIcon"};
    GenericCCBData<ZVControlButton> m_buyBtn{this, "buyBtn"};
    GenericCCBData<ZVControlButton> m_effectBtn{this, "effectBtn"};
    GenericCCBData<engine::Label> m_btnPriceLabel{this, "btnPriceLabel"};
    GenericCCBData<engine::Label> m_btnStatusLabel{this, "btnStatusLabel"};
    GenericCCBData<engine::Label> m_unlockedTextLabel{this, "unlockedTextLabel"};

private:
    enum class ButtonMode { Buy = 0, Equip = 1 };

    void equipPressed();
    void report(bool ok) const;

    PaymentType m_paymentType = PaymentType::softCurrency;
    ButtonMode m_buttonMode = ButtonMode::Buy;
    Callback m_purchaseDoneCallback;
    float m_descriptionWidth = 0;
    engine::Handle<engine::Sprite> m_picture;
    engine::Handle<ZVParticleNode> m_particle;
};
