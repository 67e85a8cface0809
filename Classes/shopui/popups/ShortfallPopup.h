#pragma once

#include "shopui/popups/CurrencyItemPanel.h"
#include "shopui/popups/PurchasePopup.h"

/// What the two not-enough popups share: the price, what is held and what is missing, and three packs that would
/// cover it. Only the shop manager opens them.
class ShortfallPopup : public PurchasePopup {
public:
    /// The result once a pack has covered the price.
    static constexpr int COVERED = 1;

    /// The first `count` packs that cover the shortfall, made up from the end of the list when too few do.
    static std::vector<ProductInfo> choosePacks(std::vector<ProductInfo> packs, long shortfall, std::size_t count);

    /// The pack's place among the packs for sale, which picks its heap as the pack lists do.
    static std::size_t rankInList(const std::vector<ProductInfo>& packs, const ProductInfo& pack);

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    virtual void setAvailableCurrencyItems() = 0;
    void panelButtonPressed(const std::string& productId);
    void purchaseDone(const bool& success);
    void closeBtnPressed(engine::Ref* sender, engine::ControlEvent event);
    void addHCBtnPressed(engine::Ref* sender, engine::ControlEvent event);
    void recheckPurchasableProductsCompleted(const bool& ok) { PurchasePopup::recheckPurchasableProductsDone(ok); }

protected:
    virtual int getPrice() const = 0;
    virtual bool canPay(long price, long* shortfall, long* held) const = 0;
    virtual void buySelectedPack() = 0;
    /// Gives whether the price is covered.
    virtual bool showAmounts();
    void showTexts();
    /// Fills the first `count` panels, and hides those of them that get no pack.
    void fillPanels(const std::vector<ProductInfo>& packs, std::size_t count, bool available, PaymentType layout);

    std::string m_selectedProductId;
    std::vector<GenericCCBData<CurrencyItemPanel>> m_panels = numberedMembers<CurrencyItemPanel>("currencyItem", 0, 2);

private:
    long m_shortfall = 0;

    GenericCCBData<engine::Sprite> m_popupBg{this, "popupBg"};
    GenericCCBData<engine::Label> m_headerLabel{this, "headerLabel"};
    GenericCCBData<engine::Label> m_itemPriceLabel{this, "itemPriceLabel"};
    GenericCCBData<engine::Label> m_currencyPriceLabel{this, "currencyPriceLabel"};
    GenericCCBData<engine::Label> m_youNeedLabel{this, "youNeedLabel"};
    GenericCCBData<engine::Label> m_currencyNeedLabel{this, "currencyNeedLabel"};
    GenericCCBData<engine::Label> m_currencyHaveLabel{this, "currencyHaveLabel"};
    GenericCCBData<ZVControlButton> m_closeBtn{this, "closeBtn"};
    GenericCCBData<ZVControlButton> m_addHardCurrencyButton{this, "m_addHardCurrencyButton"};
};
