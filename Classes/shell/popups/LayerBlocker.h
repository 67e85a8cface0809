#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <deque>
#include <functional>

/// A tinted rectangle that, while enabled and visible, swallows every key and every touch inside it.
class LayerBlocker : public engine::Layer {
public:
    /// The shade behind every popup, alert and host dialog: black at this opacity, over a screen whose own look is
    /// left alone. A shade that fades in fades its layer from clear to opaque, so that it ends at this.
    static constexpr std::uint8_t SHADE_OPACITY = 153;
    static constexpr engine::Color4B SHADE{0, 0, 0, SHADE_OPACITY};

    static LayerBlocker* create(const engine::Color4B& color, float width, float height);

    using Layer::init;
    bool init(const engine::Color4B& color, float width, float height);

    void setEnabled(bool enabled);
    bool getEnabled() const { return m_enabled; }
    /// Runs for each swallowed touch.
    void setTouchCallback(const std::function<void()>& callback) { m_touchCallback = callback; }
    /// A serial number, for telling blockers apart.
    int getIndex() const { return m_index; }
    engine::Sprite* getColorSprite() const { return m_colorSprite; }

    /// Save and restore whether the blocker is visible and enabled.
    void pushState();
    void popState();

    void updateBlockerBounds();

    using Layer::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyPressed(engine::KeyCode key, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

private:
    struct State {
        bool visible;
        bool enabled;
    };

    /// In world coordinates.
    engine::Rect m_bounds;
    bool m_boundsDirty = false;
    bool m_enabled = false;
    int m_index = 0;
    std::function<void()> m_touchCallback;
    std::deque<State> m_states;
    engine::Sprite* m_colorSprite = nullptr;
};
