/*
 * Lays out the account form from the top down and handles its two buttons. Each height derives
 * from the item above it, starting from the lower edge of the id. An update press first looks for
 * changes, then checks the input locally, and only then asks the server; success goes to the owner
 * through report(), while a failure leaves the form open. A logout starts a remote save, ends the
 * session and hands over to the logout callback or the login screen.
 */
#include "account/screens/AccountInfoMenu.h"

#include "account/AccountManager.h"
#include "account/screens/AccountFlow.h"
#include "account/screens/AccountMenuEditField.h"
#include "data/PlayerData.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

using namespace engine;

namespace {

constexpr float CAPTION_FONT_SIZE = 30;
constexpr float CAPTION_HEIGHT_SHARE = 0.85f;
/// Of a button's width: how far its centre stands from the frame's.
constexpr float BUTTON_OFFSET_SHARE = 5.0f / 8;
// An id of 32 digits would run the fields' whole width; shrunk to this much of it, it reads as a line of its own.
constexpr float ID_WIDTH_SHARE = 0.8f;
constexpr float NAME_FONT_SIZE = 30;
constexpr float NAME_CAPTION_FONT_SIZE = 24;
/// Between the caption and the box's right edge, and the least room between the name and the caption.
constexpr float NAME_CAPTION_INSET = 18;
constexpr float NAME_CAPTION_GAP = 24;
/// The edit box's own margin at the left of the name.
constexpr float NAME_TEXT_INSET = 12;
constexpr Color3B NAME_CAPTION_COLOR(0x8a, 0x6e, 0x4e);

/// The key of the first complaint, or null.
const char* findProblem(const std::string& name, const std::string& password, const std::string& confirmation) {
    if (name.empty()) {
        return "account_displayname_requirement";
    }
    if (!AccountManager::checkDisplayName(name)) {
        return "account_displayname_restricted";
    }
    // Comes before the format check, so two different passwords are reported as a mismatch even if
    // both are too short.
    if (password != confirmation) {
        return "account_password_mismatch";
    }
    // A changed name with both password boxes empty gets this far as well, so the format check's
    // answer to an empty password decides whether a name can be changed alone.
    return AccountManager::checkPasswordFormat(password) ? nullptr : "account_password_length_requirement";
}

} // namespace

AccountInfoMenu* AccountInfoMenu::create(Callback onClose, Callback onLogout) {
    return createObject<AccountInfoMenu>(std::move(onClose), std::move(onLogout));
}

AccountInfoMenu::AccountInfoMenu(Callback onClose, Callback onLogout)
    : AccountMenu(std::move(onClose), "ACCOUNT INFO", "UPDATE"), m_logoutCallback(std::move(onLogout)) {}

bool AccountInfoMenu::init() {
    // Has to come first, because the new background may change the frame's size, from which the
    // positions below are worked out.
    updateBG("account_frame_bg.png");
    const float fieldHeight = AccountMenuEditField::DEFAULT_SIZE.height;
    // The y values are centres, which is why half a field is taken off. With fields 60 high and
    // the id's lower edge at 400, the name stands at 370, the password at 370 - 80 = 290 and the
    // confirmation at 230.
    const float nameY = addAccountId() - fieldHeight / 2;
    const float passwordY = nameY - fieldHeight * (1 + GROUP_GAP_SHARE);
    const float confirmY = passwordY - fieldHeight;
    // The name is filled in before the caption is added, since addNameCaption() measures the
    // field's text at once.
    addField(DisplayField::UserName, nameY)->setFieldValue(AccountManager::getInstance()->getDisplayName().c_str());
    addNameCaption();
    addField(DisplayField::Password, passwordY);
    addField(DisplayField::ConfirmPassword, confirmY);
    anchorErrorMessageTo(DisplayField::ConfirmPassword);
    // Halfway between the frame's bottom and the lower edge of the last field: with the
    // confirmation at 230 and fields 60 high, that is (230 - 30) / 2 = 100.
    addButtons((confirmY - fieldHeight / 2) / 2);
    showStandingHint();
    return true;
}

void AccountInfoMenu::addNameCaption() {
    m_nameCaption = createText("User name", NAME_CAPTION_FONT_SIZE, Vec2::ANCHOR_MIDDLE_RIGHT);
    m_nameCaption->setLetterColor(NAME_CAPTION_COLOR);
    // The field's position is its centre, so half the width leads to its right edge. The caption
    // is anchored at its own right end and grows to the left from there.
    m_nameCaption->setPosition(m_userNameField->getPosition() +
                               Vec2(m_userNameField->getContentSize().width / 2 - NAME_CAPTION_INSET, 0));
    m_frame->addChild(m_nameCaption);
    m_userNameField->setTextChangedCallback([this] { refreshNameCaption(); });
    refreshNameCaption();
}

