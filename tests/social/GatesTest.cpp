/*
 * Opens each social gate in the ways a player can: for coins, for gems in place of missing keys,
 * and with keys from friends. A test walks up to a gate with approach(), pays or asks in its
 * popup, and hands over to expectOpens(), which sees the celebration through and checks the
 * player's gate state. Prices come from the shop catalogue, where a gate's id is also the id of
 * its row.
 */
#include "server/Achievement.h"
#include "shell/util/Utils.h"
#include "shop/ShopManager.h"
#include "social/SocialServices.h"
#include "social/screens/SocialGateIcon.h"
#include "tests/shop/Shopper.h"
#include "tests/social/SocialGame.h"

namespace {

struct Gate {
    const char* id;
    int zoneBehind;
};

constexpr Gate GATES[] = {{"gate_forest_0", 16}, {"gate_water_0", 29}, {"gate_fire_0", 42}};

class Gates : public SocialGame {
protected:
    Gates() : SocialGame(drive::Profile::Late) {}

    // Several gate icons may be showing, so the one to tap is picked by its id. On return the
    // gate's popup is open with its coin button in view.
    void approach(const Gate& gate) {
        drive::standAtGate(m_game, gate.id, gate.zoneBehind);
        for (SocialGateIcon* icon : allShown<SocialGateIcon>()) {
            if (icon->getSocialGateId() == gate.id) {
                m_game.tap(icon->getButton());
            }
        }
        m_game.until("m_unlockScBtn");
    }

    // Call it once the gate has been paid for or its keys are in. It closes the popup that
    // follows, then expects no current gate and this one recorded as just unblocked.
    void expectOpens(const Gate& gate) {
        m_game.until("m_mainImgAnchor");
        m_game.tap("m_closeBtn");
        untilNoPopup(m_game);
        EXPECT_EQ(player().getCurrentGate(), "");
        EXPECT_EQ(player().getSgIdJustUnblocked(), gate.id);
        m_game.wait(10);
    }

    static const ItemInfo& priceOf(const Gate& gate) { return *ZVApp::getShopManager()->getResourceById(gate.id); }
};

TEST_F(Gates, EachOpensForCoins) {
    for (const Gate& gate : GATES) {
        // Read anew for each gate, since the one before has already been paid for from the same
        // purse.
        const int coins = player().getActualSoftCurrency();
        approach(gate);
        m_game.tap("m_unlockScBtn");
        expectOpens(gate);
        EXPECT_EQ(player().getActualSoftCurrency(), coins - priceOf(gate).softCurrencyCost);
    }
}

TEST_F(Gates, EachOpensForGemsForTheMissingKeys) {
    for (const Gate& gate : GATES) {
        const int gems = player().getActualHardCurrency();
        Request::insertStoredGateKeysToCache(gate.id, {"1"});
        approach(gate);
        m_game.tap("m_unlockHcBtn");
        expectOpens(gate);
        // A gate takes three keys and the price in gems is for one key. With one stored above, two
        // are left to buy.
        EXPECT_EQ(player().getActualHardCurrency(), gems - 2 * priceOf(gate).hardCurrencyCost);
    }
}

TEST_F(Gates, ATopUpRefreshesTheBalanceAndOnlyTheNextPressPays) {
    const Gate& gate = GATES[0];
    const Shopper shopper(m_game);
    const ProductInfo coinPack = shop().getScList().front();
    // With an empty purse, both ways of paying lead to a popup about the shortage and not through
    // the gate.
    setPurse(0, 0);
    approach(gate);
    m_game.tap("m_unlockScBtn");
    shopper.untilPopup(Popup::Type::InsufficientCoins);
    m_game.back();

    m_game.tap("m_unlockHcBtn");
    shopper.untilPopup(Popup::Type::InsufficientGems);
    shopper.tapPack(shop().getHcList().front());
    shopper.payInStore();
    shopper.untilPopup(Popup::Type::SocialGate);
    // Coming back from the store with enough gems must not open the gate by itself; the player
    // still stands before it.
    EXPECT_EQ(player().getCurrentGate(), gate.id);
    EXPECT_EQ(shopper.textOf("m_currntHcAmountLabel"), Utils::formatNumber(gems()));

    m_game.tap("m_addHcBtn");
    shopper.tapPack(shop().getHcList().front());
    shopper.payInStore();
    m_game.tap("m_addScBtn");
    shopper.tapPack(coinPack);
    shopper.untilPopup(Popup::Type::SocialGate);
    EXPECT_EQ(shopper.textOf("m_currntScAmountLabel"), Utils::formatNumber(coinPack.amount));

    // Taken after all the top-ups, so the difference below is the price of the gate alone: three
    // keys, as none is stored.
    const int held = gems();
    m_game.tap("m_unlockHcBtn");
    expectOpens(gate);
    EXPECT_EQ(gems(), held - 3 * priceOf(gate).hardCurrencyCost);
}

TEST_F(Gates, EachOpensWithFriendsKeys) {
    SocialServices::getInstance()->loadAchievementData();
    drive::logInWithFriends(m_game);
    for (const Gate& gate : GATES) {
        approach(gate);
        m_game.tap("m_fbBtn");
        m_game.tap("m_sendButton");
        m_game.tap("m_closeBtn");
        untilNoPopup(m_game);
        drive::collectMail(m_game);
        // No unlock button is pressed in this test. Once the mail with the keys is in, showing the
        // map is what opens the gate.
        drive::showScreen(m_game, ZVLayerType::WorldMap);
        expectOpens(gate);
        // This is 25 hours in seconds, so more than a day lies between asking for one gate's keys
        // and the next.
        m_game.skip(25 * 3600);
    }
    m_game.wait(1);
    EXPECT_TRUE(std::ranges::any_of(ServerAPI::Achievement().getAll(), [](const ServerAPI::Achievement::Item& item) {
        return item.id == "HelpFromMyFriends" && item.complete;
    }));
}

TEST_F(Gates, OneWithoutACatalogueRowCannotBePaidFor) {
    // The popup still opens for an id that the catalogue lacks, but without a price neither button
    // may be pressed.
    player().setCurrentGate("gate_nowhere");
    drive::showPopup(m_game, Popup::Type::SocialGate);
    EXPECT_FALSE(isEnabled("m_unlockHcBtn"));
    EXPECT_FALSE(isEnabled("m_unlockScBtn"));
}

} // namespace
