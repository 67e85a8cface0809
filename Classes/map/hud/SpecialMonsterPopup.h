/*
 * Declares a popup whose parts come from a layout: createCCB loads that layout, while create makes
 * just the bare object, and presses of its button arrive in buttonPressed.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

/// Tells the player that the current zone holds a special monster, and shows its portrait.
class SpecialMonsterPopup : public PopupBase {
public:
    static SpecialMonsterPopup* create() { return engine::createObject<SpecialMonsterPopup>(); }
    static SpecialMonsterPopup* createCCB() { return loadPopup<SpecialMonsterPopup>("SpecialMonsterPopup.ccbi"); }

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;
    void setEnabled(bool enabled);
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    // Each string is the name under which the member is tied to a node of the layout, so the two
    // have to match.
    GenericCCBData<ZVControlButton> m_startButton{this, "m_startButton"};
    GenericCCBData<engine::Node> m_npcImageNode{this, "m_npcImageNode"};
    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<engine::Label> m_subHeader{this, "m_subHeader"};
    GenericCCBData<engine::Label> m_footer{this, "m_footer"};
};
