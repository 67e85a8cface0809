#pragma once

#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"
#include "shop/ProductInfo.h"

/// The icon and name of a store product, inside its offer on the specials page.
class ShopSpecialSpecialItemNode : public engine::Node, public GenericCCB {
public:
    static constexpr const char* INFINITE_ENERGY_TITLE = "Infinite Energy";

    static ShopSpecialSpecialItemNode* createCCB();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    /// Only infinite energy has a look.
    void setData(const ProductInfo& product);

private:
    GenericCCBData<engine::Node> m_iconNode{this, "iconNode"};
    GenericCCBData<engine::Label> m_nameLabel{this, "nameLabel"};
};
