#pragma once

#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

/// Announces the gems for clearing every spot of a zone for the first time. It has no button: its timeline ends it.
class ZoneGems : public engine::Node, public GenericCCB {
public:
    static constexpr const char* TRANSITION = "ZoneGems_transition";

    static ZoneGems* create() { return engine::createObject<ZoneGems>(); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void start();

private:
    GenericCCBData<engine::Label> m_header1{this, "m_header1"};
    GenericCCBData<engine::Label> m_header2{this, "m_header2"};
    GenericCCBData<engine::Label> m_footer{this, "m_footer"};
    GenericCCBData<engine::Label> m_gemsEarned{this, "m_gemsEarned"};
    GenericCCBData<engine::Node> m_textBox{this, "m_textBox"};
};
