/*
 * Declares four interval actions that share one pattern: a factory takes a duration with start and
 * end values, and update(t) blends between the two. The values are fixed at construction, so clone
 * can rebuild an action from them, and withSameTag carries the tag over. What an action gathers
 * while running, such as the scissor cut's canvas, is left out of its clone. The uniform-driving
 * ones also override startWithTarget, to apply their start values immediately.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <vector>

namespace engine {
class RenderTexture;
class Sprite;
} // namespace engine

// Timed actions on a sprite. Each does nothing to any other node.

/// Grows or shrinks the texture rectangle, as bars do.
class ZVSpriteTextureRectResizer : public engine::ActionInterval {
public:
    static ZVSpriteTextureRectResizer* create(float duration, const engine::Rect& from, const engine::Rect& to) {
        return engine::autoreleased<ZVSpriteTextureRectResizer>(duration, from, to);
    }
    ZVSpriteTextureRectResizer(float duration, const engine::Rect& from, const engine::Rect& to)
        : ActionInterval(duration), m_from(from), m_to(to) {}

    // Reads nothing but the two rectangles and t, so this action needs no startWithTarget of its
    // own.
    void update(float t) override;
    ZVSpriteTextureRectResizer* clone() const override { return withSameTag(create(m_duration, m_from, m_to)); }

private:
    engine::Rect m_from;
    engine::Rect m_to;
};

/// Shows on its target a stack of other sprites, cut to a box that grows from the bottom left.
class ZVCrappyScissorCutTo : public engine::ActionInterval {
public:
    // Null sprites are allowed in the list and are skipped. The list's order is the drawing order,
    // so later sprites land over earlier ones.
    static ZVCrappyScissorCutTo* create(float duration, const engine::Size& canvasSize, const engine::Size& from,
                                        const engine::Size& to, const std::vector<engine::Sprite*>& sprites) {
        return engine::autoreleased<ZVCrappyScissorCutTo>(duration, canvasSize, from, to, sprites);
    }
    ZVCrappyScissorCutTo(float duration, const engine::Size& canvasSize, const engine::Size& from,
                         const engine::Size& to, const std::vector<engine::Sprite*>& sprites);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    ZVCrappyScissorCutTo* clone() const override;

private:
    // The size of the texture drawn into, fixed for the whole run; m_from and m_to size the clip
    // box inside it.
    engine::Size m_canvasSize;
    engine::Size m_from;
    engine::Size m_to;
    // Holds no null entry, because the constructor erases them; code that adds to it later must
    // keep to that.
    std::vector<engine::Handle<engine::Sprite>> m_sprites;
    // Empty until startWithTarget meets a sprite, which makes a new one at each start. update
    // tests for the same kind of target before it touches this.
    engine::Handle<engine::RenderTexture> m_canvas;
};

/// Drives "u_strength" of a colour-intensity program; the form with a colour also sets "u_color".
class ZVColorIntensifier : public engine::ActionInterval {
public:
    static ZVColorIntensifier* create(float duration, const engine::Color3B& color, float from, float to) {
        return engine::autoreleased<ZVColorIntensifier>(duration, color, from, to);
    }
    // The form for a program whose colour is already set, or is set elsewhere: it passes no
    // colour, and u_color is then left untouched.
    static ZVColorIntensifier* create(float duration, float from, float to) {
        return engine::autoreleased<ZVColorIntensifier>(duration, std::nullopt, from, to);
    }
    ZVColorIntensifier(float duration, std::optional<engine::Color3B> color, float from, float to)
        : ActionInterval(duration), m_color(color), m_from(from), m_to(to) {}

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    ZVColorIntensifier* clone() const override;

private:
    // Empty means "do not set u_color", which differs from black, a colour that would be written.
    std::optional<engine::Color3B> m_color;
    // The strength at t = 0, with m_to the one at t = 1. It may be the greater of the two: 1 to 0
    // gives 0.75 at t = 0.25, a fade.
    float m_from;
    float m_to;
};

/// Drives the two texel offsets of a blur program.
class ZVBlur : public engine::ActionInterval {
public:
    // Takes both start values first, then both end values: (d, 0, 0, 4, 2) runs the width offset
    // from 0 to 4 and the height offset from 0 to 2.
    static ZVBlur* create(float duration, float fromWidth, float fromHeight, float toWidth, float toHeight) {
        return engine::autoreleased<ZVBlur>(duration, engine::Vec2(fromWidth, fromHeight),
                                            engine::Vec2(toWidth, toHeight));
    }
    ZVBlur(float duration, engine::Vec2 from, engine::Vec2 to) : ActionInterval(duration), m_from(from), m_to(to) {}

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    ZVBlur* clone() const override { return withSameTag(create(m_duration, m_from.x, m_from.y, m_to.x, m_to.y)); }

private:
    // x is the width offset and y the height offset, here and in m_to; clone and update both rely
    // on that.
    engine::Vec2 m_from;
    engine::Vec2 m_to;
};
