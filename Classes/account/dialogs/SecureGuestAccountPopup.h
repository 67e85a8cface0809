/*
 * Declares the popup that turns a guest's choice into one of two results, Secured or Declined. The
 * layout supplies the containers, buttons and labels, while the three edit fields are made in code
 * and placed in their containers. Buttons are switched as a group, and the methods that can fail
 * must switch them on again, because a press switches them off.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

class ZVEditBox;

/// Asks a guest to secure the account, with a name and a password or by connecting Facebook.
class SecureGuestAccountPopup : public PopupBase {
public:
    // Declined shares the value for a popup closed without a choice, so a caller cannot tell the
    // two apart and treats both as a refusal. Secured must stay different from it.
    enum Result { Declined = Popup::NO_CHOICE, Secured = 1 };

    static SecureGuestAccountPopup* createCCB() {
        return loadPopup<SecureGuestAccountPopup>("SecureGuestAccountPopup.ccbi");
    }

    SecureGuestAccountPopup() { m_type = Popup::Type::SecureGuestAccount; }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    void setButtonsEnabled(bool enabled) { getButtons().setEnabled(enabled); }
    /// Also enables the buttons.
    void setNoticeText(const std::string& text);
    // Either closes the popup with Secured or leaves it open with a message in m_notice.
    void updateAccount();
    void loginToFacebook();
    // The second half of loginToFacebook. True means that the login worked, not yet that it
    // belongs to this account; that is checked inside.
    void facebookLoginResult(bool success);

private:
    void createFields();
    void setTexts();
    void decline();

    // The text in each of these members is a name used at run time, which the compiler does not
    // check when a member is renamed.
    GenericCCBData<engine::Node> m_popupContainer{this, "m_popupContainer"};
    GenericCCBData<engine::Node> m_accountContainer{this, "m_accountContainer"};
    GenericCCBData<engine::Node> m_credentialsContainer{this, "m_credentialsContainer"};
    GenericCCBData<engine::Node> m_displayNameContainer{this, "m_displayNameContainer"};
    GenericCCBData<engine::Node> m_passwordContainer{this, "m_passwordContainer"};
    GenericCCBData<engine::Node> m_passwordConfirmContainer{this, "m_passwordConfirmContainer"};
    GenericCCBData<engine::Node> m_loginContainer{this, "m_loginContainer"};
    GenericCCBData<engine::Node> m_cancelContainer{this, "m_cancelContainer"};

    GenericCCBData<ZVControlButton> m_updateButton{this, "m_updateButton"};
    GenericCCBData<ZVControlButton> m_loginButton{this, "m_loginButton"};
    GenericCCBData<ZVControlButton> m_cancelButton{this, "m_cancelButton"};
    GenericCCBData<ZVControlButton> m_checkboxButton{this, "m_checkboxButton"};

    GenericCCBData<engine::Sprite> m_dividerLeft{this, "m_dividerLeft"};
    GenericCCBData<engine::Sprite> m_dividerRight{this, "m_dividerRight"};
    /// Its visibility is the choice never to be asked again.
    GenericCCBData<engine::Sprite> m_checkmark{this, "m_checkmark"};

    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<engine::Label> m_credentialsHeader{this, "m_credentialsHeader"};
    GenericCCBData<engine::Label> m_notice{this, "m_notice"};
    GenericCCBData<engine::Label> m_orDivider{this, "m_orDivider"};
    GenericCCBData<engine::Label> m_connectFacebook{this, "m_connectFacebook"};
    GenericCCBData<engine::Label> m_connectDisclaimer{this, "m_connectDisclaimer"};
    GenericCCBData<engine::Label> m_secureNotice{this, "m_secureNotice"};
    GenericCCBData<engine::Label> m_checkboxText{this, "m_checkboxText"};

    // Null until createFields has run. The containers hold the fields as children, so these
    // pointers are not for deleting.
    ZVEditBox* m_nameField = nullptr;
    ZVEditBox* m_passwordField = nullptr;
    ZVEditBox* m_confirmField = nullptr;
};
