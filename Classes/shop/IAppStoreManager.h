#pragma once

#include <string>
#include <vector>

class ShopManager;

/// What the store says of one product.
struct AppStoreProductData {
    /// "notAvailable" for a product that the store does not offer.
    std::string productId;
    std::string price;
    std::string priceText;
    std::string currency;
};

/// The platform's store. Each request is answered later, once, to the shop.
class IAppStoreManager {
public:
    virtual ~IAppStoreManager() = default;
    virtual void setShopManagerReference(ShopManager* shop) = 0;
    virtual void checkPurchasableProducts(std::vector<std::string> productIds) = 0;
    virtual void checkProductBeforePurchase(std::string productId) = 0;
    virtual void startTransaction(std::string productId, float price, std::string currency, std::string payload) = 0;
    virtual void startRestoreProcess() = 0;
};
