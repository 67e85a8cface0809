/*
 * Holds the texts of one section. HelpLine creates one per section, fills it through setData and
 * places it.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

/// One question of the help and its answer, hanging from its origin.
class HelpSection : public engine::Node, public GenericCCB {
public:
    void setData(std::string subtitle, std::string body) {
        m_subtitle->setString(subtitle);
        m_body->setString(body);
    }
    // Touches the two texts only, so the image stays as the scene has it.
    void setTextVisible(bool visible) {
        m_subtitle->setVisible(visible);
        m_body->setVisible(visible);
    }

private:
    GenericCCBData<engine::Sprite> m_image{this, "m_helpImg"};
    GenericCCBData<engine::Label> m_subtitle{this, "m_helpSubData"};
    GenericCCBData<engine::Label> m_body{this, "m_helpBodyData"};
};
