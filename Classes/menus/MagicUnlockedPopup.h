#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

/// Announces the spell that is next in the zone session's reward queue, then flies its icon to the treasure counter.
class MagicUnlockedPopup : public PopupBase {
public:
    static MagicUnlockedPopup* createCCB() { return loadScene<MagicUnlockedPopup>("MagicUnlockedPopup.ccbi"); }

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void setEnabled(bool enabled) { m_acceptButton->setEnabled(enabled); }

private:
    void aimAtTreasure();

    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<engine::Label> m_subHeader{this, "m_subHeader"};
    GenericCCBData<engine::Label> m_footer{this, "m_footer"};
    GenericCCBData<ZVControlButton> m_acceptButton{this, "m_closeButton"};
    GenericCCBData<engine::Node> m_lineAnchor{this, "m_magicLine"};
    /// Null for a spell without a picture.
    engine::Handle<engine::Sprite> m_icon;
    engine::Vec2 m_flightTarget;
};
