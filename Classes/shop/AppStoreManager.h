#pragma once

#include "shop/IAppStoreManager.h"

/// The store behind the host's activity. Before each request it registers the native that takes the answer.
class AppStoreManager : public IAppStoreManager {
public:
    void setShopManagerReference(ShopManager* shop) override { s_shopManager = shop; }
    void checkPurchasableProducts(std::vector<std::string> productIds) override;
    void checkProductBeforePurchase(std::string productId) override;
    void startTransaction(std::string productId, float price, std::string currency, std::string payload) override;
    void startRestoreProcess() override;

    static ShopManager* s_shopManager;
};
