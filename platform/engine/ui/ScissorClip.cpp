/*
 * Brackets drawing with two render commands, one that narrows the scissor rectangle and one that
 * puts the earlier state back. Both callbacks point to this object, so it must live until the
 * renderer has run them.
 */
#include "engine/ui/ScissorClip.h"

namespace engine {

ScissorClip::ScissorClip() {
    m_open.function = [this] { narrow(); };
    m_close.function = [this] { restore(); };
}

void ScissorClip::open(Renderer& renderer, const Rect& worldRect, float globalZ) {
    m_renderer = &renderer;
    m_rect = worldRect;
    m_open.globalZ = globalZ;
    m_close.globalZ = globalZ;
    renderer.addCommand(m_open);
}

void ScissorClip::close() {
    m_renderer->addCommand(m_close);
}

void ScissorClip::narrow() {
    // Read when the command runs, not in open, because an enclosing clip sets its rectangle only
    // then.
    m_outer = m_renderer->isScissorEnabled() ? std::optional(m_renderer->getScissorRect()) : std::nullopt;
    if (!m_outer) {
        m_renderer->setScissorEnabled(true);
        m_renderer->setScissorRect(m_rect);
    } else if (m_rect.intersectsRect(*m_outer)) {
        m_renderer->setScissorRect(m_rect.intersection(*m_outer));
    }
}

void ScissorClip::restore() {
    if (m_outer) {
        m_renderer->setScissorRect(*m_outer);
    } else {
        m_renderer->setScissorEnabled(false);
    }
}

} // namespace engine
