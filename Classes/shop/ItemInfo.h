#pragma once

#include "shop/ItemType.h"

#include <string>
#include <vector>

struct BundleItemInfo {
    ItemType itemType = ItemType::unknown;
    std::string itemId;
    int amount = 0;
    std::string plist;
};

/// A row of the catalogue that is paid for with coins or gems.
struct ItemInfo {
    std::string name;
    std::string itemID;
    /// The item's data file.
    std::string plist;
    int softCurrencyCost = 0;
    int hardCurrencyCost = 0;
    int softCurrencyCostSale = 0;
    int hardCurrencyCostSale = 0;
    /// The coins of a coin pack; 1 for everything else.
    int amount = 1;
    int softCurrencyZoneUnlock = 0;
    int hardCurrencyZoneUnlock = 0;
    /// For display only: sale costs apply to bundles that are oneTime or firstSale and not yet bought.
    bool sale = false;
    bool newItem = false;
    bool limited = false;
    bool earlyAccess = false;
    bool hasBundleItems = false;
    bool oneTime = false;
    bool firstSale = false;
    std::string flavorText;
    std::string offTextFirst;
    std::string offText;
    std::string valueTextFirst;
    std::string valueText;
    std::vector<BundleItemInfo> bundleItems;
};
