/*
 * Declares the popup that follows an opened gate. The scene file supplies two labels, a close
 * button and the anchor node to which setupPopup attaches the picture.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

/// Shows the world that the gate just opened leads to.
class SocialGateUnblockPopup : public PopupBase {
public:
    static SocialGateUnblockPopup* createCCB() {
        return loadScene<SocialGateUnblockPopup>("SocialGateUnblockPopup.ccbi");
    }

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;
    // Neither sender nor event is checked: whatever button reports here closes the popup.
    void buttonPressed(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) override { doCallback(); }

private:
    GenericCCBData<engine::Label> m_headerLabel{this, "m_headerLabel"};
    GenericCCBData<engine::Label> m_subHeaderLabel{this, "m_subHeaderLabel"};
    GenericCCBData<engine::Node> m_mainImgAnchor{this, "m_mainImgAnchor"};
    GenericCCBData<ZVControlButton> m_closeBtn{this, "m_closeBtn"};
};
