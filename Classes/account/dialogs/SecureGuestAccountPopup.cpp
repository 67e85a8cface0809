/*
 * Runs a popup with three ways out: a name and password sent to the server, a Facebook login, or a
 * refusal. A press first disables the buttons; from there each path either closes the popup
 * through doCallback or enables the buttons again so the player can retry. The password path
 * checks its input locally and gets the server's answer as a return value, while the Facebook path
 * continues later in facebookLoginResult. Complaints about the typed data share one label with the
 * password rule shown at the start.
 */
#include "account/dialogs/SecureGuestAccountPopup.h"

#include "account/AccountManager.h"
#include "account/dialogs/OutlinedTitle.h"
#include "account/screens/AccountFlow.h"
#include "account/screens/AccountMenuEditField.h"
#include "account/screens/OrDivider.h"
#include "data/PlayerData.h"
#include "shell/popups/PopupFactory.h"
#include "social/SocialServices.h"
#include "social/ZVSocial.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::SecureGuestAccount, &SecureGuestAccountPopup::createCCB);

constexpr int FIELD_FONT_SIZE = 24;
constexpr float DISCLAIMER_SLANT = 10;
// The rule stands in the scene's quiet colour until an Update press finds something wrong.
constexpr Color3B COMPLAINT_COLOR(0x8e, 0x1a, 0x22);

// Each event counts as 1 in the same funnel, so attempts, completions and refusals can be compared
// by name.
void sendEvent(const char* name) {
    AnalyticsEvent(name).value(1).funnel("Secure_guest_account").send();
}

// The field takes its size from the container and becomes its child, so the returned pointer must
// not be used after the container has let the child go.
ZVEditBox* addField(Node* container, AccountMenuEditFieldType type, const char* placeholderKey) {
    ZVEditBox* field = ZVEditBox::create(container->getContentSize());
    field->setAnchorPoint(container->getAnchorPoint());
    field->setPosition(Vec2::ZERO);
    field->setFont(AccountFlow::FONT, FIELD_FONT_SIZE);
    field->setPlaceHolder(ZVApp::stringForKey(placeholderKey));
    AccountMenuEditField::configureInput(field, type);
    container->addChild(field);
    return field;
}

void setWrappedText(Label* label, const char* key, const Node* container) {
    label->setWidth(container->getContentSize().width);
    label->setString(ZVApp::stringForKey(key));
}

/// The key of the first complaint, or null.
const char* findProblem(const std::string& name, const std::string& password, const std::string& confirmation) {
    // The order decides which complaint is seen, as one is shown at a time. A restricted name with
    // two different passwords gets the mismatch message first; the name's own complaint follows
    // once the passwords agree.
    if (name.empty()) {
        return "account_displayname_requirement";
    }
    if (!AccountManager::checkPasswordFormat(password)) {
        return "account_password_length_requirement";
    }
    if (password != confirmation) {
        return "account_password_mismatch";
    }
    return AccountManager::checkDisplayName(name) ? nullptr : "account_displayname_restricted";
}

} // namespace

void SecureGuestAccountPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    // Creates the input fields first; until then the three field pointers are null, and
    // updateAccount reads them without a check.
    createFields();
    setTexts();
    m_cancelButton->enableExitOnBackButton();
    m_checkboxButton->addTouchValidationNode(m_checkboxText);
    // The mark's visibility is what decline reads, so hiding it here makes "ask again" the
    // default.
    m_checkmark->setVisible(false);
    getButtons().finalize();
    setButtonsEnabled(true);
    ZVApp::playerData()->recordSecureGuestAccountPopupVisited();
}

void SecureGuestAccountPopup::createFields() {
    using Type = AccountMenuEditFieldType;
    m_nameField = addField(m_displayNameContainer, Type::UserName, "placeholder_username");
    m_passwordField = addField(m_passwordContainer, Type::Password, "placeholder_password");
    m_confirmField = addField(m_passwordConfirmContainer, Type::ConfirmPassword, "placeholder_password_confirm");
    // Both calls need their neighbours to exist, so the links are made after all three fields are
    // created. The order is name, password, confirmation.
    m_nameField->enableTabToolbar(nullptr, m_passwordField);
    m_passwordField->enableTabToolbar(m_nameField, m_confirmField);
}

