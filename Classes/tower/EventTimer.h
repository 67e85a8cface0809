#pragma once

#include "engine/text/Label.h"
#include "shell/popups/SharedUI.h"
#include "shell/scenes/GenericCCB.h"

#include <optional>

/// The HUD's banner that leads from the world map to the towers.
class EventTimer : public engine::Node, public GenericCCB, public SharedUI {
public:
    static EventTimer* createCCB(engine::Node* unused = nullptr);

    /// Shows the event's title, or the standing one for an empty name, and no countdown.
    void setEvent(const std::string& name);
    /// Hides the banner once the event has ended.
    void updateTimer();
    void enableButtons(bool enabled) { getButtons().setEnabled(enabled); }
    void setTouchCallback(const std::function<void()>& callback) { m_touchCallback = callback; }
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

protected:
    void doOpen() override { openCompleted(); }
    void doClose() override { closeCompleted(); }

private:
    std::string m_eventName;
    /// Where the scene puts the title; each event lowers it from there, not from where the last one left it.
    std::optional<float> m_titleHomeY;
    std::function<void()> m_touchCallback;

    GenericCCBData<engine::Label> m_titleLabel{this, "event_name"};
    GenericCCBData<engine::Label> m_timerLabel{this, "timer_label"};
    GenericCCBData<ZVControlButton> m_mainButton{this, "main_button"};
    GenericCCBData<ZVControlButton> m_chestButton{this, "chestButton"};
};
