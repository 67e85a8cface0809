#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

/// A message about logging in to Facebook; its texts are the scene's.
class FBLoginPopup : public PopupBase {
public:
    static FBLoginPopup* createCCB() { return loadPopup<FBLoginPopup>("FBLoginPopup.ccbi"); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    GenericCCBData<engine::Label> m_label1{this, "m_label1"};
    GenericCCBData<engine::Label> m_label2{this, "m_label2"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
};
