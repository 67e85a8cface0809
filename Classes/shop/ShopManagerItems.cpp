/*
 * Runs purchases paid with gems or coins, from choosing the item to charging, reporting, granting
 * and answering the buyer's callback. The purchase in progress lives in m_purchase; when the
 * player is short, a popup opens and the flow goes on in popupClosedCallback. A coin pack bought
 * while another purchase is short of coins sets that one aside in m_waitingPurchase and brings it
 * back afterwards. The ISC methods reach the same end with a separate m_iscPurchase, which leaves
 * m_purchase untouched. Revives and spells are charged and reported at once, without this state.
 */
#include "shop/ShopManager.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/PlayerSpellInventory.h"
#include "data/content/BagData.h"
#include "data/content/MagicSpellCache.h"
#include "liveops/AnalyticsEvent.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Streamed.h"
#include "shell/util/Utils.h"
#include "shop/ShopLesson.h"
#include "social/GateKeys.h"

#include <iostream>

using namespace engine;

namespace {

/// The result with which a not-enough popup says that the player has covered the price.
constexpr int TOPPED_UP = 1;
constexpr const char* NO_ITEM_LIST = "ERROR >> No Item List Info for a selected item type. ";

PlayerData& player() {
    return *ZVApp::playerData();
}

// By value, because a callback may start the next purchase and so replace itself.
void answer(ShopManager::Callback callback, bool result) {
    // An empty callback is allowed and skipped, since calling an empty std::function would throw.
    if (callback)
        callback(result);
}

// What happens in the shop lesson is kept out of the save, here and in spendGems.
void saveUnlessInShopLesson() {
    if (!inShopLesson(player()))
        player().saveDataLocalAndRemoteAsync();
}

/// Gives the gems held before and after.
std::pair<int, int> spendGems(int gems) {
    const int before = player().getActualHardCurrency();
    // The balance before must be read first, since spending changes it; the analytics need both.
    const int after = player().spendHardCurrency(gems);
    if (!inShopLesson(player()))
        player().saveDataLocal();
    return {before, after};
}

// Setting the source here lets trackGemPurchaseFunnel credit gems bought from the popup to this
// gate.
void reportGateShortOfGems() {
    const std::string gate = player().getCurrentGate();
    AnalyticsEvent("Gate_Not_enough_Gems")
        .level(GateKeys::getIdForGateKey(gate))
        .value(1)
        .funnel("Social_Gate")
        .with("Gate_ID", gate)
        .send();
    std::printf("\n\nGATE FUNNEL GATE_NOT_ENOUGH_GEMS, GATEID %s\n\n", gate.c_str());
    ZVApp::getKontagentManager()->setPurchaseSource(PurchaseSourceGateNotEnoughGems);
    std::cout << "\n\nSetting Kontagent purchase source to Gate Not Enough Gems\n" << '\n';
}

// Event names carry no spaces: "Fire Ball" becomes "Magic_Fire_Ball".
std::string spellEventName(const std::string& spellId) {
    return "Magic_" + Utils::replaceInString(spellId, ' ', '_');
}

} // namespace

void ShopManager::startItemPurchaseFlow(const std::string& id, const ItemType& type, const PaymentType& payment,
                                        const Callback& callback, int amount) {
    // The old price is carried over until checkCurrency works out the new one.
    ItemPurchase next{.type = type, .payment = payment, .price = m_purchase.price, .amount = amount};
    next.callback = callback;
    // Copied because id is a reference and may point into the purchase that is replaced below.
    const std::string wanted = id;
    // Nothing else is kept of the last purchase: a screen change may have taken its not-enough popup unanswered.
    m_waitingPurchase.reset();
    // The coins of the pack are meant for the purchase that fell short, so that one is set aside
    // whole, with its callback, instead of being overwritten.
    if (type == ItemType::softCurrency && m_purchase.shortOfCoins)
        m_waitingPurchase = std::move(m_purchase);
    m_purchase = std::move(next);

    selectItem(wanted);
    if (m_purchase.item)
        checkCurrency();
    else
        std::cerr << "ERROR >> No Item Info for a selected item. " << std::endl;
    // A coin pack paid for at once, or not found, is finished by now, so the purchase set aside
    // becomes the current one again. Its own popup is then answered with the right callback.
    resumeWaitingPurchase();
}

