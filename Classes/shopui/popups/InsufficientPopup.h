#pragma once

#include "shopui/popups/ShortfallPopup.h"

/// Not enough gems: offers gem packs from the store, and the free video when there is one.
class InsufficientPopup : public ShortfallPopup {
public:
    static InsufficientPopup* create() { return engine::createObject<InsufficientPopup>(); }
    static InsufficientPopup* createCCB();
    bool init() override;
    bool setupPopup() override;

    void setAvailableCurrencyItems() override;
    void recheckPurchasableProductsDone(const bool& ok) override;
    void callVideoAD();
    void startPurchaseFlow(float);

private:
    int getPrice() const override;
    bool canPay(long price, long* shortfall, long* held) const override;
    void buySelectedPack() override;

    /// The store has confirmed its products.
    bool m_available = false;

    GenericCCBData<engine::Sprite> m_hcIconPrice{this, "hcIconPrice"};
    GenericCCBData<engine::Sprite> m_hcIconNeed{this, "hcIconNeed"};
    GenericCCBData<engine::Sprite> m_hcContainer{this, "hcContainer"};
};
