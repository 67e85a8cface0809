#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"
#include "shell/widgets/ZVControlButton.h"

/// A title, a message and one button. Its attribute is the text "title|message", or a map of that text under TEXT
/// and, for a notice that is not a warning, the frame of its ribbon under RIBBON.
class GeneralErrorPopup : public PopupBase {
public:
    static constexpr const char* TEXT = "text";
    static constexpr const char* RIBBON = "ribbon";

    static GeneralErrorPopup* createCCB() { return loadPopup<GeneralErrorPopup>("GeneralErrorPopup.ccbi"); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initializeAttributes(const engine::Value& attribute) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void setText(const std::string& text);
    void setRibbon(const std::string& frame);

private:
    GenericCCBData<engine::Label> m_headerLabel{this, "headerLabel"};
    GenericCCBData<engine::Label> m_bodyLabel{this, "bodyLabel"};
    GenericCCBData<engine::Label> m_buttonLabel{this, "buttonLabel"};
    GenericCCBData<ZVControlButton> m_button{this, "button"};
    GenericCCBData<engine::Scale9Sprite> m_ribbon{this, "ribbon"};
    /// Where the scene puts the message.
    float m_bodyX = 0;
};
