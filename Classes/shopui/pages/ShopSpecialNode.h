#pragma once

#include "engine/ui/ScrollView.h"
#include "shopui/pages/ShopSpecialNodeScrollContent.h"

class ScrollBar;

/// The shop's specials page: a scrolling list of infinite energy and the unlocked bundles, rebuilt after a purchase.
class ShopSpecialNode : public engine::Node, public GenericCCB, public engine::ScrollViewDelegate {
public:
    using Callback = std::function<void(const bool&)>;

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    /// Runs after successful purchases only.
    void setPurchaseDoneCallback(Callback callback) { m_purchaseDoneCallback = std::move(callback); }
    void setEnabled(bool enabled) { m_content->setEnabled(enabled); }
    const engine::Size& getMainContentSize() const { return m_mainContentSize; }
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    void createItemScrollNode();
    void resetScrollViewOffset(int index);
    /// While offers lie below the list's foot, its bar stays shown and the last one in view fades out there.
    void showWhetherTheListRunsOn();
    void refreshEdgeFade();

    void startPurchaseItem(const std::string& id, PaymentType payment);
    void startPurchaseProduct(const std::string& id, PaymentType payment);
    void recheckPurchasableProductsDone(bool available);
    void delayProductPurchaseStart(float seconds);
    void purcahseProduct();
    void purchaseProductDone(bool ok);
    void purchaseFlowDone(bool ok);
    static void trackPurchaseAttempt(const std::string& id, PaymentType payment);

    ShopSpecialNodeScrollContent* m_content = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    ScrollBar* m_scrollBar = nullptr;
    engine::Size m_mainContentSize;
    Callback m_purchaseDoneCallback;
    std::string m_productInPurchase;

    GenericCCBData<engine::Node> m_contentAnchor{this, "contentAnchor"};
    GenericCCBData<engine::Label> m_ribbonLabel{this, "ribbonLable"};
    GenericCCBData<engine::Node> m_edgeFade{this, "m_edgeFade"};
};
