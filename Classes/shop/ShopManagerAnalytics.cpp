/*
 * Turns shop purchases into analytics events, revenue reports and currency records. Purchases made
 * through the store are read from m_product, and purchases paid with gems or coins from
 * m_purchase, so these must still describe the purchase in hand when a method here runs. Two flags
 * in the player's profile, one for gems bought and one for an item bought with gems, decide what
 * counts as a first purchase; they have to be read before they are set, which fixes the order of
 * calls. The purchase source held by the Kontagent manager picks the funnel that a gem purchase is
 * credited to.
 */
#include "shop/ShopManager.h"

#include "data/PlayerData.h"
#include "liveops/AdXManager.h"
#include "liveops/AnalyticsEvent.h"
#include "liveops/PlayHavenManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Streamed.h"
#include "shop/CurrencyTransactionData.h"
#include "social/GateKeys.h"

#include <iostream>
#include <utility>

namespace {

// Takes the place of a product name that cannot be cut from the store id, so that the purchase is
// still reported.
constexpr const char* BAD_NAME = "badProductName";

PlayerData& player() {
    return *ZVApp::playerData();
}

// What led the player to buy gems. The gate case is set by reportGateShortOfGems just before the
// not-enough popup opens.
KontagentPurchaseSource purchaseSource() {
    return ZVApp::getKontagentManager()->getPurchaseSource();
}

/// The part of a store id from the marker up to the position; empty when it has no marker.
std::string partOf(const std::string& storeId, const char* marker, std::size_t end) {
    const std::size_t start = storeId.find(marker);
    // An end of npos, or one that lies before the marker, gives a huge unsigned length, which
    // substr cuts down to the rest of the string.
    return start == std::string::npos ? std::string() : storeId.substr(start, end - start);
}

// Keeps the marker and drops the last dotted part: in "a.b.hcbundle2.android" the marker starts at
// 4 and the last dot is at 13, which leaves the nine characters "hcbundle2".
std::string gemId(const std::string& storeId) {
    return partOf(storeId, "hcbundle", storeId.rfind('.'));
}

// Hands the fallback back after logging, so that a caller can use it as one branch of a
// conditional expression.
std::string complain(const char* line, const char* fallback) {
    std::cout << line << '\n';
    return fallback;
}

std::string gemPackName(const std::string& storeId) {
    const std::string id = gemId(storeId);
    return id.empty() ? BAD_NAME : "Gem_Bundle_" + id;
}

// Cuts from "VGP" to the last dot, so "a.b.VGP3.android" gives "VGP3".
std::string valuePackName(const std::string& storeId) {
    const std::string name = partOf(storeId, "VGP", storeId.rfind('.'));
    return name.empty() ? complain("Bad product name", BAD_NAME) : name;
}

// Keeps what follows the last dot of the part: "a.infEnergy.pack1.android" gives "Special_pack1".
// With no dot in the part, rfind gives npos, adding 1 wraps it to 0, and the whole part is kept.
std::string specialName(const std::string& storeId) {
    const std::string part = partOf(storeId, "infEnergy", storeId.find(".android"));
    return part.empty() ? complain("Bad product name", BAD_NAME) : "Special_" + part.substr(part.rfind('.') + 1);
}

// Reports the price as it stands and gives it back in whole cents. The added 0.5 rounds to the
// nearest cent: a float 4.99 is slightly less than that, so times 100 it would be cut to 498
// rather than 499.
int reportToAdAttribution(float price) {
    ZVApp::getAdXManager()->revenueEvent(price);
    return static_cast<int>(price * 100.0 + 0.5);
}

// The event is built just for its parameters and is not sent itself; revenueEvent carries them
// with the cents.
void reportRevenue(int cents, const std::string& name) {
    ZVApp::getKontagentManager()->revenueEvent(cents, AnalyticsEvent(name).with("product", name).params().data);
}

void reportLocation(const std::string& name, int cents, const std::string& location) {
    AnalyticsEvent(name).value(cents).subtypes("InApp_GEM_Purchase_Location", "GEMPurchaseLocation", location).send();
}

/// Whether these are the first gems that the player has bought; the profile remembers that they have.
bool noteGemPurchase() {
    // Read before the flag is set, or no purchase could count as the first. trackFirstPurchase
    // reads the same flag, so it has to run before this method.
    const bool first = !player().getPurchasedGems();
    player().setPurchasedGems(true);
    return first;
}

void reportFirstGemPurchase(const std::string& name, int cents) {
    AnalyticsEvent(name).value(cents).subtypes("First_Time_Purchase", "FTP_GEM_Bundle").send();
}

// Returned unsent, so the caller must finish it with send().
AnalyticsEvent economyEvent(const std::string& name, int value, const char* shop, const char* key,
                            const std::string& id) {
    return AnalyticsEvent(name).value(value).funnel("Economy", shop).with(key, id);
}

// Reads the gate from the profile, so it must be built while the current gate is still set;
// updatePurchasedItem clears it when a gate key is granted.
AnalyticsEvent gateEvent(const char* name, int value) {
    const std::string gate = player().getCurrentGate();
    return AnalyticsEvent(name)
        .level(GateKeys::getIdForGateKey(gate))
        .value(value)
        .funnel("Social_Gate")
        .with("Gate_ID", gate);
}

} // namespace

