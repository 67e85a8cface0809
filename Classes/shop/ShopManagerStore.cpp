/*
 * Runs real-money purchases and restores, from checking the catalogue against the store to
 * crediting the player. A purchase is a chain: pick the product, test the connection, ask the
 * store about it, start the transaction, then credit what the store reports back. The store
 * replies through callbacks, so m_product, m_purchaseCallback and m_transactionSucceeded carry the
 * purchase from one step to the next. m_alertOpen ties in the popups: a successful purchase
 * finishes at once when no alert is open, otherwise when the alert closes.
 */
#include "shop/ShopManager.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "liveops/PlayHavenManager.h"
#include "rurered/RUReredManager.h"
#include "server/ServerAPI.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"

#include <iostream>
#include <utility>

namespace {

/// The lists that the store sells.
constexpr std::array STORE_LISTS = {ProductType::hardCurrency, ProductType::special, ProductType::valuePack};

const std::map<AlertActionType, Popup::AlertType> ALERTS = {
    {AlertActionType::processingStore, Popup::AlertType::Processing},
    {AlertActionType::purchaseCompleted, Popup::AlertType::PurchaseCompleted},
    {AlertActionType::purchaseFailed, Popup::AlertType::PurchaseFailed},
    {AlertActionType::storeNotAvailable, Popup::AlertType::StoreNotAvailable},
    {AlertActionType::infiniteEnergyPurchased, Popup::AlertType::InfiniteEnergyPurchased},
    {AlertActionType::purchaseCancelled, Popup::AlertType::PurchaseCancelled},
    {AlertActionType::purchaseFailedStore, Popup::AlertType::PurchaseFailedStore},
    {AlertActionType::purchaseFailedOther, Popup::AlertType::PurchaseFailedOther},
    {AlertActionType::purchaseNotAllowed, Popup::AlertType::PurchaseNotAllowed},
    {AlertActionType::productNotAvailable, Popup::AlertType::ProductNotAvailable},
    {AlertActionType::noConnection, Popup::AlertType::NoConnection},
    {AlertActionType::restoreSucceeded, Popup::AlertType::RestoreSucceeded},
    {AlertActionType::restoreFailed, Popup::AlertType::RestoreFailed},
    {AlertActionType::restoreUnavailable, Popup::AlertType::RestoreUnavailable},
    {AlertActionType::restoreSucceededAndroid, Popup::AlertType::RestoreSucceededAndroid}};

PlayerData& player() {
    return *ZVApp::playerData();
}

// The by-value parameter is a separate copy, so the callable stays alive while it runs even if it
// replaces the member it came from. An empty callback is skipped, since calling an empty
// std::function throws.
void answer(ShopManager::Callback callback, bool result) {
    if (callback)
        callback(result);
}

// Empties the stored callback before calling it. A second answer then does nothing, and a callback
// that stores a new one, say by starting another purchase, does not have it wiped afterwards.
void answerOnce(ShopManager::Callback& callback, bool result) {
    answer(std::exchange(callback, nullptr), result);
}

/// A placement's content can be shown, and bought from, while its popup still waits behind another.
bool isForPlacement(const ShopManager::Callback& callback) {
    // target() gives null unless the callback holds a plain void(int) function pointer, so a
    // lambda or bound method does not count as a placement even if it calls purchaseDone.
    const auto* const function = callback.target<void (*)(int)>();
    return function && *function == &PlayHavenManager::purchaseDone;
}

void setInputEnabled(bool enabled) {
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(enabled);
}

} // namespace

void ShopManager::checkPurchasableProducts() {
    if (m_inAppPurchaseAvailable)
        return;
    std::vector<std::string> ids;
    for (const ProductType type : STORE_LISTS) {
        for (const ProductInfo& product : products(type))
            ids.push_back(product.productId);
    }
    // This request covers the catalogue, not a purchase, so losing the network during it must not
    // raise an alert. noNetworkDetectedBySK tests this flag.
    m_awaitingStoreCheck = false;
    m_store->checkPurchasableProducts(ids);
}

void ShopManager::recheckPurchasableProducts(const Callback& callback) {
    m_recheckCallback = callback;
    checkPurchasableProducts();
}

void ShopManager::checkPurchasableProductsCallback(const std::vector<AppStoreProductData>& answers) {
    for (const ProductType type : STORE_LISTS) {
        for (ProductInfo& product : m_products[type]) {
            // A row without a matching offer keeps the values it had, and when several offers
            // match one row the last one wins. One match in any list makes purchasing available.
            for (const AppStoreProductData& offer : answers) {
                if (!isSameProductID(product.productId, offer.productId))
                    continue;
                product.purchasable = true;
                product.price = static_cast<float>(std::strtod(offer.price.c_str(), nullptr));
                product.priceText = offer.priceText;
                product.currency = offer.currency;
                m_inAppPurchaseAvailable = true;
            }
        }
    }
    answerOnce(m_recheckCallback, m_inAppPurchaseAvailable);
}

