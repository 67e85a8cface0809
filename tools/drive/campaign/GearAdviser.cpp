/*
 * Compares every weapon, every shield and the next bag with what the player wears, and picks the
 * one with the largest gain. Each candidate first has to be obtainable, by being owned or
 * affordable, and is then scored as a share of present damage or endurance, which puts all three
 * kinds on one scale. Nothing is kept between calls, so the answer follows the player's purse and
 * gear at that moment.
 */
#include "drive/campaign/GearAdviser.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/content/BagData.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

#include <algorithm>

namespace drive {
namespace {

using Way = GearAdvice::Way;

// What must be left after a purchase: an item for 50 gems needs 80 in hand.
constexpr int GEMS_KEPT = 30;
/// As a share of the player's strength.
constexpr double LEAST_GAIN = 0.01;
/// A shield is restored for each battle, and so counts this often against a bag's health.
constexpr int SHIELDS_IN_A_BAG = 3;
/// Roughly how often each hand is the best that a turn offers.
constexpr std::pair<PokerHand, double> HAND_SHARES[] = {{PokerHand::OnePair, 0.2},       {PokerHand::TwoPair, 0.25},
                                                        {PokerHand::ThreeOfAKind, 0.25}, {PokerHand::Straight, 0.1},
                                                        {PokerHand::Flush, 0.08},        {PokerHand::FullHouse, 0.08},
                                                        {PokerHand::FourOfAKind, 0.04}};

// The shares add up to 1, so a weapon that dealt 10 with every one of these hands would score 10.
double damageOf(const WeaponData& weapon) {
    double damage = 0;
    for (const auto& [hand, share] : HAND_SHARES)
        damage += share * weapon.getDamageForHand(hand);
    return damage;
}

// No shield counts as a capacity of 0.
int capacityOf(const ShieldData* shield) {
    return shield ? shield->getCapacity() : 0;
}

/// By what share the item would raise the damage that the player deals or can take.
double gainFrom(ItemType type, const ItemInfo& item) {
    const PlayerData& player = *ZVApp::playerData();
    ShopManager& shop = *ZVApp::getShopManager();
    if (type == ItemType::weapon)
        return damageOf(*shop.getWeaponDataFromID(item.itemID)) / damageOf(*player.getWeaponData()) - 1;

    // With 100 health and a shield of 20 the endurance is 160. A shield of 30 then gains 3 * 10 /
    // 160, and a bag of 130 gains 30 / 160, both about 0.19.
    const int shield = capacityOf(player.getShieldData());
    const double endurance = player.getMaxHealth() + SHIELDS_IN_A_BAG * shield;
    if (type == ItemType::shield)
        return SHIELDS_IN_A_BAG * (capacityOf(shop.getShieldDataFromID(item.itemID).get()) - shield) / endurance;
    BagData bag;
    bag.importDataFromPath(shop.getResourcePathById(item.itemID));
    return (bag.getCapacity() - player.getMaxHealth()) / endurance;
}

std::optional<Way> wayTo(const ItemInfo& item) {
    PlayerData& player = *ZVApp::playerData();
    // A price or zone below its limit means not for sale in that currency; otherwise the unlocking
    // zone must be completed.
    const auto isOnSale = [&](int price, int zone) {
        return price > 0 && zone >= 0 && zone <= player.getHighestZoneCompleted();
    };
    if (player.getItemInventory()->getIsItemOwned(item.itemID))
        return Way::Owned;
    if (isOnSale(item.softCurrencyCost, item.softCurrencyZoneUnlock) &&
        item.softCurrencyCost <= player.getActualSoftCurrency())
        return Way::Coins;
    // An item with a coin price never goes for gems, even while it is locked or too dear.
    if (item.softCurrencyCost <= 0 && isOnSale(item.hardCurrencyCost, item.hardCurrencyZoneUnlock) &&
        item.hardCurrencyCost + GEMS_KEPT <= player.getActualHardCurrency())
        return Way::Gems;
    return std::nullopt;
}

/// Bags are bought in their order.
std::vector<ItemInfo> nextBag() {
    const std::vector<ItemInfo> bags = ZVApp::getShopManager()->getBagList();
    const auto worn =
        std::ranges::find(bags, ZVApp::playerData()->getItemInventory()->getEquippedBag(), &ItemInfo::itemID);
    // Covers both a worn bag that is not in the list, where the distance is 0, and the last bag,
    // where it is 1.
    if (bags.end() - worn < 2)
        return {};
    return {worn[1]};
}

} // namespace

std::optional<GearAdvice> adviseOnGear() {
    const ShopManager& shop = *ZVApp::getShopManager();
    const std::pair<ItemType, std::vector<ItemInfo>> shelves[] = {
        {ItemType::weapon, shop.getWeaponList()}, {ItemType::shield, shop.getShieldList()}, {ItemType::bag, nextBag()}};
    std::optional<GearAdvice> best;
    double bestGain = LEAST_GAIN;
    for (const auto& [type, items] : shelves) {
        for (const ItemInfo& item : items) {
            const std::optional<Way> way = wayTo(item);
            // An item with no way to get it scores 0 and so cannot win, which is why the way can
            // be read below. Of equal gains the earlier stays, and worn gear gains 0.
            if (const double gain = way ? gainFrom(type, item) : 0; gain > bestGain) {
                best = GearAdvice{type, item, *way};
                bestGain = gain;
            }
        }
    }
    return best;
}

} // namespace drive