// A coin pack that is itself short of gems is still running, until its own popup closes.
void ShopManager::resumeWaitingPurchase() {
    // With nothing set aside this does nothing, so it can be called at the end of any purchase.
    if (!m_waitingPurchase || m_purchase.shortOfGems)
        return;
    m_purchase = std::move(*m_waitingPurchase);
    m_waitingPurchase.reset();
}

// Leaves m_purchase.item null when the id or the type is unknown; the caller tests that before
// going on to the price.
void ShopManager::selectItem(const std::string& id) {
    if (m_purchase.type == ItemType::softCurrency) {
        selectCoinPack(m_purchase, id);
        if (m_purchase.item)
            trackItemPurchaseAttempt();
        return;
    }
    const auto list = m_items.find(m_purchase.type);
    if (list == m_items.end()) {
        std::cerr << NO_ITEM_LIST << std::endl;
        return;
    }
    for (ItemInfo& row : list->second) {
        // The pointer leads into the manager's own list, so the list must not grow while the
        // purchase runs.
        if (row.itemID == id)
            m_purchase.item = &row;
    }
    // The sale price holds for a one-time or first-sale bundle until the player has bought it;
    // grantBundle records that purchase.
    if (const ItemInfo* row = m_purchase.item; row && m_purchase.type == ItemType::bundle)
        m_purchase.salePriceApplies =
            (row->oneTime || row->firstSale) && !player().getItemInventory()->getIsBundlePurchased(id);
}

// Coin packs are products and have no item row, so one is made up for the purchase to own. It sits
// on the heap, so the item pointer stays good when the purchase is moved.
void ShopManager::selectCoinPack(ItemPurchase& purchase, const std::string& productId) const {
    for (const ProductInfo& pack : products(ProductType::softCurrency)) {
        if (pack.productId != productId)
            continue;
        purchase.coinPackRow = std::make_unique<ItemInfo>(
            ItemInfo{.itemID = productId, .hardCurrencyCost = static_cast<int>(pack.price), .amount = pack.amount});
        purchase.item = purchase.coinPackRow.get();
    }
}

// Sets the price and either completes the purchase or opens the popup. Needs m_purchase.item to be
// set.
void ShopManager::checkCurrency() {
    const ItemInfo& item = *m_purchase.item;
    const bool sale = m_purchase.salePriceApplies;
    bool affordable = false;
    if (m_purchase.payment == PaymentType::hardCurrency) {
        // The price covers the whole amount: 3 pieces at 20 gems cost 60.
        m_purchase.price = m_purchase.amount * (sale ? item.hardCurrencyCostSale : item.hardCurrencyCost);
        affordable = player().canPurchaseWithHardCurrency(m_purchase.price);
    } else if (m_purchase.payment == PaymentType::softCurrency && m_purchase.type != ItemType::softCurrency) {
        m_purchase.price = m_purchase.amount * (sale ? item.softCurrencyCostSale : item.softCurrencyCost);
        affordable = player().canPurchaseWithSoftCurrency(m_purchase.price);
    } else {
        // Reached when coins are to pay for coins, or for a payment of another kind: nothing is
        // charged and the callback is not called.
        return;
    }
    if (affordable)
        purchaseTransactionDone(true);
    else
        showInsufficientPopup();
}

void ShopManager::showInsufficientPopup() {
    const auto show = [this](Popup::Type type) {
        ZVApp::layerManager()->showPopupNotification(this, type, [this](int result) { popupClosedCallback(result); });
    };
    if (m_purchase.payment == PaymentType::hardCurrency) {
        // Set before the popup is shown, because resumeWaitingPurchase holds the purchase set
        // aside for as long as this flag is up.
        m_purchase.shortOfGems = true;
        if (m_purchase.type == ItemType::gateKey)
            reportGateShortOfGems();
        show(Popup::Type::InsufficientGems);
    } else if (m_purchase.payment == PaymentType::softCurrency) {
        m_purchase.shortOfCoins = true;
        show(Popup::Type::InsufficientCoins);
    }
}

// Charges, reports, grants and then answers. Reporting comes before granting because the gate
// events read the current gate, which granting a gate key clears. Without ok just the callback is
// answered.
void ShopManager::purchaseTransactionDone(bool ok) {
    if (ok && m_purchase.payment == PaymentType::softCurrency) {
        player().spendSoftCurrency(m_purchase.price);
        player().saveDataLocal();
        trackItemPurchaseSc();
    } else if (ok && m_purchase.payment == PaymentType::hardCurrency) {
        const auto [before, after] = spendGems(m_purchase.price);
        trackItemPurchaseHc(before, after);
    }
    if (ok)
        updatePurchasedItem();
    answer(m_purchase.callback, ok);
    m_purchase.amount = 1;
}

