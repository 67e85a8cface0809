/*
 * Offers gem packs to a player who is short of gems, with a free video in the last panel when one
 * can be shown. If the store has confirmed its products the panels are filled at once, otherwise a
 * processing alert stays up until the recheck answers. Buying a pack goes through the same alert
 * and a short delay before the store is called.
 */
#include "shopui/popups/InsufficientPopup.h"

#include "data/PlayerData.h"
#include "shell/popups/PopupFactory.h"
#include "shopui/popups/VideoOffer.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::InsufficientGems, &InsufficientPopup::createCCB);

constexpr const char* VIDEO_OFFER = "INSUFFICIENT_FUNDS";

} // namespace

InsufficientPopup* InsufficientPopup::createCCB() {
    return loadPopup<InsufficientPopup, CurrencyItemPanel>("InsufficientPopup.ccbi");
}

bool InsufficientPopup::init() {
    m_type = Popup::Type::InsufficientGems;
    return ShortfallPopup::init();
}

// While an item waits for coins, the gems are wanted for a coin pack.
int InsufficientPopup::getPrice() const {
    return shop()->getIsInsufficientScCase() ? shop()->getIscItemPaymentPrice() : shop()->getItemPaymentPrice();
}

bool InsufficientPopup::canPay(long price, long* shortfall, long* held) const {
    return ZVApp::playerData()->canPurchaseWithHardCurrency(price, shortfall, held);
}

bool InsufficientPopup::setupPopup() {
    showTexts();
    if (shop()->getInAppPurchaseAvailable()) {
        m_available = true;
        setAvailableCurrencyItems();
    } else {
        shop()->doAlertAction(AlertActionType::processingStore);
        // The panels are filled when the answer comes, not here.
        shop()->recheckPurchasableProducts(guarded(this, &InsufficientPopup::recheckPurchasableProductsDone));
    }
    return true;
}

void InsufficientPopup::recheckPurchasableProductsDone(const bool& ok) {
    // Stored before the panels are filled, as they are set up with this value. After a failed
    // recheck they still appear, marked as not available.
    m_available = ok;
    setAvailableCurrencyItems();
    if (ok) {
        shop()->closeAlertProcessingPopup(false);
    } else {
        shop()->replaceAlert(AlertActionType::storeNotAvailable);
    }
}

void InsufficientPopup::setAvailableCurrencyItems() {
    const bool video = VideoOffer::refreshEligibility(VIDEO_OFFER);
    // The video takes one panel from the packs: with 4 panels, 3 are left for gem packs and the
    // last shows the video. Without a video all 4 go to packs.
    fillPanels(shop()->getHcList(), m_panels.size() - (video ? 1 : 0), m_available, PaymentType::hardCurrency);
    if (video) {
        CurrencyItemPanel* panel = m_panels.back();
        panel->setVisible(true);
        panel->setupPanel(VideoOffer::product(), m_available, PaymentType::video);
        panel->showHeap(0, true, true);
        // The product id handed over is not needed, since this panel has one thing to offer.
        panel->setButtonPressedCallback(guarded(this, [this](const std::string&) { callVideoAD(); }));
    }
}

void InsufficientPopup::callVideoAD() {
    VideoOffer::show(this, VIDEO_OFFER);
}

void InsufficientPopup::buySelectedPack() {
    shop()->doAlertAction(AlertActionType::processingStore);
    scheduleOnce(&InsufficientPopup::startPurchaseFlow, PURCHASE_DELAY);
}

void InsufficientPopup::startPurchaseFlow(float) {
    // The selected id is read when the delay is over, not when the purchase was scheduled.
    shop()->startProductPurchaseFlow(m_selectedProductId, ProductType::hardCurrency,
                                     guarded(this, &InsufficientPopup::purchaseDone));
}
