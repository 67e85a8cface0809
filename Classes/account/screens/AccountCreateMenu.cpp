/*
 * Builds the account form on top of the base menu and reports how it ended through one result
 * callback. Done checks the fields locally, asks AccountSystem for the account and makes it active
 * before reporting Created. Guest play reports NewGuest at once, or first asks what to do when a
 * guest account already exists. Refused input and a failed creation both go through refuse, which
 * shows the message and leaves the form open. The layout is computed from the sizes of the frame
 * and its parts, so the setup steps depend on each other's order.
 */
#include "account/screens/AccountCreateMenu.h"

#include "account/AccountManager.h"
#include "account/dialogs/GuestResumePopup.h"
#include "account/screens/AccountFlow.h"
#include "account/screens/AccountMenuEditField.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "social/SocialServices.h"

#include <cstdio>

using namespace engine;

namespace {

const Size GUEST_BUTTON_SIZE(191, 43);
constexpr float FRAME_RISE_SHARE = 0.25f;
constexpr float DONE_RISE_SHARE = 0.1f;
constexpr float BUTTONS_DROP = 24;
constexpr float GAPS_IN_GUEST_ROW = 3;

} // namespace

AccountCreateMenu* AccountCreateMenu::create(ResultCallback callback) {
    return createObject<AccountCreateMenu>(std::move(callback));
}

AccountCreateMenu::AccountCreateMenu(ResultCallback callback)
    : AccountMenu({}, ZVApp::stringForKey("header_create_account"), ZVApp::stringForKey("btn_play")),
      m_defaultAccountName(ZVApp::stringForKey("default_account_name")), m_resultCallback(std::move(callback)) {}

bool AccountCreateMenu::init() {
    // The fields must come before the buttons, because addButtons measures down from the bottom of
    // the confirmation field.
    updateBG("account_frame_bg.png");
    movePanelToTop();
    addFields();
    addButtons();
    startEntry(DisplayField::ConfirmPassword);
    return true;
}

// An on-screen keyboard covers the lower part of the screen.
void AccountCreateMenu::movePanelToTop() {
    const float headerHeight = m_header->getContentSize().height;
    // The distance from the header's top edge to the top of the screen. With a screen height of
    // 640 and a header 60 high centred at 580, it is 640 - 610 = 30: the header moves to 610, and
    // frame and close button rise by 30 + 15 = 45.
    const float gap = ZVApp::screenSize().height - (m_header->getPositionY() + headerHeight / 2);
    m_header->setPositionY(m_header->getPositionY() + gap);
    for (Node* node : std::initializer_list<Node*>{m_frame, m_closeButton}) {
        node->setPositionY(node->getPositionY() + gap + headerHeight * FRAME_RISE_SHARE);
    }
}

void AccountCreateMenu::addFields() {
    const float fieldHeight = AccountMenuEditField::DEFAULT_SIZE.height;
    const float nameY = getFrameSize().height * FIRST_FIELD_HEIGHT_SHARE;
    const float passwordY = nameY - fieldHeight * (1 + GROUP_GAP_SHARE);
    int id = 0;
    // A braced list is evaluated from left to right, so the fields are created in this order and
    // get the ids 0, 1 and 2. openNextField relies on these numbers.
    for (AccountMenuEditField* field :
         {addField(DisplayField::UserName, nameY, m_defaultAccountName), addField(DisplayField::Password, passwordY),
          addField(DisplayField::ConfirmPassword, passwordY - fieldHeight)}) {
        field->setID(id++);
        field->setKeyboardClosedCallback(guarded(this, &AccountCreateMenu::onKeyboardClosed));
    }
}

void AccountCreateMenu::addButtons() {
    const float width = getFrameSize().width;
    const float doneHeight = m_doneButton->getContentSize().height;
    const float fieldsBottom = m_confirmField->getPositionY() - m_confirmField->getContentSize().height / 2;
    const float doneY = fieldsBottom - m_errorLabel->getContentSize().height - doneHeight / 2 - BUTTONS_DROP;
    // The small rise applies to this button alone. The guest row below is placed from doneY
    // without it, so changing the share does not move that row.
    m_doneButton->setPosition(width / 2, doneY + doneHeight * DONE_RISE_SHARE);

    // The anchor is the middle of the left edge, so the x set below is where the text begins.
    m_signUpHint = createText("Don't want to sign up yet?", BUTTON_FONT_SIZE, Vec2(0, 0.5f));
    m_guestButton = createButton("guest_btn.png", ZVApp::stringForKey("btn_play_as_guest"));
    m_guestButton->setPreferredSize(GUEST_BUTTON_SIZE);
    m_guestButton->addHandler(this, &AccountCreateMenu::playAsGuestPressed);

    const float rowY = doneY - (doneHeight + GUEST_BUTTON_SIZE.height) / 2;
    // Shares the free width among three equal gaps: left, between and right. With a frame of 600
    // and a hint of 259, it is (600 - 259 - 191) / 3 = 50; the hint spans 50 to 309 and the button
    // 359 to 550.
    const float gap = (width - m_signUpHint->getContentSize().width - GUEST_BUTTON_SIZE.width) / GAPS_IN_GUEST_ROW;
    m_signUpHint->setPosition(gap, rowY);
    m_guestButton->setPosition(width - gap - GUEST_BUTTON_SIZE.width / 2, rowY);
    m_frame->addChild(m_signUpHint);
    m_frame->addChild(m_guestButton);
}

