#pragma once

#include "engine/text/Label.h"
#include "shopui/popups/PurchasePopup.h"

class ZVParticleNode;

/// What the offer of infinite energy and its confirmation share.
class InfiniteEnergyPopup : public PurchasePopup {
public:
    /// The result, however the popup ends.
    static constexpr int ENDED = 1;

    bool setupPopup() override;
    void createParticleEffect();

protected:
    void setupScene(ZVControlButton* backButton, const std::string& header, const std::string& subHeader);
    /// Hides the particles, which would not shrink with the popup, and reports.
    void end();

    GenericCCBData<engine::Label> m_btnLabel{this, "m_btnLabel"};

private:
    ZVParticleNode* m_particleNode = nullptr;

    GenericCCBData<engine::Label> m_headerLabel{this, "m_headerLabel"};
    GenericCCBData<engine::Label> m_subHeaderLabel{this, "m_subHeaderLabel"};
};
