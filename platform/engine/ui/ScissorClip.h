#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Clips what is drawn between `open` and `close` to a world rectangle, within any outer clipping. A rectangle that
/// misses the outer clipping altogether leaves that one in force.
class ScissorClip {
public:
    ScissorClip();
    ScissorClip(const ScissorClip&) = delete;
    ScissorClip& operator=(const ScissorClip&) = delete;

    void open(Renderer& renderer, const Rect& worldRect, float globalZ);
    void close();

private:
    void narrow();
    void restore();

    Renderer* m_renderer = nullptr;
    CustomCommand m_open;
    CustomCommand m_close;
    Rect m_rect;
    std::optional<Rect> m_outer;
};

} // namespace engine