void AccountCreateMenu::setDefaultFields() {
    AccountMenu::setDefaultFields();
    setButtonsEnabled(true);
}

void AccountCreateMenu::doneButtonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    m_errorLabel->setVisible(false);
    std::puts("AccountCreateMenu DONE PRESSED");
    RUReredManager::getInstance()->play("se_decide");

    const std::string name = m_userNameField->getFieldValue();
    const std::string password = m_passwordField->getFieldValue();
    // The first failed check wins, and a request is sent only when all four pass.
    if (name.empty()) {
        refuse("The user name is required.");
    } else if (!AccountManager::checkDisplayName(name)) {
        refuse("That user name is restricted.");
    } else if (!AccountManager::checkPasswordFormat(password)) {
        refuse(PASSWORD_HINT);
    } else if (password != m_confirmField->getFieldValue()) {
        refuse("Passwords do not match.");
    } else {
        AccountFlow::showLoading();
        // Asked while the lambda is built, before the account is requested. Asked in the answer,
        // it could already count the new account and report a new player as a returning one.
        const auto answered = [this, returningPlayer = AccountSystem::doesLastActiveAccountExist()](
                                  bool ok, const AccountData& account, AccountSystem::ErrorCode code) {
            accountCreated(ok, account, code, returningPlayer);
        };
        AccountSystem::createAccount(name, password, guarded(this, answered));
    }
}

void AccountCreateMenu::accountCreated(bool ok, const AccountData& account, AccountSystem::ErrorCode code,
                                       bool returningPlayer) {
    AccountFlow::hideLoading();
    if (!ok) {
        // Only a taken name gets its own message; other error codes share the general one.
        const bool taken = code == AccountSystem::ErrorCode::NameTaken;
        refuse(ZVApp::stringForKey(taken ? "account_displayname_in_use" : "account_create_failure_general"));
        return;
    }
    // The new account becomes active first, because the event below is built with the active ids
    // and the receiver of Created may rely on them.
    AccountSystem::setActive(account.accountId, false);
    SocialServices::getInstance()->resetAchievementData();
    AccountFlow::withActiveIds(AccountFlow::funnelEvent("Create_Account_Complete", returningPlayer)).send();
    m_resultCallback(Created);
}

void AccountCreateMenu::refuse(const std::string& message) {
    showErrorMessage(message);
    setButtonsEnabled(true);
}

void AccountCreateMenu::backButtonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play("se_cancel");
    m_resultCallback(Closed);
}

void AccountCreateMenu::playAsGuestPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    setButtonsEnabled(false);
    AccountFlow::funnelEvent("Create_Account_Skip").send();
    // The buttons stay disabled while the question is open, and guestLoginConfirmation settles it.
    // Without an earlier guest there is nothing to resume, so no question is asked.
    if (AccountSystem::doesGuestAccountExist()) {
        ZVApp::layerManager()->showPopupNotification(this, Popup::Type::GuestResume,
                                                     guarded(this, &AccountCreateMenu::guestLoginConfirmation));
    } else {
        m_resultCallback(NewGuest);
    }
}

void AccountCreateMenu::guestLoginConfirmation(const int& result) {
    if (result == GuestResumePopup::NewGame) {
        m_resultCallback(NewGuest);
    } else if (result == GuestResumePopup::Continue) {
        m_resultCallback(ContinueGuest);
    } else {
        // Any other result keeps the player on the form, so the buttons disabled by the guest
        // press must work again.
        setButtonsEnabled(true);
    }
}

void AccountCreateMenu::setButtonsEnabled(bool enabled) {
    // Covers Done and the guest button; the close button is not in the group and is left as it is.
    ButtonGroup{m_doneButton, m_guestButton}.setEnabled(enabled);
}

void AccountCreateMenu::openNextField(int id) {
    // The name field is not in the list, as no field comes before it. Id 1 selects the password, 2
    // the confirmation, and another id, such as 3 after the last field, does nothing.
    for (AccountMenuEditField* field : {m_passwordField, m_confirmField}) {
        if (field->getID() == id) {
            field->select();
        }
    }
}
