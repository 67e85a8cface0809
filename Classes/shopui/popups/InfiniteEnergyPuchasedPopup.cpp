/*
 * Confirms the purchase of infinite energy and closes on its one button. Loading the layout fills
 * the texts and also sends the success event, so the event goes out once for each time the popup
 * is loaded.
 */
#include "shopui/popups/InfiniteEnergyPuchasedPopup.h"

#include "shell/popups/PopupFactory.h"

using namespace engine;

namespace {

// Registers the popup during static initialisation. The alert type is ignored, as there is one
// layout for this kind.
const AlertRegistration registration(AlertKind::InfiniteEnergy,
                                     [](Popup::AlertType) { return InfiniteEnergyPuchasedPopup::createCCB(); });

} // namespace

InfiniteEnergyPuchasedPopup* InfiniteEnergyPuchasedPopup::createCCB() {
    return loadScene<InfiniteEnergyPuchasedPopup>("InfiniteEnergyPuchasedPopup.ccbi");
}

bool InfiniteEnergyPuchasedPopup::init() {
    m_type = Popup::Type::InfiniteEnergyPurchased;
    return PopupBase::init();
}

void InfiniteEnergyPuchasedPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    setupScene(m_okBtn, ZVApp::stringForKey("infinite_energy_purchased_header"),
               ZVApp::stringForKey("infinite_energy_purchased_sub_header"));
    m_btnLabel->setString(ZVApp::stringForKey("btn_okay"));
    energyEvent("Infinite_PurchaseSuccess").send();
}

void InfiniteEnergyPuchasedPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (!beginPress(sender)) {
        return;
    }
    if (sender == m_okBtn) {
        playSound("se_menu_collapse");
        end();
    } else {
        // Enables the buttons again, which beginPress has just disabled.
        rejectUnknownSender();
    }
}
