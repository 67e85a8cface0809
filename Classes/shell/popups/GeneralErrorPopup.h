#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"
#include "shell/widgets/ZVControlButton.h"

/// A title, a message and one button. Its attribute is the text "title|message".
class GeneralErrorPopup : public PopupBase {
public:
    static GeneralErrorPopup* createCCB() { return loadPopup<GeneralErrorPopup>("GeneralErrorPopup.ccbi"); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initializeAttributes(const engine::Value& attribute) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void setText(const std::string& text);

private:
    GenericCCBData<engine::Label> m_headerLabel{this, "headerLabel"};
    GenericCCBData<engine::Label> m_bodyLabel{this, "bodyLabel"};
    GenericCCBData<engine::Label> m_buttonLabel{this, "buttonLabel"};
    GenericCCBData<ZVControlButton> m_button{this, "button"};
};
