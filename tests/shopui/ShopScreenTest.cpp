#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/PlayerSpellInventory.h"
#include "data/content/WeaponData.h"
#include "drive/Gallery.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shopui/ItemLock.h"
#include "shopui/ShopLayer.h"
#include "shopui/pages/ShopBagNode.h"
#include "shopui/sidebar/ShopSidebarNode.h"
#include "system/Report.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using drive::Session;
using engine::Vec2;
using DisplayMode = ShopManager::DisplayMode;
using Sequence = ZVTutorial::Sequence;

PlayerData& player() {
    return *ZVApp::playerData();
}

PlayerItemInventory& items() {
    return *player().getItemInventory();
}

ShopManager& shop() {
    return *ZVApp::getShopManager();
}

void openShop(Session& game, DisplayMode page = DisplayMode::Menu) {
    shop().setDisplayMode(page);
    drive::showScreen(game, ZVLayerType::Shop);
}

void rewindTo(Sequence sequence) {
    while (player().getCurrentTutorialSequence() != sequence) {
        player().debug__PrevTutorialSequence();
    }
}

void readBubble(Session& game, const std::string& words) {
    game.until(words);
    game.tap("Next");
    game.untilGone(words);
}

ItemInfo firstForSale(const std::vector<ItemInfo>& rows, ItemLock currency) {
    const auto row = std::ranges::find_if(rows, [currency](const ItemInfo& each) {
        return lockOf(each) == currency && !items().getIsItemOwned(each.itemID);
    });
    if (row == rows.end()) {
        throw drive::Failure("the catalogue sells nothing for this currency");
    }
    return *row;
}

void select(Session& game, const ItemInfo& row) {
    game.find<ShopSidebarNode>()->itemSelectedFromScrollContent(row.itemID, 0);
}

TEST(ShopTutorial, FirstVisitEquipsTheFreeWeaponAndGivesABag) {
    Session game({.profile = drive::Profile::Early});
    game.boot();
    rewindTo(Sequence::FirstShop);
    items().setEquippedWeapon("Weapon0");
    items().setEquippedBag("Bag0");
    const int coins = player().getActualSoftCurrency();
    openShop(game, DisplayMode::Special);

    game.tap("weaponBtn");
    readBubble(game, "This is the Weapon Shop.");
    game.until("free weapon");
    game.tap(shop().getWeaponDataFromID("Weapon1")->getshortName());
    for (const char* words : {"compares to your old one", "special abilities", "Abilities trigger"}) {
        readBubble(game, words);
    }
    game.tap("buyBtn");
    game.until("upgrade available");
    game.tap("backBtn");
    game.until([&game] { return game.find<ShopLayer>()->getStepId() == ShopLayer::Step::OpenBag; }, "the next step");
    game.tap("bagBtn");
    readBubble(game, "your current Health");
    game.tap("buyBtn");
    game.tap("OKAY");
    game.untilGone("stronger than ever");

    EXPECT_EQ(items().getEquippedWeapon(), "Weapon1");
    EXPECT_EQ(items().getEquippedBag(), "Bag1");
    EXPECT_EQ(player().getActualSoftCurrency(), coins);
    EXPECT_EQ(player().getCurrentTutorialSequence(), Sequence::MagicPreBattle);
    game.tap("closeBtn");
    game.until([] { return ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap); }, "the world map");
}

TEST(ShopTutorial, SecondVisitGivesTheFirstShield) {
    Session game({.profile = drive::Profile::Early});
    game.boot();
    rewindTo(Sequence::SecondShop);
    player().setMaxZone(5);
    player().unequipShield();
    items().removeOwnedItem("Shield0");
    const int gems = player().getActualHardCurrency();
    openShop(game);

    game.tap("shieldBtn");
    for (const char* words : {"shield's strength", "even protect you", "40 GEMS"}) {
        readBubble(game, words);
    }
    game.tap("buyBtn");
    EXPECT_TRUE(items().getIsItemOwned("Shield0"));
    game.tap("buyBtn");

    EXPECT_EQ(items().getEquippedShield(), "Shield0");
    EXPECT_EQ(player().getActualHardCurrency(), gems);
    EXPECT_EQ(player().getCurrentTutorialSequence(), Sequence::Closing);
    game.tap("closeBtn");
}

