/*
 * Builds the panel that the account forms share and runs its fields, message and buttons. The
 * constructor creates the frame, header, buttons and a hidden message; a derived form then adds
 * its fields, whose callbacks lead Return from one to the next and finally to doneButtonPressed().
 * One label serves both the standing password hint and the failures, with m_showingStandingHint
 * telling which of them it holds. Results leave through report(), which passes them to the owner's
 * callback.
 */
#include "account/screens/AccountMenu.h"

#include "account/AccountManager.h"
#include "account/screens/AccountFlow.h"
#include "account/screens/AccountMenuEditField.h"
#include "engine/render/SpriteFrameCache.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"

using namespace engine;

namespace {

// Below the default z of 0, so the backdrop lies under the frame and header.
constexpr int BACKDROP_Z = -1;
/// Behind a form: lighter than a popup's shade, so that the landing shows around it.
constexpr Color4B BACKDROP{0, 0, 0, 127};
constexpr float HEADER_OVERLAP = 25;
constexpr float TITLE_FONT_SIZE = 40;
constexpr float TITLE_HEIGHT_SHARE = 0.45f;
constexpr float DONE_HEIGHT_SHARE = 0.25f;
constexpr float CLOSE_INSET_SHARE = 0.25f;
constexpr float ERROR_FONT_SIZE = 20;
constexpr float ERROR_WIDTH_SHARE = 0.8f;
constexpr float ERROR_GAP = 8;
constexpr float HINT_MARGINS = 50;
// The palette's quiet, bad and good colours for text on parchment.
constexpr Color3B HINT_COLOR(0x6b, 0x4c, 0x30);
constexpr Color3B ERROR_COLOR(0x8e, 0x1a, 0x22);
constexpr Color3B MET_COLOR(0x2d, 0x74, 0x26);

} // namespace

AccountMenu::AccountMenu(Callback callback, const std::string& title, const std::string& doneTitle)
    : m_callback(std::move(callback)) {
    ZVApp::layerManager()->resynchronizeCallable(this);
    // The sheet has to be loaded before the build steps, which create sprites by frame name.
    // buildPanel() comes first among them because the other two place their parts on m_frame.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(AccountFlow::LANDING_SHEET);
    buildPanel(title);
    buildButtons(doneTitle);
    buildErrorLabel();
}

void AccountMenu::buildPanel(const std::string& title) {
    const Size window = ZVApp::screenSize();
    m_header = Sprite::createWithSpriteFrameName("account_header.png");
    m_frame = Sprite::createWithSpriteFrameName("account_frame_bg.png");
    const Size header = m_header->getContentSize();
    // Centres header and frame as one block, less their overlap. In a window 600 high, a header of
    // 100 and a frame of 400 make a block of 475 with its top at 537.5. The header's centre is
    // then 487.5 and the frame's 262.5, which leaves 62.5 free above and below.
    const float top = (window.height + getFrameSize().height + header.height - HEADER_OVERLAP) / 2;
    m_header->setPosition(window.width / 2, top - header.height / 2);
    m_frame->setPosition(window.width / 2, top - header.height + HEADER_OVERLAP - getFrameSize().height / 2);

    m_backdrop = LayerBlocker::create(BACKDROP, window.width, window.height);
    m_backdrop->setVisible(true);
    m_backdrop->setEnabled(true);
    addChild(m_backdrop, BACKDROP_Z);
    addChild(m_frame);
    addChild(m_header);

    m_titleLabel = createText(title, TITLE_FONT_SIZE, Vec2::ANCHOR_MIDDLE);
    m_titleLabel->setPosition(header.width / 2, header.height * TITLE_HEIGHT_SHARE);
    m_header->addChild(m_titleLabel);
}

