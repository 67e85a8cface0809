#include "social/screens/FBInvitePopup.h"

#include "shell/popups/PopupFactory.h"
#include "social/ZVSocial.h"

namespace {

const PopupRegistration registration(Popup::Type::FBInvite, &FBInvitePopup::createCCB);

constexpr float SHOWN_SECONDS = 0.5f;

} // namespace

void FBInvitePopup::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    ZVSocial::getInstance()->sendInvite(ZVSocial::Network::Facebook, "Join me in the adventure!");
    scheduleOnce(&FBInvitePopup::timeUp, SHOWN_SECONDS);
}
