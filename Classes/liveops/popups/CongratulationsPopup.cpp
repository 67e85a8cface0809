/*
 * Shows a fixed message to the player and closes on its one button. Loading the scene binds the
 * labels and the button, onNodeLoaded then fills in the texts, and a press ends the popup through
 * doCallback.
 */
#include "liveops/popups/CongratulationsPopup.h"

#include "rurered/RUReredManager.h"
#include "shell/popups/PopupFactory.h"

#include <iostream>

using namespace engine;

namespace {
const PopupRegistration registration(Popup::Type::Congratulations, &CongratulationsPopup::createCCB);
}

bool CongratulationsPopup::init() {
    m_type = Popup::Type::Alert;
    return PopupBase::init();
}

bool CongratulationsPopup::onAssignCCBMemberVariable(Ref* target, const std::string& name, Node* node) {
    std::cout << name << '\n';
    return PopupBase::onAssignCCBMemberVariable(target, name, node);
}

void CongratulationsPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_body1->setString("You've made it this far, but it's\nnot over yet.");
    m_body2->setString("New zones, new weapons, new\nabilities and multiplayer...");
    m_notifications->setString("Turn on notifications to get a message\nwhen the new update is available!");
    // The texts carry their own line breaks, and centring applies to each of those lines.
    for (Label* label : {m_body1.get(), m_body2.get(), m_notifications.get()})
        label->setAlignment(TextHAlignment::Center);
    m_closeButton->enableExitOnBackButton();
    m_closeButton->finalize();
}

void CongratulationsPopup::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    // Disabled before the callback, so that a second press can't run doCallback again.
    m_closeButton->setEnabled(false);
    doCallback();
    RUReredManager::getInstance()->play("se_menu_collapse");
}
