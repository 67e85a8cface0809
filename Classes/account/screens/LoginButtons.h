/*
 * Ties the named nodes of a ccbi layout to members and two buttons to callbacks supplied by the
 * owner. The owner gets an object from createCCB and then calls initWithData once, since a second
 * call with `swap` would exchange the places again.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

/// The landing page's two large buttons: Facebook, and one other choice. A press disables both until the owner enables
/// them again.
class LoginButtons : public engine::Node, public GenericCCB {
public:
    static LoginButtons* createCCB();

    // Uses the bound members, so they must already be filled when the loader calls this.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    /// With `swap` the other choice comes first.
    void initWithData(const std::function<void()>& facebookCallback, std::string optionTitle,
                      const std::function<void()>& optionCallback, bool swap);
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void setButtonsEnabled(bool enabled) { getButtons().setEnabled(enabled); }

private:
    // The string is the node's name in the layout, so the two must be renamed together.
    GenericCCBData<engine::Node> m_fbNode{this, "m_fbNode"};
    GenericCCBData<engine::Node> m_optionNode{this, "m_optionNode"};
    GenericCCBData<engine::Node> m_fbTitleNode{this, "m_fbTitleNode"};
    GenericCCBData<engine::Label> m_separatorText{this, "m_separatorText"};
    GenericCCBData<engine::Label> m_fbLoginText{this, "m_fbLoginText"};
    GenericCCBData<engine::Label> m_fbRewardsText{this, "m_fbRewardsText"};
    GenericCCBData<ZVControlButton> m_fbButton{this, "m_fbButton"};
    GenericCCBData<ZVControlButton> m_optionButton{this, "m_optionButton"};
    GenericCCBData<engine::Sprite> m_dividerLeft{this, "m_dividerLeft"};
    GenericCCBData<engine::Sprite> m_dividerRight{this, "m_dividerRight"};
    // Either callback may be empty; a press on its button then just enables both again.
    std::function<void()> m_facebookCallback;
    std::function<void()> m_optionCallback;
};
