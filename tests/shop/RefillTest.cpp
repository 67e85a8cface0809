/*
 * Covers refilling energy and health: with gems, free of charge, by watching a video, by asking
 * friends, and with infinite energy. A test lowers energy or health, opens a popup by a tap or
 * directly, and compares the player's data with what the labels show. Popups can hand over to
 * others, so the tests wait for the expected one to be on top before they read or tap.
 */
#include "tests/shop/Shopper.h"

#include "engine/text/Label.h"
#include "map/session/ZoneSessionData.h"
#include "shopui/popups/VideoOffer.h"

namespace {

using Refill = ShopTest;

TEST_F(Refill, TheFirstEnergyRefillIsFreeAndTheNextCostsGems) {
    const int cost = shop().getRefillEnergyList().front().hardCurrencyCost;
    // Enough for two refills. The free one must leave it untouched, and after the double tap one
    // price must remain, although a second charge would have been affordable.
    setPurse(0, 2 * cost);
    shopper.enterZone();
    player().consumeEnergyCount(PlayerData::MAX_ENERGY);
    game.tap("m_addEnergyButton");
    shopper.untilPopup(Popup::Type::RefillEnergyFree);
    game.back();
    game.tap("m_refillButton");
    shopper.untilPopup(Popup::Type::None);
    EXPECT_EQ(player().getEnergyCount(), PlayerData::MAX_ENERGY);
    EXPECT_EQ(gems(), 2 * cost);

    player().consumeEnergyCount(4);
    game.tap("m_addEnergyButton");
    shopper.untilPopup(Popup::Type::RefillEnergy);
    shopper.doubleTap("m_refillButton");
    shopper.untilPopup(Popup::Type::None);
    EXPECT_EQ(player().getEnergyCount(), PlayerData::MAX_ENERGY);
    EXPECT_EQ(gems(), cost);
}

TEST_F(Refill, AToppedUpPlayerTapsAgainAndTheCountdownGoesOn) {
    const ProductInfo pack = shop().getHcList().front();
    setPurse(0, 0);
    player().consumeEnergyCount(4);
    drive::showPopup(game, Popup::Type::RefillEnergy);
    game.tap("m_refillButton");
    shopper.tapPack(pack);
    shopper.payInStore();
    shopper.untilPopup(Popup::Type::RefillEnergy);
    // Four of ten were used, and buying gems has not refilled them. The player has to tap again.
    EXPECT_EQ(shopper.textOf("m_energyCountLabel"), "6");
    EXPECT_EQ(shopper.textOf("m_hardCurrencyLabel"), std::to_string(pack.amount));

    // Fifteen minutes bring one point of energy. The next countdown has then just started, so it
    // reads 14 minutes and some seconds.
    game.skip(900);
    game.wait(1.1);
    EXPECT_EQ(shopper.textOf("m_energyCountLabel"), "7");
    EXPECT_THAT(shopper.textOf("m_timeLabel"), testing::MatchesRegex("14:[0-5][0-9]"));
    game.tap("m_refillButton");
    EXPECT_EQ(player().getEnergyCount(), PlayerData::MAX_ENERGY);
}

TEST_F(Refill, EachVideoEntryPaysAndHandsItsPopupBack) {
    // Plays the offered video, closes it, and waits for the popup that offered it to return to the
    // top.
    const auto watch = [this](Popup::Type opener) {
        game.tap("m_yesButton");
        game.tap("after_video_close_button");
        shopper.untilPopup(opener);
    };
    const auto leave = [this] {
        game.back();
        shopper.untilPopup(Popup::Type::None);
    };
    setPurse(0, 0);
    // Starts from no energy, so the 2 shown after the video is what it paid.
    player().consumeEnergyCount(PlayerData::MAX_ENERGY);
    drive::showPopup(game, Popup::Type::RefillEnergy);
    game.tap("m_videoADsButton");
    watch(Popup::Type::RefillEnergy);
    EXPECT_EQ(shopper.textOf("m_energyCountLabel"), "2");
    leave();

    drive::showPopup(game, Popup::Type::BuyGems);
    shopper.tapPack(VideoOffer::product());
    watch(Popup::Type::BuyGems);
    EXPECT_EQ(shopper.textOf("hcAmountLabel"), "1");
    leave();

    // One gem is left from the video before. This video adds another, so 8 of the 10 are still
    // missing.
    buyEntry(PaymentType::hardCurrency, 10);
    shopper.tapPack(VideoOffer::product());
    watch(Popup::Type::InsufficientGems);
    EXPECT_EQ(shopper.textOf("currencyNeedLabel"), "8");
    leave();
    // The entry was never covered, so closing its popup answers false.
    EXPECT_EQ(answers, std::vector{false});
}

TEST_F(Refill, InfiniteEnergyIsNotOfferedToItsOwner) {
    player().infiniteEnergyPurchased();
    int result = 0;
    ZVApp::layerManager()->showPopupNotification(Popup::Type::InfiniteEnergyUpsell,
                                                 [&result](int reported) { result = reported; });
    game.wait(2);
    // The popup reports 1 without a tap.
    EXPECT_EQ(result, 1);
}

TEST_F(Refill, AskingFriendsForEnergySignsInFirst) {
    drive::showPopup(game, Popup::Type::RefillEnergy);
    // The row offers energy from friends, and its button says that it signs in to ask them.
    const auto* words = dynamic_cast<const engine::Label*>(game.find("freeGemLabel2"));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->getString(), "ASK FRIENDS");
    game.tap("m_socialButton");
    game.tap("New profile");
    // The request for energy opens by itself after the sign-in, without a second tap on the
    // button.
    shopper.untilPopup(Popup::Type::RequestEnergy);
    game.back();
    shopper.untilPopup(Popup::Type::RefillEnergy);
    EXPECT_TRUE(game.sees("m_fbAskFriendsLabel"));
    EXPECT_FALSE(game.sees("freeGemLabel2"));
}

