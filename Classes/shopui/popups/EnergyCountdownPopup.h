#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shopui/popups/PurchasePopup.h"

/// What the two energy refill popups share: the energy, the countdown to its next point, and the full refill.
class EnergyCountdownPopup : public PurchasePopup {
public:
    /// The result of a refill, and of the close button.
    static constexpr int DONE = 0;

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;
    void updateEnergyTime();

protected:
    /// Fills the energy, saves, and ends the popup.
    void grantRefill();

    GenericCCBData<ZVControlButton> m_closeButton{this, "m_closeButton"};
    GenericCCBData<ZVControlButton> m_refillButton{this, "m_refillButton"};

private:
    void playPulse();

    engine::Handle<engine::Action> m_updateAction;
    int m_lastEnergyCount = 0;

    GenericCCBData<engine::Sprite> m_energyIcon{this, "m_energyIcon"};
    GenericCCBData<engine::Label> m_headerLabel{this, "m_headerLabel"};
    GenericCCBData<engine::Label> m_nextEnergyLabel{this, "m_nextEnergyLabel"};
    GenericCCBData<engine::Label> m_timeLabel{this, "m_timeLabel"};
    GenericCCBData<engine::Label> m_energyCountLabel{this, "m_energyCountLabel"};
    GenericCCBData<engine::Label> m_refillButtonHeaderLabel{this, "m_refillButtonHeaderLabel"};
    GenericCCBData<engine::Label> m_refillButtonCountLabel{this, "m_refillButtonCountLabel"};
};