void ShopManager::updatePurchasedItem() {
    const ItemInfo& item = *m_purchase.item;
    switch (m_purchase.type) {
    case ItemType::weapon:
    case ItemType::shield:
        player().getItemInventory()->addOwnedItem(item.itemID, !inShopLesson(player()));
        break;
    case ItemType::bag:
        player().getItemInventory()->setEquippedBag(item.itemID);
        // Equipping stores the id alone, so the bag's data is loaded from its plist as well.
        player().getBagData()->importDataFromPath(getResourcePathById(item.itemID));
        break;
    case ItemType::gateKey:
        // Must come before the next line, which empties the gate that is copied here.
        player().setSgIdJustUnblocked(player().getCurrentGate());
        player().setCurrentGate("");
        break;
    case ItemType::softCurrency:
        RUReredManager::getInstance()->play("se_points");
        player().addSoftCurrency(item.amount);
        break;
    case ItemType::bundle:
        grantBundle(item);
        break;
    default: // Refills and floor entries take effect in the buyer's callback.
        break;
    }
    saveUnlessInShopLesson();
}

// Awards the bundle's spells; entries of other types are passed over, and so are spells that the
// cache does not know. The bundle is then marked as bought, which ends its sale price in
// selectItem.
void ShopManager::grantBundle(const ItemInfo& bundle) {
    for (const BundleItemInfo& entry : bundle.bundleItems) {
        if (entry.itemType != ItemType::magic)
            continue;
        if (const auto spell = MagicSpellCache::getInstance()->getMagicSpell(entry.itemId); !spell.empty())
            player().getSpellInventory()->awardSpells(spell.id, entry.amount);
    }
    player().getItemInventory()->addPurchasedBundle(bundle.itemID, true);
}

// Tells the buyer whether the popup ended with the price covered. Nothing is charged or granted
// here, so the item itself is still to be bought.
void ShopManager::answerTopUp(Callback callback, int result) {
    answer(std::move(callback), result == TOPPED_UP);
    // Checked after the buyer's callback, which may have changed the layers; the shop screen hears
    // of the result if it is on top by then.
    if (ZVApp::layerManager()->getTopLayerType() == ZVLayerType::Shop)
        answer(m_shopScreenCallback, result == TOPPED_UP);
}

void ShopManager::popupClosedCallback(const int& result) {
    answerTopUp(m_purchase.callback, result);
    // The flags must fall before the last line, or resumeWaitingPurchase would return early. Take
    // a weapon short of coins, then a coin pack short of gems: closing the pack's popup clears the
    // pack's flags and restores the weapon, still marked short of coins, until its own popup
    // closes.
    m_purchase.shortOfGems = false;
    m_purchase.shortOfCoins = false;
    resumeWaitingPurchase();
}

// Floor entries have no fixed price, so a row with the given price is written first for the
// ordinary flow to find. One entry is bought at a time, whatever amount is passed.
void ShopManager::startDynamicPriceItemPurchaseFlow(const std::string& id, const ItemType& type,
                                                    const PaymentType& payment, const Callback& callback, int price,
                                                    int) {
    if (type == ItemType::floorEntry)
        updateFloorEntryList(id, type, payment, price);
    else
        std::cerr << NO_ITEM_LIST << std::endl;
    startItemPurchaseFlow(id, type, payment, callback, 1);
}

void ShopManager::updateFloorEntryList(const std::string& id, const ItemType& type, const PaymentType& payment,
                                       int price) {
    const ValueVector templates = loadCatalogue().getVector("tower");
    if (templates.empty()) {
        std::cerr << "ERROR >> shop.plist missing tower entry " << std::endl;
        return;
    }
    // A copy of the first tower row serves as template, so fields not set below keep the
    // catalogue's values.
    ValueMap row = templates.front().asValueMap();
    row["itemID"] = id;
    if (payment == PaymentType::hardCurrency)
        row["hardCurrencyCost"] = row["hardCurrencyCostSale"] = price;
    else if (payment == PaymentType::softCurrency)
        row["softCurrencyCost"] = row["softCurrencyCostSale"] = price;
    // The first call for an id appends the row, and later calls overwrite it with the new price.
    updateItemList(type, {Value(row)});
}

