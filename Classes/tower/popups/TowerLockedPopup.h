/*
 * Two callbacks drive this notice: one switches the button on, the other ends the popup through
 * finish() with TIMED_OUT.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

/// A passing notice that a tower opens after a certain zone. The attribute is "tower id,zone".
class TowerLockedPopup : public PopupBase {
public:
    // The result that timerDone() hands to finish(), so a notice that ran out can be told by its
    // result.
    static constexpr int TIMED_OUT = 1;

    static TowerLockedPopup* createCCB() { return loadScene<TowerLockedPopup>("TowerLockedPopup.ccbi"); }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initializeAttributes(const engine::Value& attribute) override;
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    void initPopup(const std::string& attribute);
    void timerDone(float) { finish(TIMED_OUT); }
    // Separate from timerDone(), so the button can come alive while the notice is still up.
    void activateButton(float) { m_button->setEnabled(true); }
    void finish(int result);

    GenericCCBData<engine::Sprite> m_fxImage{this, "fxImage"};
    GenericCCBData<engine::Label> m_descriptionLabel{this, "descriptionLabel"};
    GenericCCBData<ZVControlButton> m_button{this, "button"};
};
