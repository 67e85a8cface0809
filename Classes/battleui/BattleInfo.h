#pragma once

#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

#include <string>

/// The small banner that explains something during a battle.
class BattleInfo : public engine::Node, public GenericCCB {
public:
    static BattleInfo* createCCB();
    static BattleInfo* create() { return engine::createObject<BattleInfo>(); }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override;

    /// A longer text is set smaller.
    void setMessage(const std::string& text);
    /// Keeps the banner just above the player's tray, whose frame a short screen lowers by that much.
    void followShortScreenFrame(float drop);

private:
    GenericCCBData<engine::Node> m_containerNode{this, "m_containerNode"};
    GenericCCBData<engine::Label> m_messageLabel{this, "m_messageLabel"};
};