TEST(ShopScreen, WhatIsBoughtAndEquippedOutlastsARestart) {
    TemporaryFolder folder;
    const drive::SessionOptions options{.profile = drive::Profile::Middle, .dataFolder = folder.path()};
    playOnce(options, [](Session& game) {
        player().addHardCurrency(1000);
        const int coins = player().getActualSoftCurrency();
        const int gems = player().getActualHardCurrency();
        const ItemInfo weapon = firstForSale(shop().getWeaponList(), ItemLock::ForCoins);
        const ItemInfo shield = firstForSale(shop().getShieldList(), ItemLock::ForGems);
        openShop(game);
        for (const auto& [button, row] : {std::pair("weaponBtn", weapon), std::pair("shieldBtn", shield)}) {
            game.tap(button);
            game.wait(1);
            select(game, row);
            game.tap("buyBtn");
            game.tap("EQUIP");
            game.until("EQUIPPED");
            game.back();
            game.wait(1);
        }
        EXPECT_EQ(player().getActualSoftCurrency(), coins - weapon.softCurrencyCost);
        EXPECT_EQ(player().getActualHardCurrency(), gems - shield.hardCurrencyCost);
        EXPECT_EQ(items().getEquippedWeapon(), weapon.itemID);
        EXPECT_EQ(items().getEquippedShield(), shield.itemID);
        game.tap("bagBtn");
        game.wait(1);
        game.tap("buyBtn");
    });
    playOnce(options, [](Session&) {
        EXPECT_NE(items().getEquippedWeapon(), "Weapon1");
        EXPECT_NE(items().getEquippedShield(), "Shield0");
        EXPECT_EQ(items().getEquippedBag(), "Bag1");
    });
}

TEST(ShopScreen, DraggingTheListSelectsNothingAndATapDoes) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    openShop(game, DisplayMode::Weapon);
    const std::string equipped = shop().getWeaponDataFromID(items().getEquippedWeapon())->getName();
    game.drag({556, 200}, {556, 600});
    game.wait(1);
    EXPECT_EQ(game.find("weaponNameLabel"), game.find(equipped));
    game.tap(Vec2(556, 300));
    game.wait(0.5);
    EXPECT_NE(game.find("weaponNameLabel"), game.find(equipped));
}

TEST(ShopScreen, ADoubleTapBuysOneBundle) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    player().infiniteEnergyPurchased();
    items().addPurchasedBundle("Bundle0", false);
    const ItemInfo bundle = *shop().getResourceById("Bundle1");
    const BundleItemInfo& spell = bundle.bundleItems.front();
    const int coins = player().getActualSoftCurrency();
    const int casts = player().getSpellInventory()->getCountForSpell(spell.itemId);
    openShop(game, DisplayMode::Special);

    const Vec2 button = game.find(std::to_string(bundle.softCurrencyCost))->convertToWorldSpaceAR(Vec2::ZERO);
    game.tap(button);
    game.tap(button);
    EXPECT_EQ(player().getActualSoftCurrency(), coins - bundle.softCurrencyCost);
    EXPECT_EQ(player().getSpellInventory()->getCountForSpell(spell.itemId), casts + spell.amount);
}

TEST(ShopScreen, ACancelledStorePurchaseGivesInputBack) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    openShop(game, DisplayMode::Special);
    game.tap("9.99");
    game.tap("Cancel");
    game.tap("OK");
    EXPECT_FALSE(player().getInfiniteEnergyAvailable());
    game.tap("9.99");
    game.tap("Buy");
    game.until([] { return player().getInfiniteEnergyAvailable(); }, "infinite energy");
}

TEST(ShopBagPage, StaysAsItIsForABagThatIsNotInTheCatalogue) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    openShop(game, DisplayMode::Bag);
    const std::string name = player().getBagData()->getName();
    items().setEquippedBag("NoSuchBag");
    game.find<ShopBagNode>()->setItemData({});
    game.step();
    EXPECT_TRUE(game.sees(name));
}

TEST(ShopBagPage, FinishesAnUpgradeFromABagWithoutAPicture) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    const sys::Report::ExpectedMiss expected;
    shop().getResourceById(items().getEquippedBag())->plist = "plist/bags/NoSuchBag.plist";
    openShop(game, DisplayMode::Bag);
    game.tap("buyBtn");
    game.until(player().getBagData()->getName());
    game.tap("buyBtn");
    EXPECT_EQ(items().getEquippedBag(), "Bag2");
}

} // namespace
