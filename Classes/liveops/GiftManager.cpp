/*
 * Credits prizes, gifts and refunds to the player's profile. The three public methods sort by item
 * or request type and pass the work to the local helpers, and then save the profile once at the
 * end, even when nothing was credited. Gem changes run through the ledger with the balance before
 * and after, a transaction type and a source; the other goods are credited without a ledger entry
 * here.
 */
#include "liveops/GiftManager.h"

#include "battle/spells/Spell.h"
#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/PlayerSpellInventory.h"
#include "data/content/MagicSpellCache.h"
#include "data/content/ZVLookup.h"
#include "shell/ZVApp.h"
#include "shell/util/ZVCrypto.h"
#include "shop/CurrencyTransactionData.h"
#include "system/Report.h"

#include <cstdio>
#include <iostream>

namespace {

PlayerData& player() {
    return *ZVApp::playerData();
}

void recordGems(CurrencyTransactionType type, const std::string& source, int amount, int before, int after) {
    ZVApp::currencyTransactionData()->record({.virtualCurrencyType = VirtualCurrencyType::gems,
                                              .transactionType = type,
                                              .amount = amount,
                                              .prevBalance = before,
                                              .newBalance = after,
                                              .source = source});
}

// The old balance is read in its own statement because the order in which arguments are evaluated
// is not fixed. Inside the recordGems call it could be read after the gems were added.
void addGems(int amount, CurrencyTransactionType type, const std::string& source) {
    const int before = player().getActualHardCurrency();
    recordGems(type, source, amount, before, player().addHardCurrency(amount));
}

// The post-zone flag wins if both are set. A tower prize names its place: tower "A" at floor 3
// gives "Tower_A_Floor3". With neither flag, the gems are booked as the daily bonus.
void addPrizeGems(int amount, bool fromPostZonePrize, bool fromTowerPrize) {
    if (fromPostZonePrize)
        addGems(amount, CurrencyTransactionType::earned, "postZoneGacha");
    else if (fromTowerPrize)
        addGems(amount, CurrencyTransactionType::earned,
                "Tower_" + player().getCurrentTower() + "_Floor" + std::to_string(player().getCurrentFloor()));
    else
        addGems(amount, CurrencyTransactionType::dailybonus, "dailybonus");
}

void addPrizeSpell(const std::string& itemId, int amount) {
    // The id may come from the server, and must not lead out of the spells' folder.
    if (itemId.find('/') != std::string::npos || itemId.find("..") != std::string::npos)
        return;
    // Must stay a named object, so that it lives until the load below is over; a temporary would
    // be gone before it.
    const sys::Report::ExpectedMiss unknownSpell;
    const std::string spellId = ZVCrypto()
                                    .loadEncryptedValueMapFromFile(ZVLookup::MAGIC_PATH + itemId + ".plist")
                                    .getString(Spell::KEY_SPELL_ID);
    // The spell is awarded under the id written in its file, not under the item id that named the
    // file. Without such an id nothing is credited.
    if (!spellId.empty())
        player().getSpellInventory()->awardSpell(spellId, amount);
}

// An item that is already owned is left alone, with no compensation, and the request still counts
// as processed.
void acceptEquipment(const std::string& itemId) {
    if (player().getItemInventory()->getIsItemOwned(itemId)) {
        std::printf("%s already owned\n", itemId.c_str());
        return;
    }
    player().getItemInventory()->addOwnedItem(itemId, true);
    std::printf("%s accepted\n", itemId.c_str());
}

// Gives one copy whatever amount the request carries. Unlike addPrizeSpell, it finds the spell in
// the cache, and an id that the cache does not know credits nothing.
void acceptSpell(const std::string& itemId) {
    const MagicSpellCache::Data spell = MagicSpellCache::getInstance()->getMagicSpell(itemId);
    if (spell.empty()) {
        std::printf("%s (bad shit) wasn't accepted\n", itemId.c_str());
        return;
    }
    player().getSpellInventory()->awardSpell(spell.id, 1);
    std::printf("%s accepted\n", itemId.c_str());
}

} // namespace

// Items are credited in list order and an Unknown one is passed over without stopping the rest.
// The single save after the loop covers the whole list.
void GiftManager::addDailyBonusItems(const Items& items, bool fromPostZonePrize, bool fromTowerPrize) {
    for (const DailyBonusItemInfo& item : items) {
        std::cout << "[GiftManager]:: addDailyBonusItems ---------------- adding item info:: \n"
                  << "tempItemData.itemType == " << static_cast<int>(item.itemType) << '\n'
                  << "tempItemData.itemID   == " << item.itemID << '\n'
                  << "tempItemData.amout    == " << item.amount << '\n';
        switch (item.itemType) {
        case DailyBonusItemType::SoftCurrency:
            player().addSoftCurrency(item.amount);
            break;
        case DailyBonusItemType::HardCurrency:
            addPrizeGems(item.amount, fromPostZonePrize, fromTowerPrize);
            break;
        case DailyBonusItemType::Magic:
            addPrizeSpell(item.itemID, item.amount);
            break;
        case DailyBonusItemType::Weapon:
        // Ownership is not checked here, unlike for gifts. For the daily bonus, a day with a
        // fallback has been checked while the calendar was built.
        case DailyBonusItemType::Shield:
            player().getItemInventory()->addOwnedItem(item.itemID, true);
            break;
        case DailyBonusItemType::Unknown:
            break;
        }
    }
    player().saveDataLocalAndRemoteAsync();
}

// Only gems, soft currency and energy use the request's amount; equipment and spells go by the
// item id. The request id becomes the source in the ledger for gems.
void GiftManager::processGift(RequestData request) {
    switch (request.type) {
    case RequestType::SentGiftHc:
        addGems(request.amount, CurrencyTransactionType::servergift, request.requestId);
        std::printf("Added %d hard currency\n", request.amount);
        break;
    case RequestType::SentGiftSc:
        player().addSoftCurrency(request.amount);
        std::printf("Added %d soft currency\n", request.amount);
        break;
    case RequestType::SentGiftEnergy:
        player().addEnergyCount(request.amount);
        std::printf("Added %d energy\n", request.amount);
        break;
    case RequestType::SentGiftWeapon:
    case RequestType::SentGiftShield:
        acceptEquipment(request.itemId);
        break;
    case RequestType::SentGiftMagic:
        acceptSpell(request.itemId);
        break;
    default:
        std::printf("no type\n");
        break;
    }
    player().saveDataLocalAndRemoteAsync();
}

void GiftManager::processRefund(const RequestData& request) {
    if (request.type == RequestType::SentRefundHc) {
        // The balance is read first because it limits what is taken. With 30 gems and a refund of
        // 50, 30 are taken, and the ledger shows 30, going from 30 to the balance that spending
        // returns.
        const int before = player().getActualHardCurrency();
        const int taken = std::min(before, request.amount);
        const int after = player().spendHardCurrency(taken);
        std::printf("Removed %d hard currency\n", taken);
        recordGems(CurrencyTransactionType::refund, request.requestId, taken, before, after);
    } else {
        std::printf("no type\n");
    }
    player().saveDataLocalAndRemoteAsync();
}
