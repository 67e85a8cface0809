#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

#include <array>

/// A black rectangle that dims what lies under it. Shades stacked over one another, as when a popup, an alert or a
/// host dialog opens over another popup, darken the screen under them all no more than the darkest of them alone
/// does: a shade gives way to the shades drawn above it that cover it, so the popups below the top one are dimmed
/// with the screen, and the screen is dimmed once. While an upper shade fades in or out, the lower one makes up the
/// difference, so the screen keeps its shade throughout.
class Shade : public engine::Sprite {
public:
    /// Null unless `color` is black: only black shades give way to one another.
    static Shade* create(const engine::Color4B& color, const engine::Size& size);

    /// For a black dimming that is no shade itself and leaves a hole, such as a lesson's spotlight: called as it is
    /// visited, with its darkness and its area and hole on the screen, it puts it in the drawing order, so that the
    /// shades under it that it covers give way to it, and leave its hole lit. Nothing is drawn for it: `command` only
    /// marks its turn.
    static void queueHoledDimming(engine::Renderer& renderer, engine::CustomCommand& command, float globalZ,
                                  float darkness, const engine::Rect& area, const engine::Rect& hole);

    bool init(const engine::Color4B& color, const engine::Size& size);
    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform, std::uint32_t flags) override;

    /// How dark this shade makes what lies under it, from 0 to 1, as it stands now.
    float darkness() const;
    /// Whether it is drawn on the host's overlay, above every shade of the game's scene.
    bool isOnOverlay() const;
    /// Whether it, and every node above it, is visible and in the scene.
    bool isShown() const;
    /// The screen area it covers.
    engine::Rect screenArea() const;

    ~Shade() override;

private:
    void drawGivingWay();

    engine::CustomCommand m_command;
    engine::Quad m_screenQuad;
    /// What is drawn: the whole area, or the hole of a dimming above and the four bands around it.
    std::array<engine::Quad, 5> m_pieces;
    std::size_t m_pieceCount = 0;
    engine::Material m_material;
};
