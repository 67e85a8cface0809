#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

/// Tells that a tower's event has concluded. The attribute is the tower's name.
class TowerLockPopup : public PopupBase {
public:
    static TowerLockPopup* createCCB() { return loadPopup<TowerLockPopup>("TowerLockPopup.ccbi"); }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initializeAttributes(const engine::Value& attribute) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    GenericCCBData<engine::Label> m_headerLabel{this, "header_label"};
    GenericCCBData<engine::Label> m_topLabel{this, "body_label_top"};
    GenericCCBData<engine::Label> m_bottomLabel{this, "body_label_bottom"};
    GenericCCBData<ZVControlButton> m_mainButton{this, "main_button"};
};