void AccountMenu::buildButtons(const std::string& doneTitle) {
    m_doneButton = createButton("account_btn_blank.png", doneTitle);
    m_doneButton->setName("doneButton");
    // The handler is a pointer to a virtual method, so a press reaches the derived form's
    // override.
    m_doneButton->addHandler(this, &AccountMenu::doneButtonPressed);
    m_doneButton->setPosition(getFrameSize().width / 2, getFrameSize().height * DONE_HEIGHT_SHARE);
    m_frame->addChild(m_doneButton);

    m_closeButton = createButton("account_btn_close.png", {});
    m_closeButton->addHandler(this, &AccountMenu::backButtonPressed);
    m_closeButton->enableExitOnBackButton();
    // A child of the form and not of the frame, so it does not follow when the frame moves;
    // placeCloseButton() has to be called again then.
    addChild(m_closeButton);
    placeCloseButton();
}

void AccountMenu::buildErrorLabel() {
    m_errorLabel = Label::createWithTTF("We had a problem logging you in. Please verify your info and try again.",
                                        AccountFlow::FONT, ERROR_FONT_SIZE,
                                        Size(getFrameSize().width * ERROR_WIDTH_SHARE, 0), TextHAlignment::Center);
    m_errorLabel->setLetterColor(ERROR_COLOR);
    // Anchored at the top, so that a message of several lines grows downwards and does not run
    // into the field above it.
    m_errorLabel->setAnchorPoint(Vec2(0.5f, 1));
    m_errorLabel->setPosition(getFrameSize().width / 2, getFrameSize().height / 2);
    m_errorLabel->setVisible(false);
    m_frame->addChild(m_errorLabel);
}

Label* AccountMenu::createText(const std::string& text, float fontSize, const Vec2& anchor) {
    Label* label = Label::createWithTTF(text, AccountFlow::FONT, fontSize);
    label->setLetterColor(Color3B::BLACK);
    label->setAnchorPoint(anchor);
    return label;
}

ZVControlButton* AccountMenu::createButton(const char* frameName, const std::string& title) {
    Scale9Sprite* image = Scale9Sprite::createWithSpriteFrameName(frameName);
    ZVControlButton* button = ZVControlButton::create(image);
    button->setPreferredSize(image->getOriginalSize());
    button->setTTFPropertiesForState(AccountFlow::FONT, BUTTON_FONT_SIZE, title, ControlState::Normal);
    // An anchor below the label's middle lifts the title a little: at 0.4, a title 30 high stands
    // 3 above the button's centre.
    button->setLabelAnchorPoint(TITLE_ANCHOR);
    button->finalize();
    return button;
}

void AccountMenu::placeCloseButton() {
    const Size close = m_closeButton->getContentSize();
    // Puts the button's centre a quarter of its size inside the frame's upper right corner. A
    // button 80 wide is centred 20 inside the edge and so reaches 20 beyond it.
    m_closeButton->setPosition(m_frame->getPosition() +
                               Vec2(getFrameSize().width / 2 - close.width * CLOSE_INSET_SHARE,
                                    getFrameSize().height / 2 - close.height * CLOSE_INSET_SHARE));
}

void AccountMenu::updateBG(const char* spriteFrameName) {
    // Taken before the image changes, because getFrameSize() follows the current sprite. With the
    // centre at 300 and a height of 400 the top is 500; a new height of 500 moves the centre to
    // 250. Children already on the frame keep their coordinates, so a form should swap the image
    // before it places its fields.
    const float top = m_frame->getPositionY() + getFrameSize().height / 2;
    m_frame->setSpriteFrame(spriteFrameName);
    m_frame->setPositionY(top - getFrameSize().height / 2);
    placeCloseButton();
}

AccountMenuEditField* AccountMenu::addField(DisplayField field, float y, const std::string& placeholder) {
    // The cast needs both enums to use the same numbers for the same fields.
    auto* added = AccountMenuEditField::create(static_cast<AccountMenuEditFieldType>(field), placeholder, Size::ZERO);
    added->setPosition(getFrameSize().width / 2, y);
    m_frame->addChild(added);
    added->setReturnCallback([this, field] { fieldReturned(field); });
    switch (field) {
    case DisplayField::UserName:
        m_userNameField = added;
        break;
    case DisplayField::Password:
        m_passwordField = added;
        // Only the password's text decides the hint's colour, so the other fields don't refresh
        // it.
        added->setTextChangedCallback([this] { refreshStandingHint(); });
        // Uses the name field, so fields have to be added in the order name, password,
        // confirmation. Each later one completes the tab links of the field before it.
        m_userNameField->enableTabToolbar(nullptr, added->getEditBox());
        break;
    case DisplayField::ConfirmPassword:
        m_confirmField = added;
        m_passwordField->enableTabToolbar(m_userNameField->getEditBox(), added->getEditBox());
        break;
    }
    return added;
}

