/*
 * Exercises purchases paid from the player's coins and gems, and the popups that open when a
 * balance falls short. A test fixes the balances, starts a purchase by a call or by taps, and
 * judges it by the recorded answers, the balances left and the labels of the popup on top.
 * Shortfall tests wait for a popup to come to the top before they go on, because covering one
 * shortfall can open another popup over it.
 */
#include "tests/shop/Shopper.h"

#include "data/PlayerItemInventory.h"
#include "data/PlayerSpellInventory.h"
#include "shell/util/Utils.h"
#include "shopui/popups/ShortfallPopup.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ItemPurchase = ShopTest;
using Shortfall = ShopTest;

TEST_F(ItemPurchase, ABundleIsOnSaleOnlyTheFirstTime) {
    const std::vector<ItemInfo> bundles = shop().getBundleList();
    const auto bundle = std::ranges::find_if(bundles, &ItemInfo::firstSale);
    // Stops the test here, since the iterator is dereferenced next.
    ASSERT_NE(bundle, bundles.end());
    const BundleItemInfo& spell = bundle->bundleItems.front();
    const int spellsBefore = player().getSpellInventory()->getCountForSpell(spell.itemId);
    // Exactly one sale price plus one full price. A first purchase at the full price, or a second
    // one at the sale price, would leave a different number of gems.
    setPurse(0, bundle->hardCurrencyCostSale + bundle->hardCurrencyCost);

    shop().startItemPurchaseFlow(bundle->itemID, ItemType::bundle, PaymentType::hardCurrency, record());
    EXPECT_EQ(gems(), bundle->hardCurrencyCost);
    shop().startItemPurchaseFlow(bundle->itemID, ItemType::bundle, PaymentType::hardCurrency, record());
    EXPECT_EQ(gems(), 0);
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_EQ(player().getSpellInventory()->getCountForSpell(spell.itemId), spellsBefore + 2 * spell.amount);
}

