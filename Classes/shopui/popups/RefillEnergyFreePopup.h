/*
 * Extends the countdown popup with a refill that costs nothing, and reuses its grantRefill for the
 * effect.
 */
#pragma once

#include "shopui/popups/EnergyCountdownPopup.h"

/// Gives the player's one free energy refill.
class RefillEnergyFreePopup : public EnergyCountdownPopup {
public:
    static RefillEnergyFreePopup* create() { return engine::createObject<RefillEnergyFreePopup>(); }
    static RefillEnergyFreePopup* createCCB() { return loadScene<RefillEnergyFreePopup>("RefillEnergyFreePopup.ccbi"); }
    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    // The flag is ignored because there is no payment that could fail. Calling this grants the
    // refill even with false.
    void purchaseFlowDone(const bool& /*ok*/) { grantRefill(); }

private:
    GenericCCBData<engine::Label> m_freeRefillLabel{this, "m_freeRefillLabel"};
    GenericCCBData<engine::Label> m_energyFreeLabel{this, "m_energyFreeLabel"};
};
