#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"
#include "shop/ItemInfo.h"
#include "shop/ProductInfo.h"

class ShopBundleMagicNode;

/// One offer of the specials page: a store product, a bundle of spells, or the note that there is nothing.
class ShopSpecialItemNode : public engine::Node, public GenericCCB {
public:
    using SelectionCallback = std::function<void(const std::string& id, const PaymentType&)>;

    static ShopSpecialItemNode* createCCB();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    /// Makes the offer taller than drawn, its well taking the growth; before its data is set.
    void stretchTo(float height);
    /// Call one of the three, once.
    void setData();
    void setData(const ProductInfo& product);
    void setData(const ItemInfo& bundle);
    void setSelectionCallback(SelectionCallback callback) { m_selectionCallback = std::move(callback); }
    void setEnabled(bool enabled);
    /// The offer's own button and those of its contents.
    ButtonGroup getAllButtons() const;

private:
    void showName(const std::string& name);
    void showOfferTexts(const ItemInfo& bundle, bool bought);
    void showPrice(const ItemInfo& bundle, bool onSale);
    void showContents(const std::vector<BundleItemInfo>& entries);
    void addToItemNode(engine::Node* content);
    void placeInItemNode(engine::Node* content, float shift) const;

    /// The product's or the bundle's; empty for the empty entry.
    std::string m_id;
    PaymentType m_paymentType = PaymentType::softCurrency;
    SelectionCallback m_selectionCallback;
    std::vector<ShopBundleMagicNode*> m_bundleContent;

    GenericCCBData<engine::Node> m_itemNode{this, "itemNode"};
    GenericCCBData<engine::Node> m_mainNode{this, "mainNode"};
    GenericCCBData<engine::Node> m_emptyNode{this, "emptyNode"};
    GenericCCBData<engine::Sprite> m_scIcon{this, "scIcon"};
    GenericCCBData<engine::Sprite> m_hcIcon{this, "hcIcon"};
    GenericCCBData<engine::Sprite> m_limitedIcon{this, "limitedIcon"};
    GenericCCBData<engine::Sprite> m_saleIcon{this, "saleIcon"};
    GenericCCBData<ZVControlButton> m_buyBtn{this, "buyBtn"};
    GenericCCBData<engine::Label> m_mainLabel{this, "mainLabel"};
    GenericCCBData<engine::Label> m_subLabel{this, "subLabel"};
    GenericCCBData<engine::Label> m_upsellLabel{this, "upsellLabel"};
    GenericCCBData<engine::Label> m_offLabel{this, "offLabel"};
    GenericCCBData<engine::Label> m_noteLabel{this, "noteLabel"};
    GenericCCBData<engine::Label> m_priceLabel{this, "priceLabel"};
    GenericCCBData<engine::Label> m_emptyMainLabel{this, "emptyMainLabel"};
};
