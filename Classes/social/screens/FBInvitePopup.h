#pragma once

#include "shell/popups/PopupBase.h"

/// Lets the popup queue send an invitation: it goes out when the popup is made, and the popup closes by itself.
class FBInvitePopup : public PopupBase {
public:
    static FBInvitePopup* createCCB() { return loadPopup<FBInvitePopup>("FBInvitePopup.ccbi"); }

    FBInvitePopup() { m_type = Popup::Type::FBInvite; }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;

private:
    void timeUp(float) { doCallback(); }
};
