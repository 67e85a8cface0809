#pragma once

#include "engine/io/Value.h"
#include "shell/popups/PopupCallable.h"
#include "shop/AlertActionType.h"
#include "shop/IAppStoreManager.h"
#include "shop/ItemInfo.h"
#include "shop/ProductInfo.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

class ShieldData;
class WeaponData;

/// The shop's catalogue and its purchases: items for coins and gems, products through the store. Engine thread only.
class ShopManager : public PopupCallable {
public:
    using Callback = std::function<void(const bool&)>;

    /// The page that the shop screen opens on.
    enum class DisplayMode { Menu = 0, Weapon = 1, Shield = 2, Bag = 3, Special = 4 };
    enum class ShopMode { Normal = 0, Swap = 1 };

    struct LookupData {
        ItemType type;
        int index;
    };
    /// The weapons, shields and bags that one zone unlocks.
    struct UnlockData {
        void addItem(const LookupData& item);
        std::vector<LookupData> items;
    };

    /// The catalogue name of the one special product.
    static constexpr const char* INFINITE_ENERGY = "infiniteEnergy";

    ShopManager();
    void init();

    // The catalogue.
    void prepareItemLists();
    void setProductsToList(std::vector<ProductInfo>* list, const ProductType& type);
    void setItemsToList(std::vector<ItemInfo>* list, const ItemType& type);
    void updateItemList(const ItemType& type, const engine::ValueVector& rows);
    static ItemType convertToItemType(const std::string& word);

    std::string getProductBundleIdentifierPrefix() const { return m_productIdPrefix; }
    std::string getProductPlatformSuffix() const { return "android"; }
    std::vector<ProductInfo> getHcList() const { return products(ProductType::hardCurrency); }
    std::vector<ProductInfo> getScList() const { return products(ProductType::softCurrency); }
    std::vector<ProductInfo> getSpecialList() const { return products(ProductType::special); }
    std::vector<ProductInfo> getValuePackList() const { return products(ProductType::valuePack); }
    std::vector<ItemInfo> getWeaponList() const { return items(ItemType::weapon); }
    std::vector<ItemInfo> getShieldList() const { return items(ItemType::shield); }
    std::vector<ItemInfo> getBagList() const { return items(ItemType::bag); }
    std::vector<ItemInfo> getMagicList() const { return items(ItemType::magic); }
    std::vector<ItemInfo> getRefillChipList() const { return items(ItemType::refillChip); }
    std::vector<ItemInfo> getRefillEnergyList() const { return items(ItemType::refillEnergy); }
    std::vector<ItemInfo> getGateKeyList() const { return items(ItemType::gateKey); }
    std::vector<ItemInfo> getBundleList() const { return items(ItemType::bundle); }
    std::vector<ItemInfo> getFloorEntryList() const { return items(ItemType::floorEntry); }
    ItemInfo getReviveItem() const { return {}; }
    int getReviveGemCost() const { return m_reviveGemCost; }

    /// Null for an unknown id and for refills.
    ItemInfo* getResourceById(const std::string& id);
    bool getResourceById(const std::string& id, ItemInfo*& row, ItemType& type);
    std::string getResourcePathById(const std::string& id);
    std::string getItemIdByResoucePath(const std::string& path, const ItemType& type) const;
    /// Never null: an unknown id gives a record that is not loaded.
    std::unique_ptr<WeaponData> getWeaponDataFromID(const std::string& id) const;
    std::unique_ptr<ShieldData> getShieldDataFromID(const std::string& id) const;
    void addNewlyUnlockedItem(const std::string& id);
    std::vector<std::string> getUnlocksForZone(int zone, bool soft, bool hard, bool reserved, bool weaponsAndShields,
                                               bool bags) const;
    std::vector<std::string> getSoftCurrencyUnlocksForZone(int zone, bool weapons, bool shields, bool bags) const;
    std::vector<std::string> getHardCurrencyUnlocksForZone(int zone, bool weapons, bool shields, bool bags) const;
    ProductType getProductTypeById(const std::string& productId) const;
    std::string getProductPriceById(const std::string& productId) const;
    std::string getProductIDByName(const std::string& name, const ProductType& type) const;
    std::string getProductPriceByName(const std::string& name, const ProductType& type) const;

