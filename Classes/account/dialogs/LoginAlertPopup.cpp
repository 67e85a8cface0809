/*
 * Fills in the alert's texts once its layout is loaded, then turns a press into a result for the
 * popup's callback. The check icon is the one piece of state: the checkbox flips it, and Continue
 * reads it to choose between the two agreeing results. Cancel ignores it.
 */
#include "account/dialogs/LoginAlertPopup.h"

#include "account/dialogs/OutlinedTitle.h"
#include "rurered/RUReredManager.h"
#include "shell/VersionUtil.h"
#include "shell/popups/PopupFactory.h"

using namespace engine;

namespace {

// Runs during static initialisation, and ties the popup type to the function that builds it.
const PopupRegistration registration(Popup::Type::LoginAlert, &LoginAlertPopup::createCCB);

} // namespace

void LoginAlertPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    getButtons().finalize();
    m_cancelButton->enableExitOnBackButton();
    m_header->setString(ZVApp::stringForKey("account_alert_header"));

    const float width = m_body1->getParent()->getContentSize().width;
    // Width and text come before the position, because the wrapped height is needed there. With
    // body 1 at y 200 and heights of 60 and 40, body 2 goes to 200 - (60 + 20) = 120.
    m_body1->setWidth(width);
    m_body2->setWidth(width);
    m_body1->setString(ZVApp::stringForKey("account_alert_body_1"));
    m_body2->setString(ZVApp::stringForKey("account_alert_body_2"));
    m_body2->setPosition(m_body1->getPosition() -
                         Vec2(0, m_body1->getContentSize().height + m_body2->getContentSize().height / 2));

    m_cancelButton->setTitleForState(ZVApp::stringForKey("btn_cancel"));
    m_continueButton->setTitleForState(ZVApp::stringForKey("btn_continue"));
    account::outlineTitle(m_cancelButton);
    account::outlineTitle(m_continueButton);
    m_checkboxButton->addTouchValidationNode(m_checkboxText);
    m_checkboxText->setString(ZVApp::stringForKey("account_alert_do_not_show_again"));
    m_checkIcon->setVisible(false);
}

void LoginAlertPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_checkboxButton) {
        m_checkIcon->setVisible(!m_checkIcon->isVisible());
    } else if (sender == m_cancelButton) {
        RUReredManager::getInstance()->play("se_menu_collapse");
        doCallback(Cancel);
    } else if (sender == m_continueButton) {
        RUReredManager::getInstance()->play("se_menu_collapse");
        const bool always = m_checkIcon->isVisible();
        // The choice is stored on Continue alone, so ticking the box and then cancelling leaves
        // the setting as it was.
        if (always) {
            VersionUtil::setNoLoginAlert(true);
        }
        doCallback(always ? ContinueAlways : Continue);
    }
}
