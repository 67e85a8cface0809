/*
 * Exercises purchases made through the platform's store, the goods they deliver, and the lists and
 * popups that offer them. Failures are provoked by cancelling, by going offline or by replacing
 * Java methods, and must leave the balance unchanged and the screen responsive. Deliveries are
 * checked again in a second session over the same data folder, which shows that they were saved.
 * The remaining tests look at the packs on screen: which taps they accept, which pictures they
 * show, and how the lists fit screens of different heights.
 */
#include "tests/shop/Shopper.h"

#include "data/PlayerItemInventory.h"
#include "java/Bridge.h"
#include "liveops/TriggeredPopupManager.h"
#include "shell/AndroidUtil.h"
#include "shell/util/Utils.h"
#include "shopui/popups/CurrencyScrollView.h"
#include "shopui/popups/VideoOffer.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StorePurchase : public ShopTest {
protected:
    // Shows the processing notice first, so that a failed purchase also has to clear it away.
    void buy(const std::string& productId, ProductType type) {
        shop().doAlertAction(AlertActionType::processingStore);
        shop().startProductPurchaseFlow(productId, type, record());
    }

    // Opening and closing the settings proves that nothing left over from the purchase still
    // swallows taps. No answer is expected, because these failures are told by an alert and not
    // through the callback.
    void expectNothingChargedAndInputBack(int gemsBefore) {
        EXPECT_EQ(gems(), gemsBefore);
        EXPECT_THAT(answers, IsEmpty());
        game.tap("m_settingsButton");
        shopper.untilPopup(Popup::Type::Settings);
        game.back();
        shopper.untilPopup(Popup::Type::None);
    }
};

TEST_F(StorePurchase, EveryFailureShowsItsAlertChargesNothingAndGivesInputBack) {
    const int before = gems();
    const std::string pack = shop().getHcList().front().productId;

    buy(pack, ProductType::hardCurrency);
    shopper.answerStore("Cancel");
    shopper.dismissAlert("purchase_cancelled");
    expectNothingChargedAndInputBack(before);

    // The pack exists, but is asked for under types it does not belong to.
    for (const auto type : {ProductType::special, static_cast<ProductType>(7)}) {
        buy(pack, type);
        shopper.dismissAlert("purchase_product_not_available");
        expectNothingChargedAndInputBack(before);
    }

    game.run("offline");
    buy(pack, ProductType::hardCurrency);
    shopper.dismissAlert("purchase_no_connection");
    // The connection returns before the check, so that later cases do not fail for want of it.
    game.run("online");
    expectNothingChargedAndInputBack(before);

    const std::string activity = AndroidUtil::getAppMainActivityName();
    // Replies at once with true but for another product, so the shop must not credit the pack that
    // was asked for. The replacement stays for the rest of the session, which is why this case
    // comes last.
    java::defineMethod(activity, "requestBilling", [activity](const std::string&, const std::string& empty) {
        java::callNative(activity, "transactionDone", true, std::string("some.other.product"), empty, empty, empty);
    });
    buy(pack, ProductType::hardCurrency);
    shopper.dismissAlert("purchase_failed");
    expectNothingChargedAndInputBack(before);
}

TEST_F(StorePurchase, ASaleWhosePurchaseCannotBeginClosesWithItsAlert) {
    const int before = gems();
    game.run("offline");
    // The popup shows the sale of the current placement, so the placement is set before it opens.
    ZVApp::getTriggeredPopupManager()->setCurrentPlayHavenPlacement(PlacementGeneralSale);
    ZVApp::layerManager()->showPopupNotification(Popup::Type::PlayHaven);
    game.tap("Get it");
    shopper.dismissAlert("purchase_no_connection");
    game.run("online");
    // The sale goes away after its alert without a tap on a close button.
    shopper.untilPopup(Popup::Type::None);
    expectNothingChargedAndInputBack(before);
}