/// A long name takes the whole box, and the caption gives way to it.
void AccountInfoMenu::refreshNameCaption() {
    const std::string name = m_userNameField->getFieldValue();
    // Made only to be measured; it is never added to the scene. Its font and size have to match
    // those of the edit box for the width to be right.
    Label* measure = Label::createWithTTF(name, AccountFlow::FONT, NAME_FONT_SIZE);
    // What the name may fill before it comes too close to the caption. For a box 500 wide and a
    // caption of 120 this is 500 - 12 - 18 - 120 - 24 = 326.
    const float room = m_userNameField->getContentSize().width - NAME_TEXT_INSET - NAME_CAPTION_INSET -
                       m_nameCaption->getContentSize().width - NAME_CAPTION_GAP;
    // An empty box shows its own placeholder.
    m_nameCaption->setVisible(!name.empty() && measure->getContentSize().width <= room);
}

float AccountInfoMenu::addAccountId() {
    const float fieldWidth = AccountMenuEditField::DEFAULT_SIZE.width;
    Label* caption = createText("Account ID", CAPTION_FONT_SIZE, Vec2::ZERO);
    caption->setPosition((getFrameSize().width - fieldWidth) / 2, getFrameSize().height * CAPTION_HEIGHT_SHARE);
    m_frame->addChild(caption);

    // Anchored at its lower left corner like the caption, so its y is also the lower edge that
    // init() builds on.
    Label* id = createText(AccountManager::getInstance()->getAccountId(), CAPTION_FONT_SIZE, Vec2::ZERO);
    id->setFitSize(Size(fieldWidth * ID_WIDTH_SHARE, 0));
    id->setPosition(caption->getPosition() - Vec2(0, caption->getContentSize().height));
    m_frame->addChild(id);
    return id->getPositionY();
}

void AccountInfoMenu::addButtons(float y) {
    const float middle = getFrameSize().width / 2;
    m_doneButton->setTitleForState("Update");
    // Both buttons use the same image and stand 5/8 of a width from the middle, so a quarter of a
    // width stays free between them: at 200 wide, the centres are 125 out and the gap is 50.
    m_doneButton->setPosition(middle + m_doneButton->getContentSize().width * BUTTON_OFFSET_SHARE, y);

    ZVControlButton* logoutButton = createButton("account_btn_blank.png", "Logout");
    logoutButton->addHandler(this, &AccountInfoMenu::logout);
    logoutButton->setPosition(middle - logoutButton->getContentSize().width * BUTTON_OFFSET_SHARE, y);
    m_frame->addChild(logoutButton);
}

void AccountInfoMenu::doneButtonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    m_errorLabel->setVisible(false);
    RUReredManager::getInstance()->play("se_decide");
    const std::string name = m_userNameField->getFieldValue();
    const std::string password = m_passwordField->getFieldValue();
    const std::string confirmation = m_confirmField->getFieldValue();

    AccountManager* account = AccountManager::getInstance();
    // Nothing was changed, so the form reports success without a check or a request to the server.
    if (name == account->getDisplayName() && password.empty() && confirmation.empty()) {
        report(true);
        return;
    }
    // Local checks end the press here, so input that breaks a rule never reaches the server. The
    // result is a text key, looked up only for display.
    if (const char* problem = findProblem(name, password, confirmation)) {
        showErrorMessage(ZVApp::stringForKey(problem));
        return;
    }
    switch (account->updateAccountDataOnServer(name, password)) {
    case AccountManager::UpdateResult::Updated:
        report(true);
        break;
    case AccountManager::UpdateResult::Failed:
        showErrorMessage(ZVApp::stringForKey("account_update_failure_general"));
        break;
    case AccountManager::UpdateResult::NameTaken:
        // The manager has shown a popup of its own.
        break;
    }
}

void AccountInfoMenu::logout(Ref* /*sender*/, ControlEvent /*event*/) {
    m_errorLabel->setVisible(false);
    RUReredManager::getInstance()->play("se_decide");
    // Started before the logout, while the account is still the active one.
    ZVApp::playerData()->saveDataRemoteAsync();
    AccountFlow::logOutIfActive();
    // An empty std::function throws when it is called, so its absence selects the default way out.
    if (m_logoutCallback) {
        m_logoutCallback(true);
    } else {
        ZVApp::layerManager()->switchToAccountLogin();
    }
}
