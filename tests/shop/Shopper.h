/*
 * Shared tools for shop tests: shortcuts to the app's shop and player, a shopper that acts through
 * taps and waits, and a fixture that joins both to a booted session. The shortcuts reach global
 * app objects, so they need a session that has booted. The shopper finds nodes by name or product,
 * waits for popups to settle and then taps; the fixture collects the answers that the shop gives.
 */
#pragma once

#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "drive/Session.h"
#include "engine/text/Label.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"
#include "shopui/popups/CurrencyRow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

inline ShopManager& shop() {
    return *ZVApp::getShopManager();
}

inline PlayerData& player() {
    return *ZVApp::playerData();
}

inline int gems() {
    return player().getActualHardCurrency();
}

inline int coins() {
    return player().getActualSoftCurrency();
}

// Spends whatever is there before adding, so the result is exact whatever the purse held. Zero for
// both empties it.
inline void setPurse(int newCoins, int newGems) {
    player().spendSoftCurrency(coins());
    player().spendHardCurrency(gems());
    player().addSoftCurrency(newCoins);
    player().addHardCurrency(newGems);
}

/// Makes a shopper's moves in a booted game.
class Shopper {
public:
    // Needs a booted game, because it changes the player's data at once. Without this, account
    // reminders could come between a test's steps.
    explicit Shopper(drive::Session& game) : m_game(game) { player().neverShowSecureGuestAccountPopups(); }

    std::string textOf(const std::string& member) const {
        m_game.until(member);
        // A node that is not a label makes the cast throw, which fails the test.
        return dynamic_cast<engine::Label&>(*m_game.find(member)).getString();
    }

    /// The price button of a pack in the popup on top.
    engine::Node* buttonOf(const ProductInfo& pack) const {
        // A popup that is still moving would give a position that no longer holds when the tap
        // lands.
        m_game.wait(SETTLE_SECONDS);
        const drive::Sight sight;
        for (const drive::SeenNode& seen : sight.nodes()) {
            const auto* row = dynamic_cast<CurrencyRow*>(seen.node.get());
            if (!row || row->getProductId() != pack.productId)
                continue;
            // A row can hold several buttons, and the first one whose parents are all visible is
            // the one on show.
            for (ZVControlButton* button : row->getButtons()) {
                if (button->hasVisibleParents())
                    return button;
            }
        }
        // Throws rather than returning null, so callers can use the button without a check.
        throw drive::Failure("no row offers " + pack.productId);
    }

    void tapPack(const ProductInfo& pack) const { m_game.tap(buttonOf(pack)); }

    void doubleTap(engine::Node* button) const {
        // Worked out once, before the first tap. The second tap then lands on the same spot even
        // if the first one has moved or closed the popup.
        const engine::Vec2 centre = button->convertToWorldSpaceAR(engine::Vec2::ZERO);
        m_game.tap(centre);
        m_game.tap(centre);
    }

    void doubleTap(const std::string& member) const {
        m_game.wait(SETTLE_SECONDS);
        doubleTap(m_game.find(member));
    }

    /// Waits for the alert with that title, and closes it.
    void dismissAlert(const char* titleKey) const {
        const std::string title = ZVApp::stringForKey(titleKey);
        m_game.until(title);
        m_game.wait(SETTLE_SECONDS);
        m_game.back();
        // The next step must not find the alert still in its way.
        m_game.untilGone(title);
    }

    void answerStore(const char* choice) const {
        m_game.until("CHECKOUT");
        m_game.tap(choice);
    }

    void payInStore() const {
        answerStore("Buy");
        dismissAlert("purchase_completed");
    }

    void untilPopup(Popup::Type type) const {
        m_game.until([type] { return ZVApp::layerManager()->currentPopupType() == type; }, "the popup to change");
        // The type changes before the popup has come to rest, so taps and reads wait a little
        // longer.
        m_game.wait(SETTLE_SECONDS);
    }

    /// A zone's map has the buttons for energy and health.
    void enterZone() const {
        player().setCurrentZone(player().getMaxZone());
        drive::showScreen(m_game, ZVLayerType::ZoneMap);
        m_game.until(
            [this] {
                // The condition also acts: on each check it closes the popup that is showing,
                // until the map's entry flow has ended.
                if (ZVApp::layerManager()->isShowingPopup())
                    m_game.back();
                return !m_game.find<ZoneMapLayer>()->getIsInEntryFlow();
            },
            "the zone's notices to close");
    }

private:
    static constexpr double SETTLE_SECONDS = 0.6;

    drive::Session& m_game;
};

/// A player on the world map, with a record of what the shop has answered.
class ShopTest : public testing::Test {
protected:
    // Boots the game inside the initializer of the shopper, whose constructor already needs the
    // player's data.
    static drive::Session& booted(drive::Session& game) {
        game.boot();
        return game;
    }

    ShopManager::Callback record() {
        return [this](bool result) { answers.push_back(result); };
    }

    // The price is free to choose, so a test can set the exact shortfall it needs.
    void buyEntry(PaymentType payment, int price) {
        shop().startDynamicPriceItemPurchaseFlow("Entry", ItemType::floorEntry, payment, record(), price);
    }

    // Declared before the game, so it is destroyed after it and an answer given while the session
    // closes still has a place to go.
    std::vector<bool> answers;
    drive::Session game{{.profile = drive::Profile::Early}};
    Shopper shopper{booted(game)};
};