// Buys coins for a purchase that fell short of them. The whole of m_iscPurchase is replaced, so no
// item or flag is left from an earlier run.
void ShopManager::startInsufficientSCPurchaseFlow(const std::string& productId, const ItemType& type,
                                                  const PaymentType& payment, const Callback& callback, int amount) {
    m_iscPurchase = {.type = type, .payment = payment, .amount = amount, .callback = callback};
    if (type == ItemType::softCurrency)
        selectCoinPack(m_iscPurchase, productId);
    else
        std::cerr << "ERROR >> In this flow, itemType should be ItemType::softCurrency." << std::endl;

    if (m_iscPurchase.item)
        checkCurrencyISC();
    else
        std::cerr << "ERROR >> No Item Info for a selected m_iscItemType == . " << std::endl;
}

void ShopManager::checkCurrencyISC() {
    if (m_iscPurchase.type != ItemType::softCurrency || m_iscPurchase.payment != PaymentType::hardCurrency)
        return;
    // For a pack of 25 gems and an amount of 2 the price is 50.
    m_iscPurchase.price = m_iscPurchase.amount * m_iscPurchase.item->hardCurrencyCost;
    if (player().canPurchaseWithHardCurrency(m_iscPurchase.price)) {
        purchaseTransactionDoneISC(true);
        return;
    }
    // Looks at m_purchase, the purchase that the coins were wanted for, and not at the coin pack
    // itself.
    if (m_purchase.type == ItemType::floorEntry)
        AnalyticsEvent("Insufficent_Coins_And_Gems")
            .levelMaxZone()
            .value(1)
            .funnel("Environmental_Tower")
            .withTowerAndFloor()
            .send();
    ZVApp::layerManager()->showPopupNotification(this, Popup::Type::InsufficientGems,
                                                 [this](int result) { popupClosedCallbackISC(result); });
}

// Reports through trackGemSpending and an event of its own, because trackItemPurchaseHc reads
// m_purchase, which here describes another purchase.
void ShopManager::purchaseTransactionDoneISC(bool ok) {
    if (ok) {
        const std::string& packId = m_iscPurchase.item->itemID;
        const int price = m_iscPurchase.price;
        const auto [before, after] = spendGems(price);
        trackGemSpending(packId, streamed(m_iscPurchase.type), price, before, after);
        AnalyticsEvent("SC_IAP_Purchase").value(price).funnel("Economy", "SC_Shop").with("SC_ID", packId).send();
        updatePurchasedItemISC();
    }
    // Comes after the pack has been reported and granted, as the callback may start another
    // purchase and replace this one.
    answer(m_iscPurchase.callback, ok);
    m_iscPurchase.amount = 1;
}

void ShopManager::updatePurchasedItemISC() {
    player().addSoftCurrency(m_iscPurchase.item->amount);
    saveUnlessInShopLesson();
}

// Has no purchase to bring back, since this flow never set one aside.
void ShopManager::popupClosedCallbackISC(const int& result) {
    answerTopUp(m_iscPurchase.callback, result);
}

// Charges and reports without a popup or a callback; false means that the player was short and
// nothing was spent.
bool ShopManager::payGems(const std::string& name, const std::string& kind, int gems) {
    long before = 0;
    if (!player().canPurchaseWithHardCurrency(gems, nullptr, &before))
        return false;
    // The balance from before was filled in by the check above, and the one after is what
    // spendHardCurrency returns.
    trackGemSpending(name, kind, gems, before, player().spendHardCurrency(gems));
    return true;
}

// The cost comes from the catalogue through setItemsToList and is at least 1 gem.
bool ShopManager::purchaseRevive() {
    return payGems("Revive", "Revive", m_reviveGemCost);
}

// Takes the gems and reports them, but does not award the spell; a caller must act on the result.
bool ShopManager::purchaseHardCurrencySpell(const std::string& spellId, int gems) {
    return payGems(spellEventName(spellId), "Magic", gems);
}

bool ShopManager::purchaseSoftCurrencySpell(const std::string& spellId, int coins) {
    if (!player().canPurchaseWithSoftCurrency(coins))
        return false;
    player().spendSoftCurrency(coins);
    trackCoinSpending(spellEventName(spellId), "Magic", coins);
    return true;
}
