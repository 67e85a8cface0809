#pragma once

#include "engine/scene/Sprite.h"

/// The highlight of a board cell or a selected card: a shade and an outline that fade in and out separately.
class CardOverlay : public engine::Sprite {
public:
    static constexpr engine::Color3B DEFAULT_OVERLAY_COLOR{0, 0, 0};
    static constexpr engine::Color3B DEFAULT_OUTLINE_COLOR{255, 255, 255};
    static constexpr std::uint8_t OVERLAY_OPACITY = 153;

    static CardOverlay* create(const engine::Size& size) { return engine::createInit<CardOverlay>(size); }
    using Sprite::init;
    /// A zero size stands for that of a cell.
    bool init(const engine::Size& size);
    std::string getDescription() const override;
    /// The state of both sprites in a few letters, for debugging.
    std::string getModeString() const;

    engine::Sprite* getOverlaySprite() const { return m_overlay; }
    engine::Sprite* getOutlineSprite() const { return m_outline; }

    /// `hidden` and `shown` are the opacities at the two ends of the fade.
    void setOverlayVisible(bool visible, bool animated, std::uint8_t hidden = 0, std::uint8_t shown = OVERLAY_OPACITY);
    void setOutlineVisible(bool visible, bool animated, std::uint8_t hidden = 0, std::uint8_t shown = engine::OPAQUE);
    void setOverlayColor(const engine::Color3B& color, bool animated);
    void setOutlineColor(const engine::Color3B& color, bool animated);
    void stopAllOverlayActions() { m_overlay->stopAllActions(); }
    void stopAllOutlineActions() { m_outline->stopAllActions(); }

    static void setComponentVisible(engine::Node* node, bool visible, bool animated, std::uint8_t hidden,
                                    std::uint8_t shown);
    static void setComponentColor(engine::Node* node, const engine::Color3B& color, bool animated);

private:
    engine::Sprite* m_outline = nullptr;
    engine::Sprite* m_overlay = nullptr;
};
