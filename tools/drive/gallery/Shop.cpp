#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "drive/Newcomer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"
#include "shopui/ShopLayer.h"

namespace drive {
namespace {

using DisplayMode = ShopManager::DisplayMode;

void showShop(Session& game, DisplayMode page) {
    ZVApp::getShopManager()->setDisplayMode(page);
    showScreen(game, ZVLayerType::Shop);
}

/// The page, after a tap on the third item of the side bar if there is a list.
Exhibit page(const std::string& name, DisplayMode mode, Profile profile = Profile::Middle) {
    const auto show = [mode](Session& game) {
        showShop(game, mode);
        if (mode == DisplayMode::Weapon || mode == DisplayMode::Shield) {
            game.tap(engine::Vec2(556, ZVApp::screenSize().height - 560));
        }
    };
    return {"shop/" + name, show, profile};
}

/// The front page as a player finds it between the two shop visits of the lessons: the shields and the specials are
/// not open yet.
Exhibit pageBeforeTheWholeShop() {
    const auto show = [](Session& game) {
        PlayerData& player = *ZVApp::playerData();
        while (player.getCurrentTutorialSequence() > ZVTutorial::Sequence::MagicPreBattle) {
            player.debug__PrevTutorialSequence();
        }
        showShop(game, DisplayMode::Menu);
    };
    return {"shop/menu-part-open", show, Profile::Early};
}

Exhibit alert(const std::string& name, Popup::AlertType type) {
    return {"shop/alert-" + name, [type](Session& game) { showAlert(game, type); }};
}

Exhibit itemInfo(const std::string& kind, const std::string& id) {
    return {"shop/info-" + kind,
            [=](Session& game) { showPopup(game, Popup::Type::ItemInfo, engine::Value(kind + "," + id)); }};
}

/// A new guest plays the tutorial until the shop's lesson comes to that step and its guidance has come to rest.
/// It is pictured that many seconds, and the gallery's settling, after the step is due.
Exhibit lesson(const std::string& name, ShopLayer::Step step, float seconds = 1.5f,
               std::vector<MeantOverlap> meant = {}) {
    const auto play = [step, seconds](Session& game) {
        const auto reached = [step] {
            const auto* shop = dynamic_cast<ShopLayer*>(ZVApp::layerManager()->peekTopLayer());
            return shop && shop->getStepId() == step;
        };
        Newcomer(game).playUntil(reached, "the shop's lesson " + std::to_string(static_cast<int>(step)));
        game.wait(seconds);
    };
    return overlapping({"shop/lesson-" + name, play, Profile::NewGuest}, std::move(meant));
}

using enum ShopLayer::Step;

const Registered<Exhibit> exhibits[] = {
    lesson("weapons", OpenWeapons),
    lesson("marks", ExplainMarks),
    lesson("comparison", ExplainComparison),
    lesson("abilities", ExplainAbilities),
    lesson("ability-hands", ExplainAbilityHands),
    lesson("equip", EquipWeapon),
    lesson("back", GoBack),
    lesson("bag", OpenBag),
    lesson("health", ExplainHealth),
    // It moves on by itself: the gift of coins rises from 1.5 s after it is due, and the next step comes in at 3 s.
    // Its bubble, at the step's place above the upgrade button, hides the side bar's Health title whole.
    lesson("coins", GiveCoins, 0.4f, {{"Health", ""}}),
    lesson("farewell", Farewell),
    lesson("shields", OpenShields),
    lesson("strength", ExplainStrength),
    lesson("protection", ExplainProtection),
    // With no shade behind it, its bubble at the screen's middle lies over the shield page's words whole.
    lesson("gems", GiveGems, 1.5f, {{"40", ""}, {"Resists", ""}, {"Strength", ""}, {"Buckler", ""}, {"Heater", ""}}),
    // With no shade behind it, the price's bubble, at the step's place above the arrow, reaches across the page and
    // the side bar, and lies over the words there whole.
    lesson("price", BuyShield, 1.5f, {{"vinegar", ""}, {"Shields", ""}, {"NEW", ""}, {"Lid", ""}, {"Buckler", ""}}),
    page("menu", DisplayMode::Menu),
    pageBeforeTheWholeShop(),
    page("weapon", DisplayMode::Weapon),
    page("weapon-locked", DisplayMode::Weapon, Profile::Early),
    page("shield", DisplayMode::Shield),
    page("bag", DisplayMode::Bag),
    // The offers that run on below the list fade out at its foot. The store product's name is written on two lines
    // closer than their boxes are high.
    overlapping(page("specials", DisplayMode::Special), {{"", "m_edgeFade"}, {"Infinite", "Energy"}}),
    // No purchase is under way that would end it.
    staged(alert("processing", Popup::AlertType::Processing)),
    alert("failed", Popup::AlertType::PurchaseFailed),
    alert("nothing-to-restore", Popup::AlertType::RestoreUnavailable),
    alert("completed", Popup::AlertType::PurchaseCompleted),
    alert("cancelled", Popup::AlertType::PurchaseCancelled),
    alert("failed-store", Popup::AlertType::PurchaseFailedStore),
    alert("failed-other", Popup::AlertType::PurchaseFailedOther),
    alert("not-allowed", Popup::AlertType::PurchaseNotAllowed),
    alert("store-not-available", Popup::AlertType::StoreNotAvailable),
    alert("product-not-available", Popup::AlertType::ProductNotAvailable),
    alert("no-connection", Popup::AlertType::NoConnection),
    alert("restored", Popup::AlertType::RestoreSucceeded),
    alert("restored-android", Popup::AlertType::RestoreSucceededAndroid),
    alert("restore-failed", Popup::AlertType::RestoreFailed),
    itemInfo("weapon", "Weapon3"),
    itemInfo("shield", "Shield2"),
};

} // namespace
} // namespace drive
