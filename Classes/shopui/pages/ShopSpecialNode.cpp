/*
 * Runs the specials page: it fits the list to the screen, keeps the scroll bar and the fade at the
 * foot up to date, and carries out purchases. A bundle goes straight into the shop's purchase
 * flow. A store product first raises a processing alert, has the store's availability checked and
 * waits a moment, with its id kept in m_productInPurchase between the steps. Both ways end in
 * purchaseFlowDone, which rebuilds the list after a success and then tells the page's owner.
 */
#include "shopui/pages/ShopSpecialNode.h"

#include "liveops/AnalyticsEvent.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ScrollBar.h"
#include "shop/ShopManager.h"
#include "shopui/ShopLook.h"

using namespace engine;

namespace {

constexpr float ENTRY_PITCH = 455;
constexpr int LIST_Z = -1;
constexpr float STORE_DELAY = 0.5f;
/// A bundle is paid at once and its offer stays, so the second half of a double tap must be let pass.
constexpr const char* DOUBLE_TAP_TIMER = "doubleTap";
constexpr float DOUBLE_TAP_SECONDS = 0.5f;

bool isInfiniteEnergy(const std::string& id) {
    return id == ZVApp::getShopManager()->getProductIDByName(ShopManager::INFINITE_ENERGY, ProductType::special);
}

void trackSpecial(const char* event, const std::string& id) {
    AnalyticsEvent(event).value(1).funnel("Economy", "Special_Shop").with("Special_ID", id).send();
}

} // namespace

void ShopSpecialNode::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    // The size has to be known first, because the list's holder and the scroll view are both made
    // with it.
    m_mainContentSize = ShopLook::stretchToScreen(m_contentAnchor);
    createItemScrollNode();
    m_content->updateContentPositions();
    resetScrollViewOffset(0);
    ShopLook::replaceByGoldTitle(m_ribbonLabel, ZVApp::stringForKey("shop_special_banner"), this);
    // The list hangs down from the anchor, so its foot is one list height lower: with the anchor
    // at y 1000 and a height of 800, the fade stands at 200.
    const Vec2 foot = m_contentAnchor->getPosition() - Vec2(0, m_mainContentSize.height);
    m_edgeFade->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    m_edgeFade->setPosition(foot);
    showWhetherTheListRunsOn();
}

void ShopSpecialNode::createItemScrollNode() {
    Node* holder = Node::create();
    holder->setPosition(m_contentAnchor->getPosition());
    holder->setAnchorPoint({0.5f, 1});
    holder->setContentSize(m_mainContentSize);
    addChild(holder, LIST_Z);

    m_content = ShopSpecialNodeScrollContent::create();
    m_content->setItemCallback(guarded(this, &ShopSpecialNode::startPurchaseItem));
    m_content->setProductCallback(guarded(this, &ShopSpecialNode::startPurchaseProduct));
    // The window has to be set before the items. They take their height from it when they are
    // created, and their buttons are bound to its area.
    m_content->setWindow(holder);
    m_content->setItems();

    m_scrollView = ScrollView::create(m_mainContentSize, m_content);
    m_scrollView->setDirection(ScrollView::Direction::Vertical);
    m_scrollView->setContentOffset({0, m_scrollView->minContainerOffset().y});
    m_scrollView->setDelegate(this);
    holder->addChild(m_scrollView);
    m_scrollBar = ScrollBar::create(m_scrollView, ScrollType::VerticalInside);
}

// Index 0 brings the top offer into view, and each further index moves the list one entry pitch.
// From a minimum offset of -910, index 1 gives -455. The content needs its final size beforehand,
// as the minimum offset depends on it.
void ShopSpecialNode::resetScrollViewOffset(int index) {
    m_scrollView->updateInset();
    m_scrollView->setContentOffset({0, m_scrollView->minContainerOffset().y + ENTRY_PITCH * static_cast<float>(index)},
                                   true);
}

void ShopSpecialNode::showWhetherTheListRunsOn() {
    holdScrollBarWhileListRunsOn(m_scrollBar, *m_scrollView);
    refreshEdgeFade();
}

void ShopSpecialNode::scrollViewDidScroll(ScrollView* /*view*/) {
    // The scroll view gets its delegate before the bar is created, so a scroll may be reported
    // while there is no bar yet.
    if (m_scrollBar) {
        m_scrollBar->refresh();
    }
    refreshEdgeFade();
}