TEST_F(StorePurchase, ASaleBoughtFromBehindAnotherPopupClosesWhenItsPurchaseFails) {
    const int before = gems();
    game.run("offline");
    ZVApp::getTriggeredPopupManager()->setCurrentPlayHavenPlacement(PlacementGeneralSale);
    ZVApp::layerManager()->showPopupNotification(Popup::Type::PlayHaven);
    // The offer now lies on top of the sale, whose button can still be reached by the tap below.
    ZVApp::layerManager()->showPopupNotification(Popup::Type::InfiniteEnergyUpsell);
    shopper.untilPopup(Popup::Type::InfiniteEnergyUpsell);
    game.tap("Get it");
    shopper.dismissAlert("purchase_no_connection");
    game.run("online");
    game.tap("m_closeButton");
    // Closing the offer would bring the sale back to the top if it were still open, so reaching no
    // popup shows that it has closed too.
    shopper.untilPopup(Popup::Type::None);
    expectNothingChargedAndInputBack(before);
}

TEST_F(StorePurchase, OverlappingProductChecksAnswerTheCallerOnce) {
    shop().recheckPurchasableProducts(record());
    // Two replies arrive for one request. The first may answer the caller, the second must not
    // answer again.
    shop().checkPurchasableProductsCallback({});
    shop().checkPurchasableProductsCallback({});
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(StorePurchase, ARowTakesNoTapWhileDraggedOrScrolledUnderTheCloseButton) {
    const ProductInfo pack = shop().getScList().front();
    // Gems to pay with and no coins, so a tap that slipped through would show up as coins.
    setPurse(0, 1000);
    ZVApp::layerManager()->showPopupNotification(Popup::Type::BuyCoins);
    engine::Node* button = shopper.buttonOf(pack);
    const engine::Vec2 start = button->convertToWorldSpaceAR(engine::Vec2::ZERO);
    // The finger comes down on the button but moves 25 units before it lifts, which makes it a
    // drag and not a tap.
    game.drag(start, start + engine::Vec2(0, 25));
    EXPECT_EQ(coins(), 0);

    // As far as a short screen lets the list scroll.
    const float topBarY = game.find("closeBtn")->convertToWorldSpaceAR(engine::Vec2::ZERO).y;
    engine::Node* list = game.find<CurrencyScrollView>()->getContainer();
    // Moves the list by the distance between the bar and the button. With the button at y 300 and
    // the bar at 900 it goes up by 600, and the button ends up right behind the bar.
    list->setPositionY(list->getPositionY() + topBarY - start.y);
    // The button's own x, so the tap would hit it if the bar did not keep it from taking taps.
    game.tap(engine::Vec2(start.x, topBarY));
    EXPECT_EQ(coins(), 0);
}

/// Where in its sheet the heap that each pack on screen shows is cut, by the pack's product.
std::map<std::string, std::array<float, 4>> heapsOnScreen(const std::string& icon) {
    std::map<std::string, std::array<float, 4>> heaps;
    const drive::Sight sight;
    for (const drive::SeenNode& seen : sight.nodes()) {
        const auto* heap = dynamic_cast<const engine::Sprite*>(seen.node.get());
        if (!heap || heap->getMemberName() != icon)
            continue;
        // Climbs to the row that holds the heap to learn its product. A heap outside any row is
        // left out.
        for (const engine::Node* node = heap; node; node = node->getParent()) {
            if (const auto* row = dynamic_cast<const CurrencyRow*>(node)) {
                // The cut within the sheet tells the pictures apart, so two sprites that show the
                // same picture compare equal.
                const engine::Rect cut = heap->getSpriteFrame()->getRect();
                heaps[row->getProductId()] = {cut.origin.x, cut.origin.y, cut.size.width, cut.size.height};
                break;
            }
        }
    }
    return heaps;
}

// The packs that make up a shortfall show the heaps that the same packs show in the list: the free pack of a video,
// the smallest of the gem packs, too.
TEST_F(StorePurchase, APackOfferedForAShortfallShowsItsHeapFromTheList) {
    struct Case {
        PaymentType payment;
        int price;
        Popup::Type list;
        Popup::Type shortfall;
        std::string icon;
    };
    for (const Case& each :
         {Case{PaymentType::softCurrency, 6500, Popup::Type::BuyCoins, Popup::Type::InsufficientCoins, "scIcon"},
          Case{PaymentType::hardCurrency, 180, Popup::Type::BuyGems, Popup::Type::InsufficientGems, "hcIcon"}}) {
        SCOPED_TRACE(each.icon);
        // The prices exceed this purse by 2250 coins and by 45 gems, so both cases open their
        // shortfall popup.
        setPurse(4250, 135);
        ZVApp::layerManager()->showPopupNotification(each.list);
        game.until("coinHoard");
        game.wait(1);
        const auto inList = heapsOnScreen(each.icon);
        // Guards the comparison below: a list that had not been filled would have nothing to
        // compare with.
        ASSERT_GE(inList.size(), 5u);
        game.tap("closeBtn");
        shopper.untilPopup(Popup::Type::None);

        buyEntry(each.payment, each.price);
        shopper.untilPopup(each.shortfall);
        game.wait(1);
        const auto offered = heapsOnScreen(each.icon);
        ASSERT_EQ(offered.size(), 3u);
        std::set<std::array<float, 4>> distinct;
        for (const auto& [product, heap] : offered) {
            ASSERT_TRUE(inList.contains(product)) << product;
            EXPECT_EQ(heap, inList.at(product)) << product;
            distinct.insert(heap);
        }
        // Equal cuts fall together in the set, so equal sizes mean that the three packs show three
        // different heaps.
        EXPECT_EQ(distinct.size(), offered.size());
        // Without this the case would pass even if the video's pack were not among the three.
        if (each.payment == PaymentType::hardCurrency) {
            EXPECT_TRUE(offered.contains(VideoOffer::PRODUCT_ID)) << "no video pack to compare";
        }
        game.tap("closeBtn");
        shopper.untilPopup(Popup::Type::None);
    }
}

// Each list shows a heap that grows with each pack, not one figure for all of them.
TEST_F(StorePurchase, EachPackShowsAHeapOfItsOwn) {
    struct List {
        Popup::Type popup;
        std::string icon;
    };
    for (const List& list : {List{Popup::Type::BuyCoins, "scIcon"}, List{Popup::Type::BuyGems, "hcIcon"}}) {
        SCOPED_TRACE(list.icon);
        ZVApp::layerManager()->showPopupNotification(list.popup);
        game.until(list.icon);
        // Searches depth first and returns the first sprite of that name. It is held in a
        // std::function because a lambda cannot otherwise call itself by name.
        const std::function<engine::Sprite*(engine::Node*)> heapOf = [&](engine::Node* node) -> engine::Sprite* {
            if (node->getMemberName() == list.icon) {
                return dynamic_cast<engine::Sprite*>(node);
            }
            for (engine::Node* child : node->getChildren()) {
                if (engine::Sprite* found = heapOf(child)) {
                    return found;
                }
            }
            return nullptr;
        };
        // Rows that share one frame add it once, so the set is as large as the list only if no two
        // rows look alike.
        std::set<const engine::SpriteFrame*> heaps;
        const auto& rows = game.find<CurrencyScrollView>()->getContainer()->getChildren();
        for (engine::Node* row : rows) {
            engine::Sprite* heap = heapOf(row);
            ASSERT_NE(heap, nullptr);
            heaps.insert(heap->getSpriteFrame());
        }
        EXPECT_GE(rows.size(), 5u);
        EXPECT_EQ(heaps.size(), rows.size());
        game.tap("closeBtn");
        game.untilGone(list.icon);
    }
}

TEST(StoreGoods, HaveNoPriceUntilTheStoreConfirmsThem) {
    drive::Session game({.profile = drive::Profile::Early});
    java::Strings offered;
    const std::string activity = AndroidUtil::getAppMainActivityName();
    // Installed before the boot, so a check made while booting already gets this reply. The list
    // of offered products is captured by reference: it starts empty, and filling it later changes
    // the next reply.
    java::defineMethod(activity, "checkProducts", [&](const java::Strings&) {
        // Posted to run later, so the reply does not arrive inside the call that asks for it.
        game.host().post([&] {
            // One price for each offered product, so the lists match in length and are all empty
            // at first.
            const java::Strings prices(offered.size(), "2.50");
            java::callNative(activity, "requestProductsData", offered, prices, prices, prices);
        });
    });
    game.boot();
    const Shopper shopper(game);
    const ProductInfo pack = shop().getHcList().front();

    // One gem more than the player has, enough to open the shortfall popup without any priced
    // packs to fill it.
    shop().startDynamicPriceItemPurchaseFlow("Entry", ItemType::floorEntry, PaymentType::hardCurrency, {}, gems() + 1);
    shopper.dismissAlert("store_not_available");
    EXPECT_EQ(shopper.textOf("hcPriceLabel"), "...");
    // A pack without a price must not start a purchase, however often it is tapped.
    shopper.doubleTap(shopper.buttonOf(pack));
    EXPECT_FALSE(game.sees(ZVApp::stringForKey("purchase_processing")));

    // The store names the product in lower case, and the shop still has to match it to its pack.
    offered = {Utils::toLowerCase(pack.productId)};
    game.tap("m_addHardCurrencyButton");
    shopper.untilPopup(Popup::Type::BuyGems);
    game.back();
    // The gem list was opened over the shortfall, which comes back once the list is closed and now
    // shows the store's price.
    shopper.untilPopup(Popup::Type::InsufficientGems);
    game.tap("2.50");
    shopper.payInStore();
    shopper.untilPopup(Popup::Type::None);
}

TEST(StoreGoods, AGemPackAndAValuePackAreCreditedOnceAndKept) {
    TemporaryFolder folder;
    const drive::SessionOptions options{.profile = drive::Profile::Early, .dataFolder = folder.path()};
    playOnce(options, [](drive::Session& game) {
        const Shopper shopper(game);
        // From an empty purse, the sums in the second session are exactly what the two packs
        // delivered.
        setPurse(0, 0);
        drive::showPopup(game, Popup::Type::BuyGems);
        // The second tap falls while the first purchase is starting and must not lead to another.
        shopper.doubleTap(shopper.buttonOf(shop().getHcList().front()));
        shopper.payInStore();
        shopper.untilPopup(Popup::Type::None);

        ZVApp::getTriggeredPopupManager()->setCurrentPlayHavenPlacement(PlacementGeneralSale);
        ZVApp::layerManager()->showPopupNotification(Popup::Type::PlayHaven);
        game.tap("Get it");
        shopper.payInStore();
        shopper.untilPopup(Popup::Type::None);
    });
    playOnce(options, [](drive::Session&) {
        const ProductInfo valuePack = shop().getValuePackList().front();
        // Read after a restart: one of each pack. A second credit or a lost one would change the
        // sum.
        EXPECT_EQ(gems(), shop().getHcList().front().amount + valuePack.amount);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(valuePack.bonusItems.empty());
        for (const ProductBonusItemInfo& bonus : valuePack.bonusItems) {
            if (bonus.type == ItemType::softCurrency)
                EXPECT_EQ(coins(), bonus.amount);
            else
                EXPECT_TRUE(player().getItemInventory()->getIsItemOwned(bonus.itemId));
        }
    });
}

TEST(StoreGoods, InfiniteEnergyIsKeptAndComesBackOnANewInstallation) {
    TemporaryFolder folder;
    const drive::SessionOptions options{.profile = drive::Profile::Early, .dataFolder = folder.path()};
    playOnce(options, [](drive::Session& game) {
        const Shopper shopper(game);
        shopper.enterZone();
        game.tap("m_addEnergyButton");
        game.tap("m_button");
        // Does not use payInStore, because this purchase ends in a popup with its own button and
        // not in the usual alert.
        shopper.answerStore("Buy");
        game.tap("m_okBtn");
        shopper.untilPopup(Popup::Type::None);
        EXPECT_TRUE(game.sees("m_infiniteEnergyNode"));
    });
    playOnce(options, [](drive::Session& game) {
        EXPECT_TRUE(player().getInfiniteEnergyAvailable());
        // Empty until the popup reports, which keeps no answer apart from an answer of 0.
        std::optional<int> result;
        ZVApp::layerManager()->showPopupNotification(Popup::Type::InfiniteEnergyUpsell, [&](int r) { result = r; });
        game.until([&result] { return result == 1; }, "the needless offer to close itself");
    });

    // Runs a way of getting infinite energy back in a session with a data folder of its own. Only
    // the store's file is brought over from the first installation, so the player's saved data
    // does not come along and the goods can return only through the store.
    const auto onNewInstallation = [&folder](const std::function<void(drive::Session&, const Shopper&)>& regain) {
        playOnce({.profile = drive::Profile::Early}, [&](drive::Session& game) {
            std::filesystem::copy(std::filesystem::path(folder.path()) / "store.json", game.dataFolder());
            // Shows that the copied file alone grants nothing, so what follows is the work of the
            // restore.
            EXPECT_FALSE(player().getInfiniteEnergyAvailable());
            regain(game, Shopper(game));
            EXPECT_TRUE(player().getInfiniteEnergyAvailable());
        });
    };
    // The first way back is the restore button in the account settings.
    onNewInstallation([](drive::Session& game, const Shopper& shopper) {
        game.tap("m_settingsButton");
        game.tap("accountButton");
        game.tap("restoreButton");
        shopper.dismissAlert("restore_succeeded");
    });
    // The second way is to tap the offer again: the store already counts it as bought, so it is
    // restored without a checkout.
    onNewInstallation([](drive::Session& game, const Shopper& shopper) {
        drive::showPopup(game, Popup::Type::RefillEnergy);
        game.tap("m_infiniteButton");
        shopper.dismissAlert("restore_succeeded_android");
        shopper.untilPopup(Popup::Type::None);
    });
}

// A bounding box is given in the parent's space. Both corners are converted, so that a scaled
// parent changes the size as well as the position.
engine::Rect onScreen(const engine::Node& node) {
    const engine::Rect box = node.getBoundingBox();
    const engine::Vec2 low = node.getParent()->convertToWorldSpace(box.origin);
    const engine::Vec2 high = node.getParent()->convertToWorldSpace(box.origin + engine::Vec2(box.size));
    return {low, engine::Size(high - low)};
}

// The parameter is the height of the screen in pixels. The width stays at 640.
class PackLists : public testing::TestWithParam<int> {};

TEST_P(PackLists, TheHoardReachesUpToTheLastPackWhereThereIsRoomUnderIt) {
    drive::Session game({.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    const Shopper shopper(game);
    for (const Popup::Type list : {Popup::Type::BuyCoins, Popup::Type::BuyGems}) {
        SCOPED_TRACE(static_cast<int>(list));
        ZVApp::layerManager()->showPopupNotification(list);
        game.until("closeBtn");
        game.wait(1);
        // Starts at the top of the screen and sinks to the lowest edge of any row.
        float lastPackFoot = ZVApp::screenSize().height;
        for (const engine::Node* row : game.find<CurrencyScrollView>()->getContainer()->getChildren()) {
            lastPackFoot = std::min(lastPackFoot, onScreen(*row).getMinY());
        }
        const engine::Node* hoard = game.find("coinHoard");
        // Packs that end at 40 or lower leave no real gap, and then the hoard is not checked.
        if (lastPackFoot > 40) {
            ASSERT_TRUE(hoard->isVisible()) << "a bare band lies under the packs";
            // The hoard's glow and the top of its pile may lie behind the last pack.
            EXPECT_GE(onScreen(*hoard).getMaxY(), lastPackFoot + 20) << "a bare band parts the hoard from the packs";
            EXPECT_LE(hoard->getScale(), 1.8f) << "the hoard's pieces dwarf the packs' own";
        }
        game.tap("closeBtn");
        shopper.untilPopup(Popup::Type::None);
    }
}

// The gem list starts right under the bar, so its title rides in the bar, between the balance and the close button:
// with room on every side, not pressed against them or the bar's edges.
TEST_P(PackLists, TheGemTitleStandsClearInsideTheBar) {
    drive::Session game({.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    ZVApp::layerManager()->showPopupNotification(Popup::Type::BuyGems);
    game.until("closeBtn");
    game.wait(1);
    // The least gap to the neighbours at the sides, and below it the least gap to the bar's edges.
    // An overlap gives a negative gap and fails as well. A balance that ends at 150 needs a title
    // that starts at 174 or later.
    constexpr float ROOM = 24;
    constexpr float EDGE_ROOM = 10;
    const engine::Rect ribbon = onScreen(*game.find("shop_gem_top_banner"));
    const engine::Rect bar = onScreen(*game.find("topNavNode"));
    EXPECT_GE(ribbon.getMinX() - onScreen(*game.find("hcContainer")).getMaxX(), ROOM) << "to the balance";
    EXPECT_GE(onScreen(*game.find("closeBtn")).getMinX() - ribbon.getMaxX(), ROOM) << "to the close button";
    EXPECT_GE(bar.getMaxY() - ribbon.getMaxY(), EDGE_ROOM) << "to the screen's top";
    EXPECT_GE(ribbon.getMinY() - bar.getMinY(), EDGE_ROOM) << "to the bar's foot";
}

// Runs both list tests on a short, a middle and a tall screen, since the room under the packs
// depends on the height.
INSTANTIATE_TEST_SUITE_P(Heights, PackLists, testing::Values(853, 960, 1136));

} // namespace