    // How the shop screen is to open.
    bool getPopRemoval() const { return m_popRemoval; }
    void setPopRemoval(bool pop) { m_popRemoval = pop; }
    DisplayMode getDisplayMode() const { return m_displayMode; }
    void setDisplayMode(DisplayMode mode) { m_displayMode = mode; }
    ShopMode getShopMode() const { return m_shopMode; }
    void setShopMode(ShopMode mode) { m_shopMode = mode; }
    bool getShopOpenedFromZoneUnlock() const { return m_shopOpenedFromZoneUnlock; }
    void setShopOpenedFromZoneUnlock(bool opened) { m_shopOpenedFromZoneUnlock = opened; }
    /// Called when a not-enough popup closes over the shop screen.
    void setShopScreenCallback(Callback callback) { m_shopScreenCallback = std::move(callback); }

    /// Buys with coins or gems; the callback gets true once the item is granted. A player who is short gets a
    /// not-enough popup instead, and then true only means that they topped up: tell the two apart with
    /// isTopUpAnswer(). An unknown item or a payment that does not fit it is never answered.
    void startItemPurchaseFlow(const std::string& id, const ItemType& type, const PaymentType& payment,
                               const Callback& callback, int amount = 1);
    /// Buys a tower floor entry at the given price.
    void startDynamicPriceItemPurchaseFlow(const std::string& id, const ItemType& type, const PaymentType& payment,
                                           const Callback& callback, int price, int unused = 0);
    void updateFloorEntryList(const std::string& id, const ItemType& type, const PaymentType& payment, int price);
    void checkCurrency();
    void showInsufficientPopup();
    void sendPurchaseRequest() { purchaseTransactionDone(true); }
    void purchaseTransactionDone(bool ok);
    void updatePurchasedItem();
    void popupClosedCallback(const int& result);

    ItemInfo* getItemInfo() const { return m_purchase.item; }
    ItemType getItemType() const { return m_purchase.type; }
    PaymentType getItemPaymentType() const { return m_purchase.payment; }
    int getItemPaymentPrice() const { return m_purchase.price; }
    int getItemAmount() const { return m_purchase.amount; }
    bool getIsInsufficientHcCase() const { return m_purchase.shortOfGems; }
    bool getIsInsufficientScCase() const { return m_purchase.shortOfCoins; }
    bool isTopUpAnswer() const { return m_purchase.shortOfGems || m_purchase.shortOfCoins; }

    /// Buys a coin pack for gems from inside the not-enough-coins popup, beside the purchase that waits on it.
    void startInsufficientSCPurchaseFlow(const std::string& productId, const ItemType& type, const PaymentType& payment,
                                         const Callback& callback, int amount = 1);
    void checkCurrencyISC();
    void purchaseTransactionDoneISC(bool ok);
    void updatePurchasedItemISC();
    void popupClosedCallbackISC(const int& result);

    ItemInfo* getIscItemInfo() const { return m_iscPurchase.item; }
    ItemType getIscItemType() const { return m_iscPurchase.type; }
    PaymentType getIscItemPaymentType() const { return m_iscPurchase.payment; }
    int getIscItemPaymentPrice() const { return m_iscPurchase.price; }
    int getIscItemAmount() const { return m_iscPurchase.amount; }

    /// These take the price at once if the player has it, and save nothing.
    bool purchaseRevive();
    bool purchaseHardCurrencySpell(const std::string& spellId, int gems);
    bool purchaseSoftCurrencySpell(const std::string& spellId, int coins);

    // The store. Callers show the processing alert first; while getInAppPurchaseAvailable() is false they recheck.
    bool getInAppPurchaseAvailable() const { return m_inAppPurchaseAvailable; }
    void checkPurchasableProducts();
    /// Not answered when products are already confirmed.
    void recheckPurchasableProducts(const Callback& callback = {});
    void checkPurchasableProductsCallback(const std::vector<AppStoreProductData>& answers);
    static bool isSameProductID(const std::string& catalogueId, const std::string& storeId);

    /// The callback gets true when a credited purchase's alert has closed. A failure calls it only under the
    /// monetisation popup.
    void startProductPurchaseFlow(const std::string& productId, const ProductType& type, const Callback& callback);
    void checkInternetConnection();
    void checkTargetProductPurchasable();
    void checkTargetProductPurchasableCallback(const AppStoreProductData& answer);
    void startTransaction();
    void updateWithResult(bool success, const std::string& productId);
    void finishTransaction();
    void infiniteEnergyRestoredAndroid();
    void alertRestoreSucceededAndroid(const bool&);
    void noNetworkDetectedBySK();

    void startRestoreProcess(const Callback& callback);
    void restoreAllProductsDone(bool found);
    void restoreProductDone(const std::string& productId);

