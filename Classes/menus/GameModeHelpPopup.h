/*
 * Declares a popup that is loaded from its own scene file and handed the mode's name as an
 * attribute; its definitions decide what the labels and the picture show.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

/// Explains the special board rule of a battle. Its attribute is the mode's name.
class GameModeHelpPopup : public PopupBase {
public:
    static GameModeHelpPopup* createCCB() { return loadScene<GameModeHelpPopup>("GameModeHelpPopup.ccbi"); }

    // The type is set on construction, so it is known before any attribute arrives.
    GameModeHelpPopup() { m_type = Popup::Type::GameModeHelp; }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initializeAttributes(const engine::Value& attribute) override;
    void initPopup(const std::string& mode);
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    // In each binding the string is the member's name in the scene, so both have to change
    // together.
    GenericCCBData<engine::Node> m_imageAnchor{this, "imgAnchor"};
    GenericCCBData<engine::Label> m_headerLabel{this, "headerLabel"};
    GenericCCBData<engine::Label> m_gameModeLabel{this, "gameModeLabel"};
    GenericCCBData<engine::Label> m_noteLabel{this, "noteLabel"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
    float m_noteWidth = 0;
};
