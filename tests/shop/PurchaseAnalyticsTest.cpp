/*
 * Records the analytics events sent through the Java bridge while the same gem pack is bought
 * twice, and checks that the first purchase sends three more than the second.
 */
#include "tests/shop/Shopper.h"

#include "java/Bridge.h"

namespace {

using PurchaseAnalytics = ShopTest;

TEST_F(PurchaseAnalytics, OnlyTheFirstGemPackCountsAsAFirstPurchase) {
    std::vector<std::string> events;
    using Text = const std::string&;
    // Stands in for the bridge's method and keeps the first and third arguments as name=value.
    java::defineMethod("jp/dravik/zvkrealm/KontagentBridge", "customEvent",
                       [&events](Text name, Text, Text value, Text, Text, Text, Text) {
                           events.push_back(name + "=" + value);
                           return true;
                       });
    const ProductInfo pack = shop().getHcList().front();
    const std::string amount = "=" + std::to_string(pack.amount);
    // The price goes out in hundredths, so 2.50 becomes 250. Rounding keeps a product such as
    // 249.99 from losing one.
    const std::string packEvent = "Gem_Bundle_hcbundle1=" + std::to_string(std::lround(pack.price * 100));
    const auto buyPack = [&] {
        events.clear();
        drive::showPopup(game, Popup::Type::BuyGems);
        shopper.tapPack(pack);
        shopper.payInStore();
        shopper.untilPopup(Popup::Type::None);
    };
    std::vector<std::string> expected = {"Shop_IAP_Consideration=1", "Shop_IAP_PurchaseAttempt" + amount, packEvent,
                                         "Shop_IAP_Purchase" + amount, packEvent};
    // Copied before the three events of a first purchase are appended.
    const std::vector<std::string> everyTime = expected;
    expected.insert(expected.end(), {"Purchase_made=", "30_to_100_Gems_left=31", "Shop_" + packEvent});

    // The event for gems left carries this 31, the balance before the pack is added.
    setPurse(0, 31);
    buyPack();
    EXPECT_EQ(events, expected);
    buyPack();
    EXPECT_EQ(events, everyTime);
}

} // namespace
