/*
 * Declares the nodes that onNodeLoaded fills with texts and lays out once, when createCCB loads
 * the scene; the page keeps no other state.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

/// The shop's front page: a tip beside each of the side bar's four buttons.
class ShopFeatureNode : public engine::Node, public GenericCCB {
public:
    static ShopFeatureNode* createCCB();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    // The quoted names are what ties members to scene nodes, so their spelling, "Lable" included,
    // must stay in step with the scene.
    GenericCCBData<engine::Label> m_header{this, "m_headerLable"};
    GenericCCBData<engine::Label> m_weaponTipHeader{this, "m_weaponTipHeaderLable"};
    GenericCCBData<engine::Label> m_weaponTip{this, "m_weaponTipLable"};
    GenericCCBData<engine::Label> m_shieldTipHeader{this, "m_shieldTipHeaderLable"};
    GenericCCBData<engine::Label> m_shieldTip{this, "m_shieldTipLable"};
    GenericCCBData<engine::Label> m_bagTipHeader{this, "m_bagTipHeaderLable"};
    GenericCCBData<engine::Label> m_bagTip{this, "m_bagTipLable"};
    GenericCCBData<engine::Label> m_spTipHeader{this, "m_spTipHeaderLable"};
    GenericCCBData<engine::Label> m_spTip{this, "m_spTipLable"};
    GenericCCBData<engine::Node> m_headerNode{this, "m_headerNode"};
    // Held because the shop's Swap mode hides this tile and moves the specials' tile into its
    // place.
    GenericCCBData<engine::Node> m_bagTipNode{this, "bagTipNode"};
    GenericCCBData<engine::Node> m_spTipNode{this, "spTipNode"};
};