// Only the catalogue side is lowered, so the store's id has to arrive in lower case: "Gems_A" in
// the catalogue matches "gems_a" from the store.
bool ShopManager::isSameProductID(const std::string& catalogueId, const std::string& storeId) {
    return Utils::toLowerCase(catalogueId) == storeId;
}

void ShopManager::startProductPurchaseFlow(const std::string& productId, const ProductType& type,
                                           const Callback& callback) {
    LayerManager* screens = ZVApp::layerManager();
    if (screens->isPopupCurrentlyShown(Popup::Type::BuyGems))
        m_purchaseOrigin = PurchaseOrigin::GemPackPopup;
    else if (screens->isPopupCurrentlyShown(Popup::Type::InsufficientGems))
        m_purchaseOrigin = PurchaseOrigin::NotEnoughGemsPopup;
    else
        m_purchaseOrigin = PurchaseOrigin::Other;
    m_purchaseCallback = callback;
    m_productType = type;
    m_productPaymentType = PaymentType::realMoney;

    const auto list = m_products.find(type);
    if (list == m_products.end()) {
        std::cerr << "ERROR >> No Product List Info for a selected product type. " << std::endl;
        replaceAlert(AlertActionType::productNotAvailable);
        return;
    }
    // Cleared so that a failed search cannot leave the product of an earlier purchase selected.
    // The loop has no break, so among rows with the same id the last one is taken.
    m_product = nullptr;
    for (ProductInfo& product : list->second) {
        if (product.productId == productId)
            m_product = &product;
    }
    if (!m_product) {
        std::cerr << "ERROR >> No Product Info for a selected item. " << std::endl;
        replaceAlert(AlertActionType::productNotAvailable);
        return;
    }
    trackProductPurchaseAttempt();
    checkInternetConnection();
}

void ShopManager::checkInternetConnection() {
    if (ServerAPI::ServerInfo().healthCheck())
        checkTargetProductPurchasable();
    else
        replaceAlert(AlertActionType::noConnection);
}

void ShopManager::checkTargetProductPurchasable() {
    // Raised before the request, so a reply or a network failure that comes back during the call
    // already finds it set.
    m_awaitingStoreCheck = true;
    m_store->checkProductBeforePurchase(m_product->productId);
}

void ShopManager::checkTargetProductPurchasableCallback(const AppStoreProductData& offer) {
    m_awaitingStoreCheck = false;
    if (!m_product || offer.productId == "notAvailable")
        replaceAlert(AlertActionType::productNotAvailable);
    else
        startTransaction();
}

void ShopManager::startTransaction() {
    // Input stays off while the store handles the payment, which keeps the player from starting a
    // second one. updateWithResult turns it on again before anything else.
    setInputEnabled(false);
    m_store->startTransaction(m_product->productId, m_product->price, m_product->currency, "");
}

void ShopManager::updateWithResult(bool success, const std::string& productId) {
    setInputEnabled(true);
    // The store's id decides what is credited, not the player's last pick, because the two can
    // differ. An id found in no list credits nothing and shows the failure alert.
    if (success && !selectPurchasedProduct(productId)) {
        m_transactionSucceeded = false;
        replaceAlert(AlertActionType::purchaseFailed);
        return;
    }
    m_transactionSucceeded = success;
    if (success)
        creditProduct(productId);
    player().setDidIAP(true);
    player().saveDataRemoteAsync();
    // If an alert is still up, a successful purchase waits: alertClosed finds
    // m_transactionSucceeded set and finishes it then.
    if (!m_alertOpen)
        finishTransaction();
}

bool ShopManager::selectPurchasedProduct(const std::string& storeId) {
    for (auto& [type, list] : m_products) {
        // Searching from the end picks the same duplicate as startProductPurchaseFlow: with rows
        // A, B, A and the id of A, both choose the third row.
        const auto row = std::find_if(list.rbegin(), list.rend(), [&storeId](const ProductInfo& product) {
            return isSameProductID(product.productId, storeId);
        });
        if (row != list.rend()) {
            // This points at the catalogue row itself, not at a copy, so the row must stay in
            // place until the purchase is over.
            m_product = &*row;
            m_productType = type;
            return true;
        }
    }
    return false;
}

void ShopManager::creditProduct(const std::string& storeId) {
    RUReredManager::getInstance()->play("se_points");
    // Read before anything is added, because the purchase events take the balance from both sides
    // of the credit.
    const int gemsBefore = player().getActualHardCurrency();
    switch (m_productType) {
    case ProductType::hardCurrency: {
        const int gemsAfter = player().addHardCurrency(m_product->amount);
        player().saveDataLocal();
        trackHcPurchase(gemsBefore, gemsAfter, storeId);
        break;
    }
    case ProductType::softCurrency:
        player().addSoftCurrency(m_product->amount);
        player().saveDataLocal();
        break;
    case ProductType::special:
        player().infiniteEnergyPurchased();
        trackSpecialPurchase(storeId);
        break;
    case ProductType::valuePack: {
        const int gemsAfter = player().addHardCurrency(m_product->amount);
        // The bonuses go in before the local save, so one save covers the gems and the items
        // together.
        addBonusItemsForValuePack(m_product->bonusItems);
        player().saveDataLocal();
        trackValuePackPurchase(gemsBefore, gemsAfter, storeId);
        break;
    }
    }
}