// Null stands for a field that this form has not added.
AccountMenuEditField* AccountMenu::getField(DisplayField field) const {
    switch (field) {
    case DisplayField::UserName:
        return m_userNameField;
    case DisplayField::Password:
        return m_passwordField;
    case DisplayField::ConfirmPassword:
        return m_confirmField;
    }
    return nullptr;
}

void AccountMenu::anchorErrorMessageTo(const DisplayField& field) {
    // Without that field the message stays where it was.
    if (const AccountMenuEditField* above = getField(field)) {
        // The position is the message's top edge: below a field at 230 that is 60 high, it is 230
        // - 30 - 8 = 192.
        m_errorLabel->setPosition(above->getPosition() - Vec2(0, above->getContentSize().height / 2 + ERROR_GAP));
    }
}

void AccountMenu::fieldReturned(DisplayField field) {
    AccountMenuEditField* next = nullptr;
    if (field == DisplayField::UserName) {
        // Null in a form that has no such field, and Return then counts as given in the last one.
        // In a form without a confirmation, Return in the password presses the done button.
        next = m_passwordField;
    } else if (field == DisplayField::Password) {
        next = m_confirmField;
    }
    if (next) {
        next->select();
        return;
    }
    // After the key has been handled, because the press may take the form, and the field with it, away.
    runAction(CallFunc::create(guarded(this, [this] {
        // Checked when the action runs, so a button that has been hidden or disabled by then is
        // not pressed.
        if (m_doneButton->isVisible() && m_doneButton->isEnabled()) {
            doneButtonPressed(m_doneButton, ControlEvent::TouchUpInside);
        }
    })));
}

void AccountMenu::showStandingHint() {
    showErrorMessage(PASSWORD_HINT);
    // Set after showErrorMessage(), which clears the flag. The refresh then replaces the error
    // colour that the same call has set.
    m_showingStandingHint = true;
    refreshStandingHint();
}

void AccountMenu::refreshStandingHint() {
    // Once a failure has taken the label, typing in the password field must not recolour it.
    if (!m_showingStandingHint) {
        return;
    }
    // A form without a password field counts as not meeting the rule.
    const bool met = m_passwordField && AccountManager::checkPasswordFormat(m_passwordField->getFieldValue());
    m_errorLabel->setLetterColor(met ? MET_COLOR : HINT_COLOR);
}

void AccountMenu::startEntry(DisplayField hintField) {
    anchorErrorMessageTo(hintField);
    showStandingHint();
    // Wider than the share set when the label was built: on a frame of 600 it grows from 480 to
    // 550.
    m_errorLabel->setWidth(getFrameSize().width - HINT_MARGINS);
    m_selectsFirstField = true;
}

void AccountMenu::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    // The flag is never cleared, so the name field gets the keyboard each time the form enters the
    // scene. A form that calls startEntry() therefore has to have that field.
    if (m_selectsFirstField) {
        m_userNameField->select();
    }
}

void AccountMenu::setDefaultFields() {
    for (AccountMenuEditField* field : {m_userNameField, m_passwordField, m_confirmField}) {
        // A form may have added fewer than three fields.
        if (field) {
            field->setFieldValue("");
        }
    }
}

void AccountMenu::backButtonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play("se_cancel");
    // False tells the owner that the form was closed without a completed action.
    report(false);
}

void AccountMenu::report(bool result) const {
    if (m_callback) {
        m_callback(result);
    }
}

void AccountMenu::showErrorMessage(std::string text) {
    // Marks the label as holding a failure, so that refreshStandingHint() leaves its text in the
    // error colour.
    m_showingStandingHint = false;
    m_errorLabel->setLetterColor(ERROR_COLOR);
    m_errorLabel->setString(text);
    m_errorLabel->setVisible(true);
}
