#pragma once

#include "engine/scene/Node.h"
#include "shell/popups/SharedUI.h"
#include "shell/scenes/GenericCCB.h"

/// A panel of the zone-complete sequence: it slides in from the right and shrinks away.
class ZonePanel : public engine::Node, public GenericCCB, public SharedUI {
public:
    static constexpr engine::Vec2 BUTTON_TITLE_ANCHOR{0.5f, 0.4f};

protected:
    void doOpen() override;
    void doClose() override;

    /// Says that the current zone is complete.
    static std::string completionTitle();
    static void setButtonTitle(ZVControlButton* button, const std::string& font, const std::string& title);
    /// During the tutorial's village: points up at the button, and lets touches through to it.
    static void pointTutorialAt(ZVControlButton* button);
    /// Takes that arrow away.
    static void stopPointing(bool blockerEnabled);
    static engine::Rect worldBoxOf(const engine::Node* node);

    GenericCCBData<engine::Node> m_content{this, "m_content"};
};
