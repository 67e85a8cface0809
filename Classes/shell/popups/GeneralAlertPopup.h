#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"
#include "shell/widgets/ZVControlButton.h"

/// The alerts that are not about the store: a fixed message with an OK button, or a notice that
/// closes by itself. Either reports 1.
class GeneralAlertPopup : public PopupBase {
public:
    static GeneralAlertPopup* createCCB() { return loadPopup<GeneralAlertPopup>("GeneralAlertPopup.ccbi"); }

    GeneralAlertPopup() { m_type = Popup::Type::Alert; }

    void setAlertType(Popup::AlertType type) { m_alertType = type; }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    bool setUpContent();
    void showBodyWithButton(const std::string& text);
    void showRibbonTitle();
    void showShopLockedNotice();
    void timerDone(float seconds);

    Popup::AlertType m_alertType = Popup::AlertType::None;
    float m_headerWidth = 0;
    float m_bodyWidth = 0;
    float m_messageWidth = 0;

    GenericCCBData<engine::Label> m_headerLabel{this, "headerLabel"};
    // What the ribbon says for the alerts that show no header.
    GenericCCBData<engine::Label> m_ribbonLabel{this, "ribbonLabel"};
    GenericCCBData<engine::Label> m_bodyLabel{this, "bodyLabel"};
    GenericCCBData<engine::Label> m_messageLabel{this, "bodyLabel1"};
    GenericCCBData<engine::Node> m_textBox{this, "textBox"};
    GenericCCBData<engine::Node> m_imageAnchor{this, "imgAnchor"};
    GenericCCBData<engine::Node> m_buttonNode{this, "btnNode"};
    GenericCCBData<engine::Node> m_closingTimer{this, "closingTimer"};
    GenericCCBData<engine::Node> m_closingBar{this, "closingBar"};
    GenericCCBData<ZVControlButton> m_button{this, "button"};
    GenericCCBData<engine::Label> m_buttonLabel{this, "buttonLabel"};
};
