/*
 * Declares the popup that sells either kind of currency, with one type field deciding its
 * products, layout and way of paying. The type is to be set before setupPopup(), which builds the
 * list and header from it. Purchases report back to purchaseDone(), and the popup finishes with
 * one of two result codes.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shopui/popups/PurchasePopup.h"

class CurrencyPickerContent;
class CurrencyScrollView;

/// Sells gem packs through the store, or coin packs for gems. It fills the screen, hanging from its top centre.
class CurrencyPopup : public PurchasePopup {
public:
    // Passed to finish() by the close button; PURCHASED is passed after a purchase that completes
    // the popup's task.
    static constexpr int CLOSED = 0;
    static constexpr int PURCHASED = 1;

    static CurrencyPopup* create() { return engine::createObject<CurrencyPopup>(); }
    // Loads the scene that supplies the bound nodes below, which create() does not do.
    static CurrencyPopup* createCCB() { return loadScene<CurrencyPopup>("CurrencyPopup.ccbi"); }
    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;

    void setCurrencyType(ProductType type) { m_currencyType = type; }
    // Adds the products to m_content, spreads them and lays them out; m_content must exist and
    // have its adjusted size.
    void setItemScrollViewData();
    void cleanupContent();

    void itemSelectedFromScrollContent(const std::string& productId, const int& positionId);
    void delayPurchaseStart(float);
    void purcahseItem(const std::string& productId);
    void purchaseDone(const bool& success);
    void closeBtnPressed(engine::Ref* sender, engine::ControlEvent event);
    void addHCBtnPressed(engine::Ref* sender, engine::ControlEvent event);

private:
    bool sellsCoins() const { return m_currencyType == ProductType::softCurrency; }
    float heightBelowTopBar() const;
    void buildList();
    void setupHeader();
    void showHoard();
    void showBalances();

    ProductType m_currencyType = ProductType::hardCurrency;
    // Holds the chosen pack between the press and the delayed start of a gem purchase.
    std::string m_selectedProductId;
    engine::Size m_listSize;
    // These three are plain pointers to nodes that the node tree keeps. They are null until
    // buildList() and again after cleanupContent().
    CurrencyPickerContent* m_content = nullptr;
    CurrencyScrollView* m_scrollView = nullptr;
    engine::Node* m_holder = nullptr;

    GenericCCBData<engine::Node> m_contentAnchor{this, "contentAnchor"};
    GenericCCBData<engine::Node> m_topNavNode{this, "topNavNode"};
    GenericCCBData<engine::Sprite> m_popupBg{this, "popupBg"};
    GenericCCBData<ZVControlButton> m_closeBtn{this, "closeBtn"};
    GenericCCBData<ZVControlButton> m_addHardCurrencyButton{this, "m_addHardCurrencyButton"};
    GenericCCBData<engine::Sprite> m_hcContainer{this, "hcContainer"};
    GenericCCBData<engine::Sprite> m_scContainer{this, "scContainer"};
    GenericCCBData<engine::Sprite> m_coinBanner{this, "BannerSC"};
    GenericCCBData<engine::Sprite> m_gemBanner{this, "shop_gem_top_banner"};
    GenericCCBData<engine::Sprite> m_coinHoard{this, "coinHoard"};
    GenericCCBData<engine::Label> m_headerLabel{this, "headerLabel"};
    GenericCCBData<engine::Label> m_hcAmountLabel{this, "hcAmountLabel"};
    GenericCCBData<engine::Label> m_scAmountLabel{this, "scAmountLabel"};
};
