#pragma once

#include "shell/popups/PopupBase.h"

class ShopShieldNode;
class ShopWeaponNode;

/// Shows a weapon or a shield on the shop's page for it, without selling it. Its attribute is "weapon,ID" or
/// "shield,ID".
class ItemInfoPopup : public PopupBase {
public:
    static ItemInfoPopup* createCCB();
    ItemInfoPopup();
    ~ItemInfoPopup() override;

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initializeAttributes(const engine::Value& attribute) override;
    void setup(const std::string& kindAndId);
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    GenericCCBData<ShopShieldNode> m_shieldNode;
    GenericCCBData<ShopWeaponNode> m_weaponNode;
    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
};
