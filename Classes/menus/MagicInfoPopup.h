#pragma once

#include "menus/MagicLine.h"
#include "shell/popups/PopupBase.h"

/// Describes the one or two spells whose ids its attribute lists, with a comma between them.
class MagicInfoPopup : public PopupBase {
public:
    static MagicInfoPopup* createCCB() { return loadPopup<MagicInfoPopup, MagicLine>("MagicInfoPopup.ccbi"); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initializeAttributes(const engine::Value& attribute) override;
    void setup(const std::string& spellIds);
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    GenericCCBData<MagicLine> m_topSpell{this, "top_spell"};
    GenericCCBData<MagicLine> m_bottomSpell{this, "bottom_spell"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
};
