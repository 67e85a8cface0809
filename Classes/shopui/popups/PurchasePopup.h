#pragma once

#include "liveops/AnalyticsEvent.h"
#include "shell/popups/PopupBase.h"
#include "shop/ShopManager.h"

/// What the popups that sell something share: the way to the gem packs, the check of the store, the purchase of
/// infinite energy, and an ending after which no tap can buy again.
class PurchasePopup : public PopupBase {
public:
    virtual void setEnabled(bool enabled) { getButtons().setEnabled(enabled); }

    /// Goes on to the gem packs, or says that the store is not available.
    virtual void recheckPurchasableProductsDone(const bool& ok);
    virtual void currencyPopupClosed(const int& /*result*/) {}

    void delayInfEnergyPurchaseStart(float);
    void purcahseInfEnergyItem();
    virtual void purchaseInfEnergyDone(const bool& /*ok*/) {}

protected:
    /// Lets the processing alert appear before the store is called.
    static constexpr float PURCHASE_DELAY = 0.5f;

    static ShopManager* shop() { return ZVApp::getShopManager(); }
    static void playSound(const char* label);
    static AnalyticsEvent energyEvent(const std::string& name);
    static std::string infiniteEnergyPrice();

    /// Reports the result. A popup still gets taps on its way out, so handlers ask isFinished() first.
    void finish(int result);
    bool isFinished() const { return m_finished; }
    /// Whether a button's handler should act; if so, the buttons are now disabled.
    bool beginPress(const engine::Ref* sender);
    void rejectUnknownSender();

    void showCurrencyPopup(Popup::Type type);
    /// Opens the gem packs, or first asks a store that has confirmed no product.
    void addGems();
    void addGems(const ShopManager::Callback& onRecheck);
    void buyInfiniteEnergy();
    void scheduleInfiniteEnergyPurchase();

private:
    bool m_finished = false;
};
