/*
 * Declares the coin side of the shortfall popup: the overrides tell the base class what the item
 * costs, whether the player can pay and how a pack is bought.
 */
#pragma once

#include "shopui/popups/ShortfallPopup.h"

/// Not enough coins: offers coin packs for gems.
class InsufficientScPopup : public ShortfallPopup {
public:
    static InsufficientScPopup* create() { return engine::createObject<InsufficientScPopup>(); }
    static InsufficientScPopup* createCCB();
    bool init() override;
    bool setupPopup() override;

    void setAvailableCurrencyItems() override;
    void addSCBtnPressed(engine::Ref* sender, engine::ControlEvent event);

private:
    // The price of the item the player wants, not of a coin pack.
    int getPrice() const override { return shop()->getItemPaymentPrice(); }
    // Checks the coin balance, where InsufficientPopup checks gems.
    bool canPay(long price, long* shortfall, long* held) const override;
    void buySelectedPack() override;
    bool showAmounts() override;

    GenericCCBData<engine::Label> m_hcAmount{this, "hcAmount"};
    GenericCCBData<ZVControlButton> m_addSoftCurrencyButton{this, "m_addSoftCurrencyButton"};
    GenericCCBData<engine::Sprite> m_scIconPrice{this, "scIconPrice"};
    GenericCCBData<engine::Sprite> m_scIconNeed{this, "scIconNeed"};
    GenericCCBData<engine::Sprite> m_scContainer{this, "scContainer"};
};