TEST_F(Refill, AZoneHasOneFreeChipAndADoubleTapBuysOneMore) {
    const int cost = shop().getRefillChipList().front().hardCurrencyCost;
    const ZoneSessionData& session = *player().getZoneSessionData();
    setPurse(0, 2 * cost);
    shopper.enterZone();
    // The first round uses the zone's free chip and ends at full health. The second finds no chip
    // left, so health stays at 1.
    for (const float healthAfter : {static_cast<float>(player().getMaxHealth()), 1.0f}) {
        player().setHealth(1);
        ZVApp::layerManager()->showPopupNotification(Popup::Type::LowHealth);
        game.tap("chipButton");
        shopper.untilPopup(Popup::Type::None);
        EXPECT_EQ(player().getHealth(), healthAfter);
    }

    game.tap("m_refillChipButton");
    shopper.untilPopup(Popup::Type::RefillChip);
    // The purse could pay for two chips, so one price left over shows that the second tap bought
    // nothing.
    shopper.doubleTap("m_refillChipButton");
    shopper.untilPopup(Popup::Type::None);
    EXPECT_EQ(player().getHealth(), player().getMaxHealth());
    EXPECT_EQ(gems(), cost);
    EXPECT_EQ(session.refillCoinCount, 0);
    // The free chip and the bought one. Buying a chip spends it at once, which is why none is left
    // and health is full.
    EXPECT_EQ(session.refillCoinSpent, 2);
    EXPECT_EQ(session.refillCoinsPurchased, 1);
}

} // namespace

TEST_F(Refill, APopupThatArrivesDuringAPurchaseWaitsItsTurn) {
    drive::showPopup(game, Popup::Type::InfiniteEnergyUpsell);
    game.tap("m_button");
    game.until("Contacting the store");
    // Arrives while the store is being contacted. It must not cover the purchase, and shows once
    // the cancelled purchase's alert and the offer have been closed.
    ZVApp::layerManager()->showErrorPopup({}, "Late", "It comes from elsewhere.");
    game.tap("Cancel");
    game.tap("OK");
    game.tap("m_closeButton");
    game.until("It comes from elsewhere.");
}
