/*
 * Builds the shop screen from a top bar, a main node and a side bar, and passes events between
 * them. Button presses come in through callbacks, change the page by way of openPage and showPage,
 * and refresh the other nodes. The current page is kept both here and in ShopManager, which holds
 * it before the screen is created. Tutorial steps hook into the same handlers through flags that
 * say which player action is awaited.
 */
#include "shopui/ShopLayer.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "liveops/AnalyticsEvent.h"
#include "shell/LayerManager.h"
#include "shell/ScreenFactory.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shopui/ShopMainNode.h"
#include "shopui/ShopTopNav.h"
#include "shopui/sidebar/ShopSidebarNode.h"
#include "tutorial/TutorialTracking.h"

#include <utility>

using namespace engine;
using DisplayMode = ShopManager::DisplayMode;

namespace {

const ScreenRegistration<ShopLayer> registration(ZVLayerType::Shop);

constexpr int PAGE_Z = 2000;
constexpr int TOP_NAV_Z = 3000;

// Falls back to the first owned shield in catalogue order, so the page can show something the
// player has when none is equipped. The result is empty when no shield is owned.
std::string equippedOrOwnedShield(const PlayerItemInventory& inventory) {
    if (!inventory.getEquippedShield().empty()) {
        return inventory.getEquippedShield();
    }
    for (const ItemInfo& row : ZVApp::getShopManager()->getShieldList()) {
        if (inventory.getIsItemOwned(row.itemID)) {
            return row.itemID;
        }
    }
    return {};
}

std::string playersItem(DisplayMode mode) {
    const PlayerItemInventory& inventory = *ZVApp::playerData()->getItemInventory();
    switch (mode) {
    case DisplayMode::Weapon:
        return inventory.getEquippedWeapon();
    case DisplayMode::Shield:
        return equippedOrOwnedShield(inventory);
    case DisplayMode::Bag:
        return inventory.getEquippedBag();
    default:
        return {};
    }
}

bool hasItemList(DisplayMode mode) {
    return mode == DisplayMode::Weapon || mode == DisplayMode::Shield;
}

/// The item that a page opens on when its side-bar button is pressed.
std::string firstItem(DisplayMode mode) {
    const ShopManager* shop = ZVApp::getShopManager();
    // Swap mode opens on the item the player already has, and so do pages without an item list.
    // Otherwise the page opens on the first row of its list.
    if (!hasItemList(mode) || shop->getShopMode() == ShopManager::ShopMode::Swap) {
        return playersItem(mode);
    }
    const std::vector<ItemInfo> rows = mode == DisplayMode::Weapon ? shop->getWeaponList() : shop->getShieldList();
    return rows.empty() ? std::string() : rows.front().itemID;
}

} // namespace

bool ShopLayer::init() {
    const PlayerData* player = ZVApp::playerData();
    if (player->inTutorialSequence(ZVTutorial::Sequence::FirstShop)) {
        m_stepId = Step::OpenWeapons;
    } else if (player->inTutorialSequence(ZVTutorial::Sequence::SecondShop)) {
        m_stepId = Step::OpenShields;
    }

    if (m_stepId == Step::None) {
        AnalyticsEvent("Shop_Open").value(1).funnel("Economy").send();
    } else {
        // The tutorial starts from the menu in normal mode, whatever ShopManager kept from before.
        // This has to happen before setDiplayMode reads the mode.
        ZVApp::getShopManager()->setShopMode(ShopManager::ShopMode::Normal);
        ZVApp::getShopManager()->setDisplayMode(DisplayMode::Menu);
    }
    createUI();
    setDiplayMode();
    setTouchEnabled(true);
    return true;
}

