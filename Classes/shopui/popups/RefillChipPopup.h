/*
 * Adapts the shared purchase popup to the sale of one chip. The hooks that PurchasePopup calls,
 * setEnabled and currencyPopupClosed, are private overrides that both lead to setButtonsEnabled,
 * so the button state is changed in one place. The row on offer is kept in m_chip, and the scene's
 * labels and buttons are reached through the bound members.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shopui/popups/PurchasePopup.h"

#include <optional>

/// Sells one refill chip for gems and uses it at once. It always reports "no choice".
class RefillChipPopup : public PurchasePopup {
public:
    static RefillChipPopup* create() { return engine::createObject<RefillChipPopup>(); }
    static RefillChipPopup* createCCB() { return loadScene<RefillChipPopup>("RefillChipPopup.ccbi"); }
    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;

    /// All but the buy button.
    void setButtonsEnabled(bool enabled);
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    // The result is ignored on purpose of the signature alone: the buttons come back whatever the
    // other popup reports.
    void shopPopupCompleted(const int& /*result*/) { setButtonsEnabled(true); }
    void purchaseFlowDone(const bool& ok);

private:
    void setEnabled(bool enabled) override { setButtonsEnabled(enabled); }
    void currencyPopupClosed(const int& result) override { shopPopupCompleted(result); }
    void showGems();

    // Empty as long as no row has been stored, so it must be tested before its fields are read.
    std::optional<ItemInfo> m_chip;

    // The string is the name the scene knows the node by, and here it differs from the member's
    // name. Renaming the member is harmless, but changing the string breaks the link.
    GenericCCBData<engine::Label> m_headerLabel{this, "m_headerLabelBM"};
    GenericCCBData<engine::Label> m_subHeaderLabel{this, "m_subHeaderLabelBM"};
    GenericCCBData<engine::Label> m_refillLabel{this, "m_refillLabelBM"};
    GenericCCBData<engine::Label> m_infoLabel{this, "m_refillInfoLabelBM"};
    GenericCCBData<engine::Label> m_costLabel{this, "m_refillCostLabelBM"};
    GenericCCBData<engine::Label> m_softCurrencyLabel{this, "m_softCurrencyLabelBM"};
    GenericCCBData<engine::Label> m_hardCurrencyLabel{this, "m_hardCurrencyLabelBM"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "m_closeButton"};
    GenericCCBData<ZVControlButton> m_addSoftCurrencyButton{this, "m_addSoftCurrencyButton"};
    GenericCCBData<ZVControlButton> m_addHardCurrencyButton{this, "m_addHardCurrencyButton"};
    GenericCCBData<engine::Node> m_refillTitleNode{this, "m_refillTitleNode"};
    GenericCCBData<engine::ControlButton> m_refillChipButton{this, "m_refillChipButton"};
    GenericCCBData<engine::Sprite> m_scContainer{this, "m_scContainer"};
};
