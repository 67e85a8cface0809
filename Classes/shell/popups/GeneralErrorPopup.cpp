#include "shell/popups/GeneralErrorPopup.h"

#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::GeneralError, &GeneralErrorPopup::createCCB);

constexpr float HEADER_WIDTH = 300;
constexpr float BODY_WIDTH = 330;

} // namespace

void GeneralErrorPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_button->enableExitOnBackButton();
    m_button->finalize();
}

void GeneralErrorPopup::initializeAttributes(const Value& attribute) {
    if (attribute.isString()) {
        setText(attribute.asString());
    }
}

void GeneralErrorPopup::setText(const std::string& text) {
    std::string title;
    std::string message;
    Utils::stripComponents(text, '|', {&title, &message});

    m_headerLabel->setString(title);
    m_headerLabel->setAlignment(TextHAlignment::Center);
    m_headerLabel->setWidth(HEADER_WIDTH);
    m_bodyLabel->setString(message);
    m_bodyLabel->setAlignment(TextHAlignment::Left);
    m_bodyLabel->setWidth(BODY_WIDTH);
}

void GeneralErrorPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_button) {
        m_button->setEnabled(false);
        doCallback();
    }
}
