/*
 * Registers a popup under its type during static initialisation and, once its button is pressed,
 * reports back through the popup's callback.
 */
#include "social/screens/FBLoginPopup.h"

#include "rurered/RUReredManager.h"
#include "shell/popups/PopupFactory.h"

namespace {

const PopupRegistration registration(Popup::Type::FBLogin, &FBLoginPopup::createCCB);

} // namespace

void FBLoginPopup::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    m_closeButton->enableExitOnBackButton();
    m_closeButton->finalize();
}

void FBLoginPopup::buttonPressed(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    // Disabled first so that a second press cannot run the callback again.
    m_closeButton->setEnabled(false);
    doCallback();
    RUReredManager::getInstance()->play("se_menu_collapse");
}
