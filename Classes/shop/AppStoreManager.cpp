/*
 * Passes shop requests to the Android activity and brings its answers back to the ShopManager.
 * Each request registers a native function for the answer and then calls a Java method, so control
 * returns through one of the callbacks here. Before a purchase of infinite energy there is an
 * extra step: the inventory is searched, and an item already owned is granted instead of bought.
 */
#include "shop/AppStoreManager.h"

#include "data/PlayerData.h"
#include "shell/AndroidUtil.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shop/ShopManager.h"

#include <algorithm>

// Must point to a live ShopManager before any answer arrives, since shop() dereferences it
// directly.
ShopManager* AppStoreManager::s_shopManager = nullptr;

namespace {

// The store's answer for the product about to be bought, kept while the inventory is looked at.
AppStoreProductData g_pendingAnswer;

ShopManager& shop() {
    return *AppStoreManager::s_shopManager;
}

// The native function is registered before the call, so that it is in place however soon the
// activity answers.
template <class... Arguments>
void askStore(std::string_view method, std::string_view native, java::Function answer, const Arguments&... arguments) {
    java::registerNative(AndroidUtil::getAppMainActivityName(), native, std::move(answer));
    AndroidUtil::callActivity(method, arguments...);
}

std::string infiniteEnergyStoreId() {
    return AndroidUtil::getAppPackageName() + ".infenergy.android";
}

bool grantInfiniteEnergyIfOwned(const java::Strings& ownedIds) {
    // The comparison is exact, so an id differing only in case does not count as owned.
    const bool owned = std::ranges::count(ownedIds, infiniteEnergyStoreId()) > 0;
    if (owned)
        ZVApp::playerData()->infiniteEnergyPurchased();
    return owned;
}

void requestProductsDataCallback(const java::Strings& ids, const java::Strings& priceTexts, const java::Strings& prices,
                                 const java::Strings& currencies) {
    std::vector<AppStoreProductData> answers;
    // Stops at the shortest of the four arrays: with sizes 3, 3, 2 and 3 only two products are
    // passed on. The texts and prices also change places here, as the product record takes the
    // price first.
    for (std::size_t i = 0; i < std::min({ids.size(), priceTexts.size(), prices.size(), currencies.size()}); ++i)
        answers.push_back({ids[i], prices[i], priceTexts[i], currencies[i]});
    shop().checkPurchasableProductsCallback(answers);
}

void checkRestorableItem(const java::Strings& ownedIds) {
    if (grantInfiniteEnergyIfOwned(ownedIds))
        shop().infiniteEnergyRestoredAndroid();
    else
        shop().checkTargetProductPurchasableCallback(g_pendingAnswer);
}

void requestProductDataBeforePurchaseCallback(const std::string& productId, const std::string& priceText,
                                              const std::string& price, const std::string& currency) {
    // Stored because the inventory answer brings only owned ids; checkRestorableItem() needs this
    // record if the purchase is to go ahead.
    g_pendingAnswer = {productId, price, priceText, currency};
    if (productId == infiniteEnergyStoreId())
        askStore("getItemInInventory", "getRestorableItem", checkRestorableItem);
    else
        shop().checkTargetProductPurchasableCallback(g_pendingAnswer);
}

void transactionDoneCallback(bool, const std::string& productId, const std::string&, const std::string&,
                             const std::string&) {
    const ProductInfo* product = shop().getProductInfo();
    // An empty id is what marks a cancelled purchase; the flag in the first argument is ignored.
    if (productId.empty()) {
        shop().replaceAlert(AlertActionType::purchaseCancelled);
    } else if (product && product->name == ShopManager::INFINITE_ENERGY) {
        // Infinite energy has an alert of its own, so the processing popup is closed first rather
        // than replaced. The null check on `product` sends an unknown product to the general
        // alert.
        shop().closeAlertProcessingPopup(false);
        shop().doAlertAction(AlertActionType::infiniteEnergyPurchased);
    } else {
        shop().replaceAlert(AlertActionType::purchaseCompleted);
    }
    shop().updateWithResult(!productId.empty(), productId);
}

void setRestorableItem(const java::Strings& ownedIds) {
    const bool found = grantInfiniteEnergyIfOwned(ownedIds);
    // Saved before the shop is told, and also when nothing was found.
    ZVApp::playerData()->saveDataLocal();
    shop().restoreAllProductsDone(found);
}

} // namespace

void AppStoreManager::checkPurchasableProducts(std::vector<std::string> productIds) {
    // Ids are lower-cased on the way out, here in the by-value copy, so the caller's list is
    // untouched.
    std::ranges::transform(productIds, productIds.begin(), Utils::toLowerCase);
    askStore("checkProducts", "requestProductsData", requestProductsDataCallback, productIds);
}

void AppStoreManager::checkProductBeforePurchase(std::string productId) {
    askStore("checkProductsBeforePurchase", "requestProductDataBeforePurchase",
             requestProductDataBeforePurchaseCallback, Utils::toLowerCase(productId));
}

void AppStoreManager::startTransaction(std::string productId, float, std::string, std::string payload) {
    // Only the id and the payload go to the activity; the two unnamed parameters are not used.
    askStore("requestBilling", "transactionDone", transactionDoneCallback, Utils::toLowerCase(productId), payload);
}

void AppStoreManager::startRestoreProcess() {
    // Uses the same Java method and native name as the check before a purchase, but with another
    // handler. The handler registered for the request decides whether the answer restores or
    // continues a purchase.
    askStore("getItemInInventory", "getRestorableItem", setRestorableItem);
}
