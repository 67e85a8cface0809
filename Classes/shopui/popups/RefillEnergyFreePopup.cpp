/*
 * Hands out a refill without any payment, on top of the countdown popup. A press passes
 * beginPress, marks the free refill as used in the player data, and then goes through
 * purchaseFlowDone to the inherited grantRefill. No shop call is involved.
 */
#include "shopui/popups/RefillEnergyFreePopup.h"

#include "data/PlayerData.h"
#include "shell/popups/PopupFactory.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::RefillEnergyFree, &RefillEnergyFreePopup::createCCB);

} // namespace

bool RefillEnergyFreePopup::init() {
    m_type = Popup::Type::RefillEnergyFree;
    return EnergyCountdownPopup::init();
}

void RefillEnergyFreePopup::onNodeLoaded(Node* node, NodeLoader* loader) {
    EnergyCountdownPopup::onNodeLoaded(node, loader);
    m_freeRefillLabel->setString(ZVApp::stringForKey("free_refill_description"));
    m_freeRefillLabel->setAlignment(TextHAlignment::Center);
    m_energyFreeLabel->setString(ZVApp::stringForKey("button_free"));
    // With an energy count of 0 the close button is hidden, which leaves the refill button as the
    // way on; with 1 or more the player may decline.
    m_closeButton->setVisible(ZVApp::playerData()->getEnergyCount() != 0);
}

void RefillEnergyFreePopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (!beginPress(sender)) {
        return;
    }
    if (sender == m_refillButton) {
        // The flag is set before the refill is granted, so whatever the grant sets off already
        // sees it as used.
        ZVApp::playerData()->setFreeRefillEnergyUsed(true);
        purchaseFlowDone(true);
        playSound("se_decide");
        energyEvent("Energy_FreeRefill_Success").send();
        setEnabled(true);
    } else if (sender == m_closeButton) {
        playSound("se_menu_collapse");
        finish(DONE);
    } else {
        rejectUnknownSender();
    }
}