// Looks the bought product up in the catalogue again and gives its listed price, or 0 when no row
// matches. Coin packs keep their bare id in the product list, so this lookup suits the types that
// go through the store.
float ShopManager::listPrice(ProductType type) const {
    for (const engine::Value& row : catalogueRows(type)) {
        // Catalogue rows hold the bare id while m_product holds the full store id, so the row's id
        // is expanded before the two are compared.
        if (storeIdFor(row.asValueMap().getString("productID")) == m_product->productId)
            return row.asValueMap().getFloat("price");
    }
    return 0;
}

// Reports the full store id, where the cancel event below reports the part cut out by gemId.
void ShopManager::trackProductPurchaseAttempt() {
    economyEvent("Shop_IAP_PurchaseAttempt", m_product->amount, "GEMS_Shop", "GEM_ID", m_product->productId).send();
}

void ShopManager::trackProductPurchaseCancelled() {
    // A purchase from elsewhere has no event name to be counted under.
    if (m_purchaseOrigin == PurchaseOrigin::Other)
        return;
    AnalyticsEvent event(m_purchaseOrigin == PurchaseOrigin::GemPackPopup ? "Shop_IAP_Cancel" : "Popup_IAP_Cancel");
    event.value(1).funnel("Economy", "GEMS_Shop");
    // Infinite energy is no gem pack and its id has no gem part to cut out, so its event goes
    // without a GEM_ID.
    if (m_product->name != INFINITE_ENERGY) {
        const std::string id = gemId(m_product->productId);
        event.with("GEM_ID", id.empty() ? complain("Bad product id", "badProductId") : id);
    }
    // Buffered, where the attempt above is sent.
    event.buffer();
}

// The steps shared by gem packs and value packs. The cents it returns come from the catalogue
// price and are used again by the callers, so that the events of one purchase agree on its value.
int ShopManager::trackPackRevenue(ProductType type, const std::string& name) {
    const int cents = reportToAdAttribution(listPrice(type));
    AnalyticsEvent(name)
        .value(cents)
        .subtypes("InAppPurchase", "GEM_Purchase")
        .withZoneAndBattle()
        .withMaxZone()
        .send();
    reportRevenue(cents, name);
    return cents;
}

// Records the gems gained with the balances on both sides of the purchase, plus the real price and
// currency, then reports one unit bought to PlayHaven.
void ShopManager::trackPackCredited(long before, long after, const std::string& productId) {
    ZVApp::currencyTransactionData()->record({.virtualCurrencyType = VirtualCurrencyType::gems,
                                              .transactionType = CurrencyTransactionType::purchased,
                                              .amount = m_product->amount,
                                              .prevBalance = static_cast<int>(before),
                                              .newBalance = static_cast<int>(after),
                                              .source = "GEM_ID_" + productId,
                                              .realCurrencyType = m_product->currency,
                                              .pricePaid = streamed(m_product->price)});
    PlayHavenManager().reportPurchase(m_product->productId, 1, PHPurchaseResolutionBuy, "");
}

