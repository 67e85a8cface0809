/*
 * Declares a popup with fixed texts and a single close button, whose nodes are bound by name when
 * the scene loads.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"
#include "shell/widgets/ZVControlButton.h"

/// Greets the player who has cleared the last zone. It reports the type of an alert.
class CongratulationsPopup : public PopupBase {
public:
    static CongratulationsPopup* createCCB() { return loadPopup<CongratulationsPopup>("CongratulationsPopup.ccbi"); }

    bool init() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    // The quoted names here and below must match those in the scene file, or the members stay
    // unbound; renaming the C++ member alone changes nothing.
    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
    GenericCCBData<engine::Label> m_header{this, "header"};
    GenericCCBData<engine::Label> m_body1{this, "body1"};
    GenericCCBData<engine::Label> m_body2{this, "body2"};
    GenericCCBData<engine::Label> m_notifications{this, "notifications"};
};
