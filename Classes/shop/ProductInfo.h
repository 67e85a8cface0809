#pragma once

#include "shop/ItemType.h"

#include <string>
#include <vector>

struct ProductBonusItemInfo {
    ItemType type = ItemType::unknown;
    int amount = 0;
    std::string itemId;
};

/// A row of the catalogue that is bought in the store, or a coin pack, whose price is in gems.
struct ProductInfo {
    std::string productId;
    bool purchasable = true;
    std::string name;
    std::string imagePath;
    /// The store's own currency, price text and price replace these once it has answered.
    std::string currency = "en_US@currency=USD";
    std::string priceText;
    float price = 0;
    float priceSale = 0;
    int amount = 0;
    int amountSale = 0;
    bool sale = false;
    bool bestDeal = false;
    bool mostPopular = false;
    bool newItem = false;
    bool limited = false;
    std::string bannerText;
    std::string upsellText;
    std::string flavorText;
    std::vector<ProductBonusItemInfo> bonusItems;
};