    void doAlertAction(AlertActionType action);
    /// Pass true when another alert follows, so that no touch gets through in between.
    void closeAlertProcessingPopup(bool keepBlocked);
    /// Closes the processing alert and shows this one in its place.
    void replaceAlert(AlertActionType action);
    void alertClosed(const bool&);

    ProductInfo* getProductInfo() const { return m_product; }
    ProductType getProductType() const { return m_productType; }
    PaymentType getProductPaymentType() const { return m_productPaymentType; }
    int getProductPaymentPrice() const { return 0; }

private:
    /// A purchase with coins or gems.
    struct ItemPurchase {
        ItemInfo* item = nullptr;
        /// What item points to while a coin pack is bought.
        std::unique_ptr<ItemInfo> coinPackRow;
        ItemType type = ItemType::weapon;
        PaymentType payment = PaymentType::softCurrency;
        int price = 0;
        int amount = 0;
        bool salePriceApplies = false;
        bool shortOfGems = false;
        bool shortOfCoins = false;
        Callback callback;
    };
    /// The popup that was on top when a store purchase began.
    enum class PurchaseOrigin { Other, GemPackPopup, NotEnoughGemsPopup };

    const std::vector<ProductInfo>& products(ProductType type) const;
    const std::vector<ItemInfo>& items(ItemType type) const;
    static engine::ValueMap loadCatalogue();
    engine::ValueVector catalogueRows(ProductType type) const;
    std::string storeIdFor(const std::string& productID) const;
    std::vector<std::string> unlocksForZone(int ItemInfo::*unlockZone, int zone, bool weapons, bool shields,
                                            bool bags) const;

    void selectItem(const std::string& id);
    void selectCoinPack(ItemPurchase& purchase, const std::string& productId) const;
    void grantBundle(const ItemInfo& bundle);
    void answerTopUp(Callback callback, int result);
    void resumeWaitingPurchase();
    bool payGems(const std::string& name, const std::string& kind, int gems);

    bool selectPurchasedProduct(const std::string& storeId);
    void creditProduct(const std::string& storeId);
    void addBonusItemsForValuePack(const std::vector<ProductBonusItemInfo>& bonusItems);

    void trackProductPurchaseAttempt();
    void trackProductPurchaseCancelled();
    void trackHcPurchase(long before, long after, const std::string& productId);
    void trackValuePackPurchase(long before, long after, const std::string& productId);
    void trackSpecialPurchase(const std::string&);
    void trackItemPurchaseAttempt();
    void trackItemPurchaseHc(long before, long after);
    void trackItemPurchaseSc();
    void trackGemSpending(const std::string& name, const std::string& kind, int gems, long before, long after);
    void trackCoinSpending(const std::string& name, const std::string& kind, int coins);
    void trackFirstPurchase(long gemsBefore);
    int trackPackRevenue(ProductType type, const std::string& name);
    void trackPackCredited(long before, long after, const std::string& productId);
    void trackGemPurchaseFunnel(const std::string& name);
    float listPrice(ProductType type) const;
    void kontagentPurchaseMadeEvent();
    void kontagentGemsLeftEvent(int gems);

    std::string m_productIdPrefix;
    std::map<ProductType, std::vector<ProductInfo>> m_products;
    std::map<ItemType, std::vector<ItemInfo>> m_items;
    std::map<std::string, LookupData> m_itemLookup;
    std::map<int, UnlockData> m_zoneUnlocks;
    int m_reviveGemCost = 0;

    bool m_popRemoval = false;
    DisplayMode m_displayMode = DisplayMode::Menu;
    ShopMode m_shopMode = ShopMode::Normal;
    bool m_shopOpenedFromZoneUnlock = false;
    Callback m_shopScreenCallback;

    ItemPurchase m_purchase;
    /// The purchase that is short of coins, set aside while a coin pack is bought in the currency popup.
    std::optional<ItemPurchase> m_waitingPurchase;
    ItemPurchase m_iscPurchase;

    IAppStoreManager* m_store = nullptr;
    bool m_inAppPurchaseAvailable = false;
    ProductInfo* m_product = nullptr;
    ProductType m_productType = ProductType::hardCurrency;
    PaymentType m_productPaymentType = PaymentType::softCurrency;
    PurchaseOrigin m_purchaseOrigin = PurchaseOrigin::Other;
    Callback m_recheckCallback;
    Callback m_purchaseCallback;
    Callback m_restoreCallback;
    bool m_alertOpen = false;
    bool m_transactionSucceeded = false;
    bool m_awaitingStoreCheck = false;
    int m_restoredCount = 0;
};
