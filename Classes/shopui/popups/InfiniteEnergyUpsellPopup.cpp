/*
 * Offers infinite energy and carries a tap on the buy button through to the store. The base class
 * raises the processing alert and either schedules the purchase or asks the store to confirm its
 * products first, and that answer comes back to the override here. The purchase result ends the
 * popup, whether it succeeded or not.
 */
#include "shopui/popups/InfiniteEnergyUpsellPopup.h"

#include "data/PlayerData.h"
#include "liveops/TriggeredPopupManager.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "shell/LayerManager.h"
#include "shell/popups/PopupFactory.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::InfiniteEnergyUpsell, &InfiniteEnergyUpsellPopup::createCCB);

} // namespace

InfiniteEnergyUpsellPopup* InfiniteEnergyUpsellPopup::createCCB() {
    return loadScene<InfiniteEnergyUpsellPopup>("InfiniteEnergyUpsellPopup.ccbi");
}

bool InfiniteEnergyUpsellPopup::init() {
    m_type = Popup::Type::InfiniteEnergyUpsell;
    return PopupBase::init();
}

void InfiniteEnergyUpsellPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    const bool onSale = ZVApp::getTriggeredPopupManager()->getIsInfiniteEnergyOnSale();
    setupScene(m_closeButton, ZVApp::stringForKey("infinite_energy_upsell_header"),
               onSale ? ZVApp::stringForKey("infinite_energy_upsell_sub_header_sale")
                      : ZVApp::stringForKey("infinite_energy_upsell_sub_header"));
    // For a player who already has infinite energy no price is looked up, since setupPopup ends
    // the popup.
    if (!ZVApp::playerData()->getInfiniteEnergyAvailable()) {
        m_btnLabel->setString(infiniteEnergyPrice());
    }
}

bool InfiniteEnergyUpsellPopup::setupPopup() {
    // A result is heard only once the setup is over.
    if (ZVApp::playerData()->getInfiniteEnergyAvailable()) {
        runAction(CallFunc::create(this, &InfiniteEnergyUpsellPopup::end));
    }
    return InfiniteEnergyPopup::setupPopup();
}

void InfiniteEnergyUpsellPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (!beginPress(sender)) {
        return;
    }
    if (sender == m_button) {
        playSound("se_menu_collapse");
        buyInfiniteEnergy();
    } else if (sender == m_closeButton) {
        end();
    } else {
        rejectUnknownSender();
    }
}

void InfiniteEnergyUpsellPopup::recheckPurchasableProductsDone(const bool& ok) {
    if (ok) {
        // The inherited version would open the gem packs, but here a confirmed store means that
        // the waiting purchase can go on.
        scheduleInfiniteEnergyPurchase();
    } else {
        // The inherited failure path swaps the processing alert for the one that says the store is
        // not available.
        PurchasePopup::recheckPurchasableProductsDone(false);
        end();
    }
}

void InfiniteEnergyUpsellPopup::purchaseInfEnergyDone(const bool& ok) {
    const HUDLayer* hud = ZVApp::layerManager()->getHUD();
    // There may be no HUD or no map UI, and then there is no icon to refresh. The popup ends all
    // the same.
    if (ok && hud && hud->getMapUI()) {
        hud->getMapUI()->updateEnergyIcon();
    }
    end();
}