void ShopLayer::createUI() {
    const Size screen = ZVApp::screenSize();
    m_topNav = loadScene<ShopTopNav>("ShopTopNav.ccbi");
    m_topNav->setPosition(screen.width / 2, screen.height);
    m_topNav->setButtonPressedCallback(guarded(this, &ShopLayer::topNavButtonPressed));
    m_topNav->updatePlayerCurrencyDisplay();
    addChild(m_topNav, TOP_NAV_Z);
    // The main node and the side bar hang from the lower edge of the top bar: a screen 960 high
    // with a bar of 100 puts them at 860.
    const float top = screen.height - m_topNav->getBoundingBox().size.height;

    m_mainNode = loadScene<ShopMainNode>("ShopMainNode.ccbi");
    m_mainNode->setPosition(0, top);
    m_mainNode->setDisplayUpdateCallback(guarded(this, &ShopLayer::updateDisplay));
    m_mainNode->setButtonsEnabledCallback(guarded(this, &ShopLayer::toggleAllButtonsEnabled));
    addChild(m_mainNode, PAGE_Z);

    m_sidebarNode = loadScene<ShopSidebarNode, NotificationBubble>("ShopSidebarNode.ccbi");
    m_sidebarNode->setPosition(screen.width, top);
    m_sidebarNode->setMainButtonCallback(guarded(this, &ShopLayer::sidebarButtonPressed));
    m_sidebarNode->setItemSelectedCallback(guarded(this, &ShopLayer::itemSelected));
    m_sidebarNode->setButtonsEnabledCallback(guarded(this, &ShopLayer::toggleAllButtonsEnabled));
    addChild(m_sidebarNode, PAGE_Z);

    ZVApp::getShopManager()->setShopScreenCallback(guarded(this, &ShopLayer::currencyPopupClosed));
}

void ShopLayer::doTransitionIn() {
    // init only picks the step; the tutorial itself waits for the layer's transition.
    if (m_stepId != Step::None) {
        startTutorialSequence();
    }
}

void ShopLayer::setEnabled(bool enabled) {
    m_mainNode->setEnabled(enabled);
    m_topNav->setEnabled(enabled);
    m_sidebarNode->setEnabled(enabled);
}

// Shows the page that ShopManager already holds, without animation and on the player's own item.
// openPage handles later changes, and writes the mode instead of reading it.
void ShopLayer::setDiplayMode() {
    m_displayMode = ZVApp::getShopManager()->getDisplayMode();
    showPage(playersItem(m_displayMode), false);
}

void ShopLayer::openPage(DisplayMode mode) {
    m_displayMode = mode;
    // changeNodeState is given no mode, so ShopManager is updated before showPage runs.
    ZVApp::getShopManager()->setDisplayMode(mode);
    showPage(firstItem(mode), true);
}

void ShopLayer::showPage(const std::string& itemID, bool animate) {
    m_mainNode->changeNodeState(animate);
    m_mainNode->showItemStatus(itemID);
    m_sidebarNode->changeNodeState(animate);
    if (hasItemList(m_displayMode)) {
        m_sidebarNode->setItemSelected(itemID);
    }
    // Relies on the order of DisplayMode: the modes after Menu, up to and including Special, get a
    // back button. A mode added after Special would have none.
    m_topNav->toggleBackBtn(m_displayMode > DisplayMode::Menu && m_displayMode <= DisplayMode::Special);
}

void ShopLayer::returnToMenu() {
    if (ZVApp::getShopManager()->getDisplayMode() != DisplayMode::Menu) {
        openPage(DisplayMode::Menu);
        // Buttons go off after the page change has begun. The main node and side bar hold
        // toggleAllButtonsEnabled as a callback, through which they can turn them on again.
        toggleAllButtonsEnabled(false);
    }
}

void ShopLayer::topNavButtonPressed(ShopTopNavBtnType type) {
    switch (type) {
    case ShopTopNavBtnType::AddGems:
        return addGems();
    case ShopTopNavBtnType::AddCoins:
        return openCurrencyPopup(Popup::Type::BuyCoins);
    case ShopTopNavBtnType::Close:
        if (m_awaitingTutorialAction) {
            tutorialSequenceFinished();
        }
        return closeShop();
    case ShopTopNavBtnType::Back:
        tutorialBackPressed();
        return returnToMenu();
    }
}

