#pragma once

#include "engine/input/EventListener.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"

#include <array>

/// The tutorial's spotlight: dims the screen but for one rectangle, and swallows keys while it is shown.
class ZVSpriteHole : public engine::Node {
public:
    static ZVSpriteHole* create(const engine::Size& size, const engine::Color4F& color, const engine::Rect& hole,
                                bool largeMask);
    bool init() override;

    /// In the parent's coordinates, rounded to whole numbers. Also switches the key listener on.
    void setHole(const engine::Rect& hole);
    const engine::Rect& getHole() const { return m_hole; }
    void setContentSize(const engine::Size& size) override;
    bool holeHitTest(const engine::Touch* touch) const;

    /// The mask softens the hole's rim.
    void setSpotlightMaskEnabled(bool enabled);
    bool getSpotlightMaskEnabled() const { return m_spotlightMaskEnabled; }
    bool getLargeMaskUsed() const { return m_largeMaskUsed; }
    engine::Scale9Sprite* getSpotlightMask() const { return m_spotlightMask; }

    const engine::Rect& getRegionTop() const { return m_regions[TOP]; }
    const engine::Rect& getRegionBottom() const { return m_regions[BOTTOM]; }
    const engine::Rect& getRegionLeft() const { return m_regions[LEFT]; }
    const engine::Rect& getRegionRight() const { return m_regions[RIGHT]; }

    /// Takes its turn among the screen's shades, which give way to it but for the hole.
    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform, std::uint32_t flags) override;

    void setKeyListenerEnabled(bool enabled) { m_keyListener->setEnabled(enabled); }
    void onKeyPressed(engine::KeyCode code, engine::Event* event);
    /// Asks whether to exit the game.
    void onKeyReleased(engine::KeyCode code, engine::Event* event);

private:
    enum Side { TOP, BOTTOM, LEFT, RIGHT, SIDE_COUNT };

    bool isShown() const { return m_parent && m_visible; }
    void updateSpotlightMask();
    void updateHole();
    void redraw();

    engine::Rect m_hole;
    bool m_spotlightMaskEnabled = false;
    bool m_largeMaskUsed = false;
    engine::Scale9Sprite* m_spotlightMask = nullptr;
    std::array<engine::Handle<engine::Sprite>, SIDE_COUNT> m_panels;
    std::array<engine::Rect, SIDE_COUNT> m_regions;
    engine::Handle<engine::RenderTexture> m_canvas;
    engine::Handle<engine::Scale9Sprite> m_smallMask;
    engine::Handle<engine::Scale9Sprite> m_largeMask;
    engine::Handle<engine::KeyListener> m_keyListener;
    engine::CustomCommand m_shadeTurn;
};