// Expects the gems to be credited already, with the balances from before and after passed in. The
// name is cut from m_product, while productId goes unchanged into the economy event and the
// currency record.
void ShopManager::trackHcPurchase(long before, long after, const std::string& productId) {
    const std::string name = gemPackName(m_product->productId);
    const int cents = trackPackRevenue(ProductType::hardCurrency, name);

    std::string location;
    // For any other origin the location stays empty: no economy event is sent, and the first-gem
    // event further down is left out.
    if (m_purchaseOrigin != PurchaseOrigin::Other) {
        const bool fromShop = m_purchaseOrigin == PurchaseOrigin::GemPackPopup;
        location = fromShop ? "Shop" : "Popup";
        economyEvent(fromShop ? "Shop_IAP_Purchase" : "Popup_IAP_Purchase", m_product->amount, "GEMS_Shop", "GEM_ID",
                     productId)
            .send();
    }
    reportLocation(name, cents, location);
    // Must come before noteGemPurchase, which sets a flag that makes this call return at once.
    trackFirstPurchase(before);
    // noteGemPurchase stands first in the condition so that the flag is set even when there is no
    // location to report.
    if (noteGemPurchase() && !location.empty())
        reportFirstGemPurchase(location + "_" + name, cents);
    trackPackCredited(before, after, productId);
    trackGemPurchaseFunnel(name);
}

void ShopManager::trackValuePackPurchase(long before, long after, const std::string& productId) {
    const std::string name = valuePackName(m_product->productId);
    const int cents = trackPackRevenue(ProductType::valuePack, name);

    // The value here is the cents paid, where a gem pack reports its amount of gems.
    economyEvent("VGP_IAP_Purchase", cents, "GEMS_Shop", "GEM_ID", productId).send();
    reportLocation(name, cents, "VGP");
    trackFirstPurchase(before);
    if (noteGemPurchase())
        reportFirstGemPurchase("VGP_" + name, cents);
    trackPackCredited(before, after, productId);

    const KontagentPurchaseSource source = purchaseSource();
    // Value packs enter the funnel from these two sources alone; a gem pack passes its source on
    // whatever it is.
    if (source == PurchaseSourceBattleLost || source == PurchaseSourceGateNotEnoughGems)
        trackGemPurchaseFunnel(name);
    if (source == PurchaseSourceGateNotEnoughGems)
        std::printf("\n\nGATE FUNNEL GATE_PURCHASE_GEMS, GATEID %s\n\n", player().getCurrentGate().c_str());
}

// Credits the gems to whatever sent the player to buy them. With no source set, nothing is sent.
void ShopManager::trackGemPurchaseFunnel(const std::string& name) {
    const auto inZone = [&name](const char* event, int value, const char* funnel) {
        AnalyticsEvent(event)
            .levelZone()
            .value(value)
            .funnel(funnel)
            .withZoneAndBattle()
            .with("Purchase_GEMS_ID", name)
            .send();
    };
    switch (purchaseSource()) {
    case PurchaseSourceBattleLost:
        inZone("Purchase_GEMS", 1, "Revive_In_Zone");
        break;
    case PurchaseSourceGateNotEnoughGems:
        gateEvent("Gate_Purchase_GEMS", 1).with("Purchase_GEMS_ID", name).send();
        break;
    case PurchaseSourceEnergy:
        // The energy funnel carries the number of gems bought, where the revive and gate funnels
        // just count 1.
        inZone("Energy_Purchase_GEMS", m_product->amount, "Energy");
        break;
    case PurchaseSourcePayToBattle:
        AnalyticsEvent("Insufficent_Gems_Successful")
            .level(m_product->amount)
            .value(1)
            .funnel("Environmental_Tower")
            .withTowerAndFloor()
            .send();
        break;
    case PurchaseSourceNone:
        break;
    }
}

// A special product goes through revenue and PlayHaven reporting but touches neither the
// first-purchase flags nor the gem records.
void ShopManager::trackSpecialPurchase(const std::string&) {
    const int cents = reportToAdAttribution(listPrice(ProductType::special));
    const std::string name = specialName(m_product->productId);
    AnalyticsEvent(name).value(cents).subtypes("InAppPurchase", "Special_Purchase").send();
    reportRevenue(cents, name);
    PlayHavenManager().reportPurchase(m_product->productId, 1, PHPurchaseResolutionBuy, "");
}

// Called by selectItem once a coin pack is found and before the balance is checked, so attempts
// that end at the not-enough popup count too. m_purchase.item must be set.
void ShopManager::trackItemPurchaseAttempt() {
    const ItemInfo& pack = *m_purchase.item;
    economyEvent("SC_IAP_PurchaseAttempt", pack.hardCurrencyCost, "SC_Shop", "COIN_ID", pack.itemID).send();
}