// Weapons and shields are granted by id and their amount is ignored; coins use the amount and
// ignore the id. Other item types are skipped silently.
void ShopManager::addBonusItemsForValuePack(const std::vector<ProductBonusItemInfo>& bonusItems) {
    for (const ProductBonusItemInfo& bonus : bonusItems) {
        if (bonus.type == ItemType::weapon || bonus.type == ItemType::shield)
            player().getItemInventory()->addOwnedItem(bonus.itemId, false);
        else if (bonus.type == ItemType::softCurrency)
            player().addSoftCurrency(bonus.amount);
    }
}

void ShopManager::finishTransaction() {
    ZVApp::layerManager()->showSecureGuestAccountPopup({});
    answerOnce(m_purchaseCallback, true);
    // Cleared so that closing a later alert does not finish the same purchase again.
    m_transactionSucceeded = false;
}

// Uses its own close handler instead of alertClosed, so the energy is granted when the alert
// closes, not when it appears. m_alertOpen is set last because closeAlertProcessingPopup clears
// it.
void ShopManager::infiniteEnergyRestoredAndroid() {
    closeAlertProcessingPopup(true);
    ZVApp::layerManager()->showAlertNotification(this, Popup::AlertType::RestoreSucceededAndroid,
                                                 [this](int result) { alertRestoreSucceededAndroid(result != 0); });
    m_alertOpen = true;
}

void ShopManager::alertRestoreSucceededAndroid(const bool&) {
    m_alertOpen = false;
    player().infiniteEnergyPurchased();
    trackSpecialPurchase(m_product->productId);
    player().saveDataRemoteAsync();
    finishTransaction();
}

void ShopManager::noNetworkDetectedBySK() {
    // Only a check made for a purchase shows the alert. During a catalogue check the flag is down,
    // and a waiting caller just gets false.
    if (m_awaitingStoreCheck) {
        replaceAlert(AlertActionType::noConnection);
        m_awaitingStoreCheck = false;
    }
    answerOnce(m_recheckCallback, false);
}

// The callback may be answered more than once: true when infinite energy is restored, then false
// from restoreAllProductsDone. That is why neither of them uses answerOnce.
void ShopManager::startRestoreProcess(const Callback& callback) {
    m_restoreCallback = callback;
    m_restoredCount = 0;
    m_store->startRestoreProcess();
}

void ShopManager::restoreAllProductsDone(bool found) {
    replaceAlert(found ? AlertActionType::restoreSucceeded : AlertActionType::restoreFailed);
    // The alert has told the outcome, so the caller has nothing to show.
    answer(m_restoreCallback, false);
}

void ShopManager::restoreProductDone(const std::string& productId) {
    ++m_restoredCount;
    std::cout << "productId == " << productId << '\n';
    if (productId == getProductIDByName(INFINITE_ENERGY, ProductType::special)) {
        player().infiniteEnergyPurchased();
        answer(m_restoreCallback, true);
    }
}

void ShopManager::doAlertAction(AlertActionType action) {
    const auto alert = ALERTS.find(action);
    if (alert == ALERTS.end())
        return;
    if (action == AlertActionType::purchaseFailed && m_product)
        PlayHavenManager().reportPurchase(m_product->productId, 1, PHPurchaseResolutionFailure, "");

    ZVApp::layerManager()->showAlertNotification(this, alert->second, [this](int result) { alertClosed(result != 0); });
    m_alertOpen = true;

    if (action == AlertActionType::processingStore) {
        ZVApp::layerManager()->showLoading(false, true, true);
    } else if (action == AlertActionType::purchaseCancelled && m_product) {
        PlayHavenManager().reportPurchase(m_product->productId, 1, PHPurchaseResolutionCancel, "");
        trackProductPurchaseCancelled();
    }
}

void ShopManager::closeAlertProcessingPopup(bool keepBlocked) {
    ZVApp::layerManager()->closeAlertProcessingPopup(keepBlocked);
    ZVApp::layerManager()->hideLoading();
    m_alertOpen = false;
}

// The old alert has to go first: closing clears m_alertOpen and hides the loading layer, which
// would undo what doAlertAction sets up for the new one.
void ShopManager::replaceAlert(AlertActionType action) {
    closeAlertProcessingPopup(true);
    doAlertAction(action);
}

// The button pressed makes no difference. A credited purchase is finished here; without success,
// only a purchase tied to PlayHaven content gets its answer now.
void ShopManager::alertClosed(const bool&) {
    m_alertOpen = false;
    if (m_transactionSucceeded)
        finishTransaction();
    else if (ZVApp::layerManager()->isPopupCurrentlyShown(Popup::Type::PlayHaven) || isForPlacement(m_purchaseCallback))
        answerOnce(m_purchaseCallback, true);
}
