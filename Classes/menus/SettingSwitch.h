#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

/// The on/off switch of one kind of notification.
class SettingSwitch : public engine::Node, public GenericCCB {
public:
    enum class Type { None = 0, AllNotifications = 1, Gifts = 2, FullEnergy = 3, DailyBonus = 4 };

    /// Shows the stored setting of that type.
    void setupSwitch(const Type& type);
    void refresh() { setupSwitch(m_type); }
    /// Changes the look alone.
    void toggle(bool on);
    static int getSwitchPos(bool on);
    Type getSwitchType() const { return m_type; }

    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    /// Runs after every press.
    std::function<void()> changeCallback;

private:
    void store() const;

    GenericCCBData<engine::Sprite> m_onBackground{this, "onBg"};
    GenericCCBData<engine::Sprite> m_thumb{this, "switch"};
    GenericCCBData<engine::Label> m_offLabel{this, "offLabel"};
    GenericCCBData<engine::Label> m_onLabel{this, "onLabel"};
    Type m_type = Type::None;
    bool m_on = false;
};
