#pragma once

#include "engine/scene/Node.h"
#include "shell/scenes/GenericCCB.h"

class ZVSprite;

/// One of the gate popup's three key slots: empty, or with the friend who sent the key.
class SocialGateButton : public engine::Node, public GenericCCB {
public:
    using PressCallback = std::function<void(const std::string&)>;

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    void setupButton(const std::string& name, const std::string& facebookId, ZVSprite* picture);
    void setTouchEnabaled(bool enabled) { m_bgBtn->setTouchEnabled(enabled); }
    /// Its text is always empty.
    void setPressCallback(const PressCallback& callback) { m_pressCallback = callback; }
    std::string getFacebookId() const { return m_facebookId; }
    std::string getFacebookName() const { return m_facebookName; }

private:
    std::string m_facebookId;
    std::string m_facebookName;
    PressCallback m_pressCallback;

    GenericCCBData<ZVControlButton> m_bgBtn{this, "m_bgBtn"};
    GenericCCBData<engine::Node> m_imgAnchor{this, "m_imgAnchor"};
};
