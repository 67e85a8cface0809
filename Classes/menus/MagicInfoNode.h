#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

/// A spell's icon, title and description, for a scene that has those three members.
class MagicInfoNode : public engine::Node, public GenericCCB {
public:
    void setupMagicInfoNode(const std::string& spriteFrameName, const std::string& title,
                            const std::string& description);

private:
    GenericCCBData<engine::Label> m_title{this, "title"};
    GenericCCBData<engine::Label> m_description{this, "description"};
    GenericCCBData<engine::Sprite> m_spellIcon{this, "spell_icon"};
};
