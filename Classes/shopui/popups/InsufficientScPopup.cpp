/*
 * Offers coin packs, paid for with gems, to a player who is short of coins. The price and the
 * check against the player's coins feed the shared shortfall texts, and the selected pack is
 * bought through the shop manager.
 */
#include "shopui/popups/InsufficientScPopup.h"

#include "data/PlayerData.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::InsufficientCoins, &InsufficientScPopup::createCCB);

} // namespace

InsufficientScPopup* InsufficientScPopup::createCCB() {
    return loadPopup<InsufficientScPopup, CurrencyItemPanel>("InsufficientScPopup.ccbi");
}

bool InsufficientScPopup::init() {
    m_type = Popup::Type::InsufficientCoins;
    addSelector("addSCBtnPressed", &InsufficientScPopup::addSCBtnPressed);
    return ShortfallPopup::init();
}

bool InsufficientScPopup::setupPopup() {
    showTexts();
    setAvailableCurrencyItems();
    return true;
}

bool InsufficientScPopup::canPay(long price, long* shortfall, long* held) const {
    return ZVApp::playerData()->canPurchaseWithSoftCurrency(price, shortfall, held);
}

bool InsufficientScPopup::showAmounts() {
    // The packs cost gems, so the gem balance is shown beside the amounts of the base class.
    m_hcAmount->setString(Utils::formatNumber(ZVApp::playerData()->getDisplayedHardCurrency()));
    return ShortfallPopup::showAmounts();
}

void InsufficientScPopup::setAvailableCurrencyItems() {
    // The packs are paid in gems and not through the store, so they count as available without a
    // recheck.
    fillPanels(shop()->getScList(), m_panels.size(), true, PaymentType::softCurrency);
}

void InsufficientScPopup::buySelectedPack() {
    // Starts at once, with no processing alert or delay raised here.
    shop()->startInsufficientSCPurchaseFlow(m_selectedProductId, ItemType::softCurrency, PaymentType::hardCurrency,
                                            guarded(this, &InsufficientScPopup::purchaseDone));
}

void InsufficientScPopup::addSCBtnPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    // A tap can still arrive while the popup is closing.
    if (!isFinished()) {
        showCurrencyPopup(Popup::Type::BuyCoins);
    }
}
