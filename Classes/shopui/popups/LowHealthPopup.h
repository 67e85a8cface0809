#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

/// Warns of low health in a zone, and offers the zone's free refill chip. It always reports "no choice".
class LowHealthPopup : public PopupBase {
public:
    static LowHealthPopup* create() { return engine::createObject<LowHealthPopup>(); }
    static LowHealthPopup* createCCB() { return loadPopup<LowHealthPopup>("LowHealthPopup.ccbi"); }
    bool init() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    GenericCCBData<ZVControlButton> m_cancelButton{this, "cancelButton"};
    GenericCCBData<ZVControlButton> m_chipButton{this, "chipButton"};
    GenericCCBData<engine::Label> m_textLabel1{this, "textLabel1"};
    GenericCCBData<engine::Label> m_textLabel2{this, "textLabel2"};
};
