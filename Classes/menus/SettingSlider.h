#pragma once

#include "engine/input/EventListener.h"
#include "engine/scene/Sprite.h"
#include "shell/scenes/GenericCCB.h"

/// A volume slider, centred on its origin. The level is applied and stored when the thumb is let go.
class SettingSlider : public engine::Node, public GenericCCB {
public:
    enum class Type { None = 0, Music = 1, Effects = 2 };

    bool init() override;
    void setupSlider(Type type);
    void setEnabled(const bool& enabled);
    Type getSliderType() const { return m_type; }

    bool touchThumbBegan(engine::Touch* touch, engine::Event* event);
    void touchThumbMove(engine::Touch* touch, engine::Event* event);
    void touchThumbEnded(engine::Touch* touch, engine::Event* event);
    void touchThumbCancelled(engine::Touch* touch, engine::Event* event) { touchThumbEnded(touch, event); }

private:
    float positionOnTrack(const engine::Touch* touch) const;
    /// The level that a turn of the mouse wheel leads to.
    float wheelLevel(const engine::Touch* touch) const;
    void showLevel(float level);
    const char* getMaster() const;

    GenericCCBData<engine::Sprite> m_bar{this, "bar"};
    GenericCCBData<engine::Sprite> m_thumb{this, "slider"};
    engine::Handle<engine::TouchListener> m_listener;
    Type m_type = Type::None;
    float m_wheelStartLevel = 0;
};
