/*
 * Declares a spell's line whose icon is created in code, while its texts and frame are bound from
 * the scene.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

/// One spell with its icon, name and description.
class MagicLine : public engine::Node, public GenericCCB {
public:
    static MagicLine* createCCB();

    void setData(const std::string& name, const std::string& info, const std::string& spriteFrameName, bool eventFrame);
    /// Null until a frame has been found.
    engine::Sprite* getSpellIcon() const { return m_spellIcon; }

private:
    // Holds the icon, centered; setData removes all its other children.
    GenericCCBData<engine::Node> m_magicSpell{this, "m_magicSpell"};
    // Only its width is used, as the wrapping width of both texts.
    GenericCCBData<engine::Node> m_magicTextBox{this, "m_magicTextBox"};
    GenericCCBData<engine::Label> m_magicName{this, "m_magicName"};
    GenericCCBData<engine::Label> m_magicInfo{this, "m_magicInfo"};
    GenericCCBData<engine::Sprite> m_frame{this, "frame"};
    // Kept between calls, so that setData can give the same sprite a new frame.
    engine::Handle<engine::Sprite> m_spellIcon;
};
