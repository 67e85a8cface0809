#pragma once

#include "shopui/popups/InfiniteEnergyPopup.h"

/// Offers infinite energy from the store. For a player who has it, it ends as soon as it is shown.
class InfiniteEnergyUpsellPopup : public InfiniteEnergyPopup {
public:
    static InfiniteEnergyUpsellPopup* create() { return engine::createObject<InfiniteEnergyUpsellPopup>(); }
    static InfiniteEnergyUpsellPopup* createCCB();
    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;

    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void recheckPurchasableProductsDone(const bool& ok) override;
    void purchaseInfEnergyDone(const bool& ok) override;

private:
    GenericCCBData<ZVControlButton> m_button{this, "m_button"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "m_closeButton"};
};
