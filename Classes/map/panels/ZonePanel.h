#pragma once

#include "engine/scene/Node.h"
#include "shell/popups/SharedUI.h"
#include "shell/scenes/GenericCCB.h"

/// A panel of the zone-complete sequence: it slides in from the right and shrinks away.
class ZonePanel : public engine::Node, public GenericCCB, public SharedUI {
protected:
    void doOpen() override;
    void doClose() override;

    static void setButtonTitle(ZVControlButton* button, const std::string& font, const std::string& title);
    /// During the tutorial's village: points up at `tip`, and lets only the button be touched.
    static void pointTutorialAt(ZVControlButton* button, const engine::Vec2& tip);
    /// Takes that arrow away.
    static void stopPointing(bool blockerEnabled);
    static engine::Rect worldBoxOf(const engine::Node* node);

    GenericCCBData<engine::Node> m_content{this, "m_content"};
};
