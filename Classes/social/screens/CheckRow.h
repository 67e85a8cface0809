#pragma once

#include "engine/scene/Sprite.h"
#include "shell/scenes/GenericCCB.h"

/// A row of a CheckListPopup: somebody's picture, some text and a check box. The node's name is that person's.
class CheckRow : public engine::Node, public GenericCCB {
public:
    using TouchCallback = std::function<void(CheckRow*, engine::ControlEvent)>;

    /// The name without its last three bytes, or a little more to end on a whole character, and then "...".
    static std::string shortened(const std::string& name);

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    void setChecked(bool checked) { m_checkIcon->setVisible(checked); }
    bool isChecked() const { return m_checkIcon->isVisible(); }
    engine::Sprite* getCheckIcon() const { return m_checkIcon; }
    ZVControlButton* getCheckButton() const { return m_checkButton; }
    std::string getFacebookId() const { return m_facebookId; }
    /// Gets every event of the check button, after the row has acted on it.
    void setTouchCallback(const TouchCallback& callback) { m_touchCallback = callback; }

protected:
    float textWidth() const { return m_textContainer->getContentSize().width; }

    std::string m_facebookId;
    GenericCCBData<engine::Node> m_imageNode{this, "m_imageNode"};

private:
    TouchCallback m_touchCallback;

    GenericCCBData<ZVControlButton> m_checkButton{this, "m_checkButton"};
    GenericCCBData<engine::Sprite> m_checkIcon{this, "m_checkIcon"};
    GenericCCBData<engine::Node> m_textContainer{this, "m_textContainer"};
    GenericCCBData<engine::Node> m_hitbox{this, "m_hitbox"};
};