void SecureGuestAccountPopup::setTexts() {
    m_header->setString(ZVApp::stringForKey("secure_account_header"));
    setWrappedText(m_credentialsHeader, "secure_account_credentials_header", m_credentialsContainer);
    setWrappedText(m_notice, "account_password_length_requirement", m_passwordConfirmContainer);
    fillOrDivider(m_orDivider, m_dividerLeft, m_dividerRight);
    m_connectFacebook->setString(ZVApp::stringForKey("secure_account_facebook"));
    m_connectDisclaimer->setString(ZVApp::stringForKey("secure_account_facebook_disclaimer"));
    m_connectDisclaimer->setSkewY(DISCLAIMER_SLANT);
    setWrappedText(m_secureNotice, "secure_account_info", m_cancelContainer);
    m_checkboxText->setString(ZVApp::stringForKey("secure_account_no_reprompt"));

    m_updateButton->setTitleForState(ZVApp::stringForKey("btn_update"));
    m_loginButton->setTitleForState(ZVApp::stringForKey("btn_login"));
    m_cancelButton->setTitleForState(ZVApp::stringForKey("btn_no_thanks"));
    // The titles are set above, before this loop, because outlineTitle takes the font size from
    // the title label it finds on the button.
    for (ZVControlButton* button : {m_updateButton.get(), m_loginButton.get(), m_cancelButton.get()})
        account::outlineTitle(button);
}

void SecureGuestAccountPopup::setNoticeText(const std::string& text) {
    m_notice->setString(text);
    // The colour is not set back afterwards: from the first complaint on, the label keeps this
    // colour for later messages too.
    m_notice->setLetterColor(COMPLAINT_COLOR);
    setButtonsEnabled(true);
}

void SecureGuestAccountPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (!sender) {
        return;
    }
    // Blocks a second press while the first is being handled. A new branch below must end in
    // doCallback or enable the buttons again, or the popup stays stuck with dead buttons.
    setButtonsEnabled(false);
    if (sender == m_updateButton) {
        updateAccount();
    } else if (sender == m_loginButton) {
        loginToFacebook();
    } else if (sender == m_cancelButton) {
        decline();
    } else if (sender == m_checkboxButton) {
        m_checkmark->setVisible(!m_checkmark->isVisible());
        setButtonsEnabled(true);
    }
}

void SecureGuestAccountPopup::decline() {
    // The box counts only when the popup is declined. Ticking it and then securing the account
    // does not store the choice.
    if (m_checkmark->isVisible()) {
        sendEvent("Secure_Decline_Forever");
        ZVApp::playerData()->neverShowSecureGuestAccountPopups();
        // Saved at once, after the flag is set, so that the saved data includes the choice.
        ZVApp::playerData()->saveDataLocal();
    } else {
        sendEvent("Secure_Decline_This_Time");
    }
    doCallback(Declined);
}

void SecureGuestAccountPopup::updateAccount() {
    const std::string name = m_nameField->getText();
    const std::string password = m_passwordField->getText();
    // Input that fails here never reaches the server and sends no attempt event, so the attempt
    // count covers well-formed requests alone.
    if (const char* problem = findProblem(name, password, m_confirmField->getText())) {
        setNoticeText(ZVApp::stringForKey(problem));
        return;
    }

    sendEvent("Secure_Update_Attempt");
    AccountFlow::showLoading();
    // The result is returned directly, so the loading display is taken down on the next line for
    // success and failure alike.
    const auto result = AccountManager::getInstance()->updateAccountDataOnServer(name, password);
    AccountFlow::hideLoading();
    if (result == AccountManager::UpdateResult::Updated) {
        sendEvent("Secure_Update_Complete");
        doCallback(Secured);
        return;
    }
    SocialServices::getInstance()->resetAchievementData();
    // A taken name is the one failure the player can cure by typing another, so it has its own
    // text; other results share the general one.
    const bool taken = result == AccountManager::UpdateResult::NameTaken;
    setNoticeText(ZVApp::stringForKey(taken ? "account_update_failure_user_name" : "account_update_failure_general"));
}

void SecureGuestAccountPopup::loginToFacebook() {
    sendEvent("Secure_Facebook_Attempt");
    AccountFlow::showLoading();
    ZVSocial::getInstance()->loginToFacebook(guarded(this, &SecureGuestAccountPopup::facebookLoginResult),
                                             ZVSocial::LoginOptions::LoginOnly);
}

void SecureGuestAccountPopup::facebookLoginResult(bool success) {
    AccountFlow::hideLoading();
    ZVSocial* social = ZVSocial::getInstance();
    // A successful login is not enough: the account must carry the id of the user who signed in.
    // If the account has "A" and the login gives "B", the social session is ended and the popup
    // stays open for another try.
    if (!success || AccountManager::getInstance()->getFacebookId() != social->getUserData().id) {
        social->logout();
        setButtonsEnabled(true);
        return;
    }
    sendEvent("Secure_Facebook_Complete");
    social->loadFriendsWithProgress({});
    doCallback(Secured);
}
