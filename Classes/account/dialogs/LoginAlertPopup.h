/*
 * Declares a confirmation popup with a "do not show again" box, whose three results tell the
 * caller both the answer and whether the box was ticked. Callers that need just yes or no go
 * through isAgreement.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

/// Asks whether to take an account over on this device.
class LoginAlertPopup : public PopupBase {
public:
    enum Result { Cancel = 0, Continue = 1, ContinueAlways = 2 };

    static LoginAlertPopup* createCCB() { return loadPopup<LoginAlertPopup>("LoginAlertPopup.ccbi"); }
    // Compares with the two agreeing values instead of testing for non-zero, so Cancel and any
    // value outside the enum, such as -1, count as a refusal.
    static bool isAgreement(int result) { return result == Continue || result == ContinueAlways; }

    LoginAlertPopup() { m_type = Popup::Type::LoginAlert; }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    GenericCCBData<ZVControlButton> m_cancelButton{this, "m_cancelButton"};
    GenericCCBData<ZVControlButton> m_continueButton{this, "m_continueButton"};
    GenericCCBData<ZVControlButton> m_checkboxButton{this, "m_checkboxButton"};
    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<engine::Label> m_body1{this, "m_body1"};
    GenericCCBData<engine::Label> m_body2{this, "m_body2"};
    GenericCCBData<engine::Label> m_checkboxText{this, "m_checkboxText"};
    /// Its visibility is the state of the box.
    GenericCCBData<engine::Node> m_checkIcon{this, "m_checkIcon"};
};
