/*
 * Carries the steps that selling popups share, from a button press to the store's answer. A
 * handler starts with beginPress, which disables the buttons, and the flow later enables them
 * again or calls finish. Store calls need confirmed products: when there are none, a recheck runs
 * behind a processing alert and its answer goes to a virtual method, so a derived popup decides
 * what comes next.
 */
#include "shopui/popups/PurchasePopup.h"

#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"

#include <iostream>

using namespace engine;

void PurchasePopup::playSound(const char* label) {
    RUReredManager::getInstance()->play(label);
}

AnalyticsEvent PurchasePopup::energyEvent(const std::string& name) {
    return AnalyticsEvent(name).levelZone().value(1).funnel("Energy").withZoneAndBattle();
}

std::string PurchasePopup::infiniteEnergyPrice() {
    return shop()->getProductPriceByName(ShopManager::INFINITE_ENERGY, ProductType::special);
}

void PurchasePopup::finish(int result) {
    // Set before the callback, so that code run by it already finds the popup finished.
    m_finished = true;
    doCallback(result);
}

bool PurchasePopup::beginPress(const Ref* sender) {
    if (!sender || m_finished) {
        return false;
    }
    // Keeps a second tap from starting another purchase while the first is handled.
    setEnabled(false);
    return true;
}

void PurchasePopup::rejectUnknownSender() {
    setEnabled(true);
    std::cerr << __FILE_NAME__ << ':' << __LINE__ << ": Failed to match sender with button map.\n";
}

void PurchasePopup::showCurrencyPopup(Popup::Type type) {
    ZVApp::layerManager()->showPopupNotification(this, type, guarded(this, &PurchasePopup::currencyPopupClosed));
}

void PurchasePopup::addGems() {
    // The method is virtual, so a derived popup's override gets the answer.
    addGems(guarded(this, &PurchasePopup::recheckPurchasableProductsDone));
}

void PurchasePopup::addGems(const ShopManager::Callback& onRecheck) {
    if (m_finished) {
        return;
    }
    if (shop()->getInAppPurchaseAvailable()) {
        showCurrencyPopup(Popup::Type::BuyGems);
    } else {
        shop()->doAlertAction(AlertActionType::processingStore);
        shop()->recheckPurchasableProducts(onRecheck);
    }
}

void PurchasePopup::recheckPurchasableProductsDone(const bool& ok) {
    if (ok) {
        // The processing alert goes before the gem packs open.
        shop()->closeAlertProcessingPopup(false);
        showCurrencyPopup(Popup::Type::BuyGems);
    } else {
        shop()->replaceAlert(AlertActionType::storeNotAvailable);
        // The player stays in this popup after a failure and needs its buttons back.
        setEnabled(true);
    }
}

void PurchasePopup::buyInfiniteEnergy() {
    energyEvent("Infinite_PurchaseAttempt").send();
    setEnabled(true);
    shop()->doAlertAction(AlertActionType::processingStore);
    if (shop()->getInAppPurchaseAvailable()) {
        scheduleInfiniteEnergyPurchase();
    } else {
        // The base answer leads to the gem packs, so a popup that sells infinite energy must
        // override it to go on with the purchase.
        shop()->recheckPurchasableProducts(guarded(this, &PurchasePopup::recheckPurchasableProductsDone));
    }
}

void PurchasePopup::scheduleInfiniteEnergyPurchase() {
    scheduleOnce(&PurchasePopup::delayInfEnergyPurchaseStart, PURCHASE_DELAY);
}

void PurchasePopup::delayInfEnergyPurchaseStart(float) {
    purcahseInfEnergyItem();
}

void PurchasePopup::purcahseInfEnergyItem() {
    // The id is looked up after the delay, just before the store is called.
    const std::string id = shop()->getProductIDByName(ShopManager::INFINITE_ENERGY, ProductType::special);
    shop()->startProductPurchaseFlow(id, ProductType::special, guarded(this, &PurchasePopup::purchaseInfEnergyDone));
}
