#pragma once

#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"
#include "shop/ItemInfo.h"

/// One spell of a bundle, with the number of its casts. A tap opens the list of spells.
class ShopBundleMagicNode : public engine::Node, public GenericCCB {
public:
    static ShopBundleMagicNode* createCCB();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    void setData(const BundleItemInfo& entry);
    void setEnabled(bool enabled) { getButtons().setEnabled(enabled); }

private:
    GenericCCBData<engine::Node> m_iconNode{this, "iconNode"};
    GenericCCBData<ZVControlButton> m_button{this, "button"};
    GenericCCBData<engine::Label> m_nameLabel{this, "nameLabel"};
    GenericCCBData<engine::Label> m_amountLabel{this, "amountLabel"};
};
