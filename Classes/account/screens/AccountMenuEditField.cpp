#include "account/screens/AccountMenuEditField.h"

#include "account/screens/AccountFlow.h"

using namespace engine;

namespace {

constexpr int FONT_SIZE = 30;
constexpr int MAX_NAME_LENGTH = 40;
constexpr int MAX_PASSWORD_LENGTH = 16;

} // namespace

AccountMenuEditField* AccountMenuEditField::create(AccountMenuEditFieldType type, const std::string& placeholder,
                                                   const Size& size) {
    auto* field = autoreleased<AccountMenuEditField>(size);
    return field->init(type, placeholder) ? field : nullptr;
}

AccountMenuEditField* AccountMenuEditField::create(AccountMenuEditFieldType type, const Size& size) {
    return create(type, {}, size);
}

AccountMenuEditField::AccountMenuEditField(const Size& size) : m_size(size == Size::ZERO ? DEFAULT_SIZE : size) {}

bool AccountMenuEditField::init(AccountMenuEditFieldType type, const std::string& placeholder) {
    createAndAddImage("account_text.png");
    createAndAddEditBox();
    configureInput(m_editBox, type);
    if (type == AccountMenuEditFieldType::UserName) {
        createAndAddLabel(placeholder.empty() ? "Username" : placeholder.c_str());
    } else {
        createAndAddLabel(type == AccountMenuEditFieldType::Password ? "Password" : "Confirm Password");
    }
    setContentSize(m_size);
    return true;
}

void AccountMenuEditField::configureInput(ZVEditBox* box, AccountMenuEditFieldType type) {
    const bool isName = type == AccountMenuEditFieldType::UserName;
    box->setReturnType(EditBox::ReturnType::Done);
    box->setInputFlag(isName ? EditBox::InputFlag::Sensitive : EditBox::InputFlag::Password);
    box->setInputMode(isName ? EditBox::InputMode::UserName : EditBox::InputMode::SingleLine);
    box->setMaxLength(isName ? MAX_NAME_LENGTH : MAX_PASSWORD_LENGTH);
}

void AccountMenuEditField::createAndAddImage(const char* frameName) {
    m_background = Scale9Sprite::createWithSpriteFrameName(frameName);
    m_background->setContentSize(m_size);
    m_background->setPositionY(m_verticalOffset);
    addChild(m_background);
}

void AccountMenuEditField::createAndAddEditBox() {
    m_editBox = ZVEditBox::create(m_size);
    m_editBox->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_editBox->setPosition(0, m_verticalOffset);
    m_editBox->setFont(AccountFlow::FONT, FONT_SIZE);
    m_editBox->keyboardClosedCallback = guarded(this, &AccountMenuEditField::textKeyboardClosed);
    m_editBox->setDelegate(this);
    addChild(m_editBox);
}

void AccountMenuEditField::createAndAddLabel(const char* placeholder) {
    m_editBox->setPlaceHolder(placeholder);
    m_editBox->setPlaceholderFont(AccountFlow::FONT, FONT_SIZE);
    m_editBox->setPlaceholderFontColor(Color3B::GRAY);
}

void AccountMenuEditField::editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {
    if (m_textChanged) {
        m_textChanged();
    }
}

void AccountMenuEditField::editBoxReturn(EditBox* /*box*/) {
    if (m_return) {
        m_return();
    }
}

void AccountMenuEditField::textKeyboardClosed() {
    if (m_keyboardClosed) {
        m_keyboardClosed(m_id);
    }
}