void ShopLayer::sidebarButtonPressed(ShopSidebarBtnType type) {
    switch (type) {
    case ShopSidebarBtnType::Weapons:
        openPage(DisplayMode::Weapon);
        break;
    case ShopSidebarBtnType::Shields:
        // The flag is cleared before the tutorial step runs, so a step that sets it again for the
        // next action keeps its setting.
        if (std::exchange(m_awaitingTutorialAction, false)) {
            tutorialShieldModeSelected();
        }
        openPage(DisplayMode::Shield);
        break;
    case ShopSidebarBtnType::Bags:
        openPage(DisplayMode::Bag);
        break;
    case ShopSidebarBtnType::Specials:
        openPage(DisplayMode::Special);
        break;
    }
    // Runs once the new page is open, unlike the shield step above, which comes before its page.
    tutorialSidebarButtonPressed(type);
}

void ShopLayer::itemSelected(const std::string& itemID) {
    m_mainNode->showItemStatus(itemID);
    m_sidebarNode->updateNotificationBubbles();
    if (std::exchange(m_awaitingTutorialAction, false)) {
        dismissText();
        tutorialItemSelected();
    }
}

// Tutorial flags are dealt with first, then the side bar and the currency display are refreshed.
// The bag step comes last, so it starts on an up-to-date screen.
void ShopLayer::updateDisplay(bool) {
    if (std::exchange(m_awaitingTutorialAction, false)) {
        tutorialItemEquipped();
    }
    if (std::exchange(m_awaitingShieldPurchase, false)) {
        m_mainNode->toggleShieldNodeMainPanelBtnEnabled(false);
        tutorialItemEquippedStep73b();
    }
    if (m_awaitingShieldEquip) {
        tutorialSequenceFinished();
    }
    m_sidebarNode->updateSidebarNodes();
    m_topNav->updatePlayerCurrencyDisplay();
    if (m_stepId == Step::BuyBag) {
        tutorialBagBought();
    }
}

void ShopLayer::addGems() {
    ShopManager* shop = ZVApp::getShopManager();
    // The gem popup opens only when store products are available. Otherwise the processing alert
    // covers the wait, and recheckPurchasableProductsDone takes over with the answer.
    if (shop->getInAppPurchaseAvailable()) {
        openCurrencyPopup(Popup::Type::BuyGems);
        return;
    }
    shop->doAlertAction(AlertActionType::processingStore);
    shop->recheckPurchasableProducts(guarded(this, &ShopLayer::recheckPurchasableProductsDone));
}

void ShopLayer::recheckPurchasableProductsDone(bool available) {
    if (available) {
        ZVApp::getShopManager()->closeAlertProcessingPopup(false);
        openCurrencyPopup(Popup::Type::BuyGems);
    } else {
        ZVApp::getShopManager()->replaceAlert(AlertActionType::storeNotAvailable);
        // Passing 0 turns the top bar back on without the effects of a purchase.
        currencyPopupClosed(0);
    }
}

void ShopLayer::openCurrencyPopup(Popup::Type type) {
    ZVApp::layerManager()->showPopupNotification(this, type, guarded(this, &ShopLayer::currencyPopupClosed));
}

void ShopLayer::currencyPopupClosed(int result) {
    m_topNav->setEnabled(true);
    if (result == 0) {
        return;
    }
    // The particle effect is kept for when the shop is the top layer; the balance is refreshed
    // either way.
    if (ZVApp::layerManager()->isTopLayer(ZVLayerType::Shop)) {
        m_topNav->doHcAddedParticle();
    }
    m_topNav->updatePlayerCurrencyDisplay();
}

void ShopLayer::closeShop() {
    setEnabled(false);
    ShopManager* shop = ZVApp::getShopManager();
    // Read before the reset below, because it decides the way out: back to the layer underneath,
    // or on to the world map. Resetting the mode makes the next visit start from the menu unless
    // another page is set first.
    const bool stacked = shop->getPopRemoval();
    shop->setPopRemoval(false);
    shop->setDisplayMode(DisplayMode::Menu);
    trackTutorialStepOnce(m_closeEventPending, "47");
    if (stacked) {
        ZVApp::layerManager()->popLayer();
    } else {
        ZVApp::layerManager()->replaceWithLayer(ZVLayerType::WorldMap);
    }
}
