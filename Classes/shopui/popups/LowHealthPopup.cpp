/*
 * Warns of low health and, on the chip button, restores full health when no refill chip has been
 * spent in the zone session. Every tap ends the popup with the same default result, so the caller
 * learns of a refill from the player data.
 */
#include "shopui/popups/LowHealthPopup.h"

#include "data/PlayerData.h"
#include "map/session/ZoneSessionData.h"
#include "rurered/RUReredManager.h"
#include "shell/popups/PopupFactory.h"

#include <iostream>

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::LowHealth, &LowHealthPopup::createCCB);

} // namespace

bool LowHealthPopup::init() {
    m_type = Popup::Type::Alert;
    return PopupBase::init();
}

bool LowHealthPopup::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    std::cout << "LowHealthPopup member " << memberName << '\n';
    // The base class must still get the call, as its answer is what the loader receives.
    return PopupBase::onAssignCCBMemberVariable(target, memberName, node);
}

void LowHealthPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_cancelButton->enableExitOnBackButton();
    getButtons().finalize();
}

void LowHealthPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    PlayerData* player = ZVApp::playerData();
    ZoneSessionData* session = player->getZoneSessionData();
    // With a chip already spent, the chip button acts like cancel.
    if (sender == m_chipButton && session->refillCoinSpent <= 0) {
        RUReredManager::getInstance()->play("se_recharge_coin_application");
        player->setHealth(player->getMaxHealth());
        session->decreaseRefillCoin(1);
        // Comes after both changes, so that the save holds the health and the chip.
        player->saveDataLocal();
    } else {
        RUReredManager::getInstance()->play("se_menu_collapse");
    }
    doCallback();
}