// The limit of -1 leaves room for rounding: an offset of -0.5 counts as the end of the list and
// hides the fade, while -40 shows it.
void ShopSpecialNode::refreshEdgeFade() {
    if (m_edgeFade && m_scrollView) {
        // The list's foot stands below the view's while there is more to scroll to.
        m_edgeFade->setVisible(m_scrollView->getContentOffset().y < -1);
    }
}

// The timer's callback does nothing; the timer being scheduled is itself the lock. After a tap at
// 0 s, one at 0.3 s is dropped and one at 0.6 s starts another purchase. The timer belongs to the
// page, so it also holds back a tap on a different bundle.
void ShopSpecialNode::startPurchaseItem(const std::string& id, PaymentType payment) {
    if (isScheduled(DOUBLE_TAP_TIMER)) {
        return;
    }
    scheduleOnce(
        DOUBLE_TAP_TIMER, [](float) {}, DOUBLE_TAP_SECONDS);
    trackPurchaseAttempt(id, payment);
    ZVApp::getShopManager()->startItemPurchaseFlow(id, ItemType::bundle, payment,
                                                   guarded(this, &ShopSpecialNode::purchaseFlowDone));
}

void ShopSpecialNode::startPurchaseProduct(const std::string& id, PaymentType payment) {
    // The later steps are called without an id, so it has to be kept here for them.
    m_productInPurchase = id;
    trackPurchaseAttempt(id, payment);
    ShopManager* shop = ZVApp::getShopManager();
    // The alert is raised before the check, so that a failed check has an alert to replace.
    shop->doAlertAction(AlertActionType::processingStore);
    if (shop->getInAppPurchaseAvailable()) {
        // A store already known to be available takes the same path as a successful recheck, so
        // the purchase starts after the same delay either way.
        recheckPurchasableProductsDone(true);
    } else {
        shop->recheckPurchasableProducts(guarded(this, &ShopSpecialNode::recheckPurchasableProductsDone));
    }
}

void ShopSpecialNode::recheckPurchasableProductsDone(bool available) {
    if (available) {
        scheduleOnce(&ShopSpecialNode::delayProductPurchaseStart, STORE_DELAY);
    } else {
        ZVApp::getShopManager()->replaceAlert(AlertActionType::storeNotAvailable);
    }
}

void ShopSpecialNode::delayProductPurchaseStart(float /*seconds*/) {
    purcahseProduct();
}

void ShopSpecialNode::purcahseProduct() {
    ZVApp::getShopManager()->startProductPurchaseFlow(m_productInPurchase, ProductType::special,
                                                      guarded(this, &ShopSpecialNode::purchaseProductDone));
}

// The analytics event and the energy icon concern infinite energy alone, and the HUD or its map
// part may be absent. Every result, failures included, is passed on to purchaseFlowDone.
void ShopSpecialNode::purchaseProductDone(bool ok) {
    if (ok && isInfiniteEnergy(m_productInPurchase)) {
        trackSpecial("Infinite_PurchaseSuccess", m_productInPurchase);
        if (const HUDLayer* hud = ZVApp::layerManager()->getHUD(); hud && hud->getMapUI()) {
            hud->getMapUI()->updateEnergyIcon();
        }
    }
    purchaseFlowDone(ok);
}

// A failure leaves the list, its scroll position and the owner untouched.
void ShopSpecialNode::purchaseFlowDone(bool ok) {
    if (!ok) {
        return;
    }
    RUReredManager::getInstance()->play("se_purchase");
    // A purchase can remove an offer or change its price, so all entries are made anew. The order
    // matters: new entries have no place until the positions are updated, and that also sets the
    // content size on which the scroll offset and the fade depend.
    m_content->resetItems();
    m_content->updateContentPositions();
    resetScrollViewOffset(0);
    showWhetherTheListRunsOn();
    if (m_purchaseDoneCallback) {
        m_purchaseDoneCallback(true);
    }
}

void ShopSpecialNode::trackPurchaseAttempt(const std::string& id, PaymentType payment) {
    // Infinite energy is recognised by its id before the payment type is looked at, and is
    // reported to both the shop's funnel and the energy funnel. Any other purchase is reported
    // only if it is paid in soft or hard currency.
    if (isInfiniteEnergy(id)) {
        trackSpecial("Infinite_PurchaseAttempt", id);
        AnalyticsEvent("Infinite_PurchaseAttempt").levelZone().value(1).funnel("Energy").withZoneAndBattle().send();
    } else if (payment == PaymentType::softCurrency) {
        trackSpecial("Special_SC_Attempt", id);
    } else if (payment == PaymentType::hardCurrency) {
        trackSpecial("Special_HC_Attempt", id);
    }
}