TEST_F(ItemPurchase, ARequestThatMakesNoSenseChargesNothing) {
    const std::string weapon = shop().getWeaponList().back().itemID;
    // More than enough of both currencies, so that a lack of funds cannot be why a request is
    // turned down.
    setPurse(1'000'000, 10'000);
    // The requests in turn: an unknown ID, a weapon asked for as a shield and as a revive, a
    // weapon for real money, and a coin pack paid for with coins.
    shop().startItemPurchaseFlow("NoSuchWeapon", ItemType::weapon, PaymentType::softCurrency, record());
    shop().startItemPurchaseFlow(weapon, ItemType::shield, PaymentType::softCurrency, record());
    shop().startItemPurchaseFlow(weapon, ItemType::revive, PaymentType::hardCurrency, record());
    shop().startItemPurchaseFlow(weapon, ItemType::weapon, PaymentType::realMoney, record());
    shop().startItemPurchaseFlow(shop().getScList().front().productId, ItemType::softCurrency,
                                 PaymentType::softCurrency, record());
    // One gem more than the purse holds.
    EXPECT_FALSE(shop().purchaseHardCurrencySpell("Heal", 10'001));
    // A negative price must not turn into a gain: spending -5 coins would add 5.
    EXPECT_FALSE(shop().purchaseSoftCurrencySpell("Heal", -5));

    // Such requests get no answer at all, not even a false one.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(coins(), 1'000'000);
    EXPECT_EQ(gems(), 10'000);
    EXPECT_FALSE(player().getItemInventory()->getIsItemOwned(weapon));
}

TEST(ShortfallPacks, AreTheFirstThatCoverItOrElseTheLast) {
    std::vector<ProductInfo> packs;
    // The pack of 70 cannot be bought, so the choices below have to pass over it.
    for (const int amount : {10, 50, 70, 100, 500, 1000})
        packs.push_back({.purchasable = amount != 70, .amount = amount});
    const auto chosen = [&packs](long shortfall, std::size_t count) {
        std::vector<int> amounts;
        for (const ProductInfo& pack : ShortfallPopup::choosePacks(packs, shortfall, count))
            amounts.push_back(pack.amount);
        return amounts;
    };
    // The pack of 10 covers a shortfall of 10 exactly. The third choice is 100, because 70 is
    // skipped.
    EXPECT_THAT(chosen(10, 3), ElementsAre(10, 50, 100));
    // 50 is too little and 70 is not for sale, so the choice begins at 100.
    EXPECT_THAT(chosen(60, 3), ElementsAre(100, 500, 1000));
    EXPECT_THAT(chosen(60, 2), ElementsAre(100, 500));
    // Beginning at 1000, the first that covers 600, would give one pack. The choice moves back to
    // fill all three places.
    EXPECT_THAT(chosen(600, 3), ElementsAre(100, 500, 1000));
    packs.resize(2);
    // With two packs left, 10 and 50, both are returned although three were asked for and neither
    // covers 600.
    EXPECT_THAT(chosen(600, 3), ElementsAre(10, 50));
}

TEST_F(Shortfall, OfGemsStaysOpenUntilPacksCoverItAndBuysNothingItself) {
    const ProductInfo pack = shop().getHcList().back();
    setPurse(0, 0);
    // One gem more than the pack holds, so buying the pack leaves the popup open with 1 still
    // needed.
    buyEntry(PaymentType::hardCurrency, pack.amount + 1);
    // With the video in the third panel, the first two still end with the largest pack.
    shopper.tapPack(pack);
    shopper.payInStore();
    EXPECT_EQ(shopper.textOf("currencyNeedLabel"), "1");
    EXPECT_THAT(answers, IsEmpty());

    const ProductInfo smallest = shop().getHcList().front();
    shopper.tapPack(smallest);
    shopper.payInStore();
    shopper.untilPopup(Popup::Type::None);
    EXPECT_THAT(answers, ElementsAre(true));
    // Both packs are still there in full. The answer was true, yet the price of the entry has not
    // been taken.
    EXPECT_EQ(gems(), pack.amount + smallest.amount);
    EXPECT_FALSE(shop().isTopUpAnswer());
}

TEST_F(Shortfall, OfCoinsAsksForThePacksOwnPriceAndADoubleTapBuysOnePack) {
    const ProductInfo pack = shop().getScList().front();
    const int packPrice = static_cast<int>(pack.price);
    setPurse(0, 0);
    buyEntry(PaymentType::softCurrency, pack.amount);
    shopper.tapPack(pack);
    // The purse has no gems either, so the tap on the coin pack opens a second shortfall, which
    // names the pack's price and not the entry's.
    shopper.untilPopup(Popup::Type::InsufficientGems);
    EXPECT_EQ(shopper.textOf("currencyPriceLabel"), Utils::formatNumber(packPrice));
    game.back();
    shopper.untilPopup(Popup::Type::InsufficientCoins);

    // Enough gems for two packs, so the second tap would go through if it were not held back.
    setPurse(0, 2 * packPrice);
    shopper.doubleTap(shopper.buttonOf(pack));
    shopper.untilPopup(Popup::Type::None);
    EXPECT_THAT(answers, ElementsAre(true));
    // The coins of one pack remain whole, as covering the shortfall does not pay for the entry.
    EXPECT_EQ(coins(), pack.amount);
    EXPECT_EQ(gems(), packPrice);
}

TEST_F(Shortfall, WaitsWhileACoinPackIsBoughtInTheCurrencyPopup) {
    const ProductInfo cheap = shop().getScList()[0];
    const ProductInfo dear = shop().getScList()[1];
    // Three times the cheap pack, so that one such pack cannot cover the price and the shortfall
    // has to stay open.
    const int price = 3 * cheap.amount;
    // The gems pay for the cheap pack and fall short of the dear one.
    setPurse(0, static_cast<int>(cheap.price));
    buyEntry(PaymentType::softCurrency, price);
    game.tap("m_addSoftCurrencyButton");

    shopper.tapPack(dear);
    shopper.untilPopup(Popup::Type::InsufficientGems);
    EXPECT_EQ(shopper.textOf("currencyPriceLabel"), Utils::formatNumber(static_cast<int>(dear.price)));
    game.back();
    game.until("BannerSC");
    shopper.tapPack(cheap);
    // The shortfall comes back with its own price and a smaller need: with packs of 100 coins the
    // price is 300 and the need 200.
    shopper.untilPopup(Popup::Type::InsufficientCoins);
    EXPECT_EQ(shopper.textOf("currencyPriceLabel"), Utils::formatNumber(price));
    EXPECT_EQ(shopper.textOf("currencyNeedLabel"), Utils::formatNumber(price - cheap.amount));

    game.back();
    shopper.untilPopup(Popup::Type::None);
    // Closing the shortfall uncovered answers false, but the coins bought meanwhile are kept.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(coins(), cheap.amount);
}

TEST(ShortfallInTheShop, IsCoveredPastTheGuestReminderAndTheNextTapBuys) {
    // A session of its own instead of the fixture's, whose shopper turns the guest account popups
    // off before a test begins.
    drive::Session game({.profile = drive::Profile::Early});
    game.boot();
    const std::string bag = player().getItemInventory()->getEquippedBag();
    const std::string coinPackPrice = Utils::formatNumber(static_cast<int>(shop().getScList().front().price));
    setPurse(0, 0);
    game.tap("m_shopButton");
    game.tap("bagBtn");
    game.tap("buyBtn");
    game.until("scContainer");
    game.tap(coinPackPrice);
    game.tap(shop().getHcList().front().priceText);
    game.until("CHECKOUT");
    game.tap("Buy");
    game.tap("button");
    game.tap("m_cancelButton");

    // Made only now, because its constructor silences the reminder that the taps above had to get
    // past.
    const Shopper shopper(game);
    shopper.untilPopup(Popup::Type::InsufficientCoins);
    shopper.tapPack(shop().getScList().front());
    shopper.untilPopup(Popup::Type::None);
    // Covering the shortfall has not bought the bag. That takes the tap that follows.
    EXPECT_EQ(player().getItemInventory()->getEquippedBag(), bag);

    game.tap("buyBtn");
    game.until([&bag] { return player().getItemInventory()->getEquippedBag() != bag; }, "the next bag");
}

TEST_F(Shortfall, ThatAScreenChangeCutShortDoesNotSpoilTheNextPurchase) {
    setPurse(0, 100);
    buyEntry(PaymentType::hardCurrency, 101);
    shopper.untilPopup(Popup::Type::InsufficientGems);
    // The screen changes while the shortfall is still waiting for its gems.
    drive::showScreen(game, ZVLayerType::Shop);

    // Gives the refill something to restore. Its purchase has to run to the end even though the
    // one before was abandoned.
    player().consumeEnergyCount(5);
    drive::showPopup(game, Popup::Type::RefillEnergy);
    game.tap("m_refillButton");
    EXPECT_EQ(player().getEnergyCount(), PlayerData::MAX_ENERGY);
}

} // namespace
