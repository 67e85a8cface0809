/*
 * Registers the gallery's exhibits of shop and energy popups. Some are opened by type through
 * showPopup or showAlert, while the shortage ones come out of the shop's purchase flow. The energy
 * ones first change the player's state, so that the popup opens on a player who has spent energy.
 */
#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "liveops/VideoADsUtil.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

namespace drive {
namespace {

/// For the popups that report another type than they are opened by, which showPopup would wait for in vain.
void open(Popup::Type type) {
    ZVApp::layerManager()->showPopupNotification(type);
}

// The price has to exceed what the player holds, or the flow has no shortage to report; the
// exhibits ask for 180 in hard currency and 6500 in soft.
void fallShortOf(PaymentType payment, int price) {
    ZVApp::getShopManager()->startDynamicPriceItemPurchaseFlow("Entry", ItemType::floorEntry, payment, {}, price);
}

// Spends the energy before opening, so the popup finds the lowered count.
void showWhenTired(Session& game, Popup::Type type) {
    ZVApp::playerData()->consumeEnergyCount(7);
    showPopup(game, type);
}

// Goes offline before clearing the videos, and does both before the popup opens, so that no video
// is fetched anew in between.
void showEnergyWithoutVideo(Session& game) {
    game.run("offline");
    VideoADsUtil::clear();
    showWhenTired(game, Popup::Type::RefillEnergy);
}

const Registered<Exhibit> exhibits[] = {
    Exhibit{"packs/gems", [](Session& game) { showPopup(game, Popup::Type::BuyGems); }},
    Exhibit{"packs/coins", [](Session&) { open(Popup::Type::BuyCoins); }},
    Exhibit{"packs/not-enough-gems", [](Session&) { fallShortOf(PaymentType::hardCurrency, 180); }},
    Exhibit{"packs/not-enough-coins", [](Session&) { fallShortOf(PaymentType::softCurrency, 6500); }},
    Exhibit{"packs/low-health", [](Session&) { open(Popup::Type::LowHealth); }},
    Exhibit{"packs/refill-chip", [](Session& game) { showPopup(game, Popup::Type::RefillChip); }},
    Exhibit{"packs/energy", [](Session& game) { showWhenTired(game, Popup::Type::RefillEnergy); }},
    Exhibit{"packs/energy-no-video", showEnergyWithoutVideo},
    Exhibit{"packs/energy-free", [](Session& game) { showWhenTired(game, Popup::Type::RefillEnergyFree); }},
    Exhibit{"packs/infinite-energy", [](Session& game) { showPopup(game, Popup::Type::InfiniteEnergyUpsell); }},
    Exhibit{"packs/infinite-energy-bought",
            [](Session& game) { showAlert(game, Popup::AlertType::InfiniteEnergyPurchased); }},
};

} // namespace
} // namespace drive