// Runs after the gems are spent, with the balances from both sides of the spending; kind becomes
// the last subtype of the event.
void ShopManager::trackGemSpending(const std::string& name, const std::string& kind, int gems, long before,
                                   long after) {
    AnalyticsEvent(name)
        .value(gems)
        .subtypes("InAppPurchase", "HC_Purchase", kind)
        .withZoneAndBattle()
        .withMaxZone()
        .send();
    // Has to precede the setting of the flag below, or the player's first spending would no longer
    // look like a first purchase.
    trackFirstPurchase(before);
    if (!player().getPurchasedHCItem()) {
        player().setPurchasedHCItem(true);
        AnalyticsEvent(name).value(gems).subtypes("First_Time_Purchase", "FTP_HC_Item").send();
    }
    ZVApp::currencyTransactionData()->record({.virtualCurrencyType = VirtualCurrencyType::gems,
                                              .transactionType = CurrencyTransactionType::consumed,
                                              .amount = gems,
                                              .prevBalance = static_cast<int>(before),
                                              .newBalance = static_cast<int>(after),
                                              .source = name});
}

void ShopManager::trackCoinSpending(const std::string& name, const std::string& kind, int coins) {
    AnalyticsEvent(name).value(coins).subtypes("InAppPurchase", "SC_Purchase", kind).withZoneAndBattle().send();
}

// Must run before the item is granted, since the gate event needs the gate that granting clears.
void ShopManager::trackItemPurchaseHc(long before, long after) {
    const std::string& id = m_purchase.item->itemID;
    const int gems = m_purchase.price;
    trackGemSpending(id, streamed(m_purchase.type), gems, before, after);
    if (purchaseSource() == PurchaseSourceEnergy)
        AnalyticsEvent("Energy_PurchaseSuccess").levelZone().value(gems).funnel("Energy").withZoneAndBattle().send();
    // Tutorial purchases stop here: the general spending events have gone out, but the economy and
    // gate funnels stay free of them.
    if (player().inTutorial())
        return;

    switch (m_purchase.type) {
    case ItemType::weapon:
        return economyEvent("Weapon_IAP_Purchase", gems, "Weapon_Shop", "Weapon_ID", id).send();
    case ItemType::shield:
        return economyEvent("Shield_IAP_Purchase", gems, "Shield_Shop", "Shield_ID", id).send();
    case ItemType::softCurrency:
        return economyEvent("SC_IAP_Purchase", gems, "SC_Shop", "SC_ID", id).send();
    case ItemType::gateKey:
        return gateEvent("Gate_Unlock_Gems", gems).send();
    case ItemType::bundle:
        return economyEvent("Special_HC_Purchase", gems, "Special_Shop", "Special_ID", id).send();
    default:
        return;
    }
}

// Like the gem version it must run before the item is granted. Apart from the general event, just
// gate keys and bundles have one of their own.
void ShopManager::trackItemPurchaseSc() {
    const std::string& id = m_purchase.item->itemID;
    trackCoinSpending(id, streamed(m_purchase.type), m_purchase.price);
    if (player().inTutorial())
        return;
    if (m_purchase.type == ItemType::gateKey)
        gateEvent("Gate_Unlock_Coins", m_purchase.price).send();
    else if (m_purchase.type == ItemType::bundle)
        economyEvent("Special_SC_Purchase", m_purchase.price, "Special_Shop", "Special_ID", id).send();
}

// Goes by both flags, so buying gems and then spending them counts as one first purchase. It sets
// neither flag; the callers do that right after.
void ShopManager::trackFirstPurchase(long gemsBefore) {
    if (player().getPurchasedGems() || player().getPurchasedHCItem())
        return;
    kontagentPurchaseMadeEvent();
    kontagentGemsLeftEvent(static_cast<int>(gemsBefore));
}

void ShopManager::kontagentPurchaseMadeEvent() {
    AnalyticsEvent("Purchase_made").levelZone().subtypes("First_Time_Purchase").withZoneAndBattle().send();
}

void ShopManager::kontagentGemsLeftEvent(int gems) {
    // Highest band first, because the first one reached wins. The limits settle the shared ends in
    // the names: 100 gems fall under "30_to_100" and 30 gems under "21_to_30". A negative balance
    // matches no band and sends nothing.
    static constexpr std::pair<int, const char*> BANDS[] = {{101, "100_and_more_Gems_left"},
                                                            {31, "30_to_100_Gems_left"},
                                                            {21, "21_to_30_Gems_left"},
                                                            {11, "11_to_20_Gems_left"},
                                                            {0, "0_to_10_Gems_left"}};
    for (const auto& [least, name] : BANDS) {
        if (gems >= least)
            return AnalyticsEvent(name).value(gems).subtypes("First_Time_Purchase", "FTP_GEM_balance").send();
    }
}
