#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

/// Tells how a store purchase or a restore went. The processing alert has no button: the shop manager closes it.
class TransactionAlertPopup : public PopupBase {
public:
    static constexpr int ACKNOWLEDGED = 1;

    static TransactionAlertPopup* createCCB() { return loadPopup<TransactionAlertPopup>("TransactionAlertPopup.ccbi"); }

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    /// Takes effect in setupPopup().
    void setAlertType(Popup::AlertType type) { m_alertType = type; }
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    /// The panel closes up by the band that a button would stand in, with the spinner and its line in the middle.
    void closeUpForTheWait(engine::Node* spinner);
    /// The panel closes up round the message, which stands in the middle between the ribbon and the button.
    void closeUpRoundTheMessage();
    /// Null when there is no spinner to show.
    engine::Node* showSpinner();

    Popup::AlertType m_alertType = Popup::AlertType::None;

    GenericCCBData<engine::Label> m_headerLabel{this, "headerLabel"};
    GenericCCBData<engine::Label> m_subHeaderLabel{this, "subHeaderLabel"};
    GenericCCBData<engine::Label> m_bodyLabel{this, "bodyLabel"};
    GenericCCBData<engine::Label> m_accessingLabel{this, "accessingLabel"};
    GenericCCBData<engine::Node> m_btnNode{this, "btnNode"};
    GenericCCBData<ZVControlButton> m_button{this, "button"};
    GenericCCBData<engine::Label> m_buttonLabel{this, "buttonLabel"};
};
