#include "social/screens/FBInvitePopup.h"

#include "shell/popups/PopupFactory.h"
#include "social/ZVSocial.h"

namespace {

const PopupRegistration registration(Popup::Type::FBInvite, &FBInvitePopup::createCCB);

constexpr float SHOWN_SECONDS = 0.5f;

} // namespace

void FBInvitePopup::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    ZVSocial::getInstance()->sendInvite(ZVSocial::Network::Facebook, "Join me in the adventure!");
}

bool FBInvitePopup::setupPopup() {
    // Counted each time it comes on screen: another popup that takes its place for a while takes its timer away too.
    scheduleOnce(&FBInvitePopup::timeUp, SHOWN_SECONDS);
    return PopupBase::setupPopup();
}
