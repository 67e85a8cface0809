/*
 * Draws a node's content inside a scissor rectangle taken from its world bounds, or without one
 * while the cutout is off.
 */
#include "shell/widgets/ContentCutout.h"

using namespace engine;

bool ContentCutout::init() {
    setCascadeOpacityEnabled(true);
    return Node::init();
}

Rect ContentCutout::getViewRect() const {
    return getNodeToWorldTransform().apply(Rect(Vec2::ZERO, getContentSize()));
}

void ContentCutout::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!m_cutoutEnabled || !isVisible()) {
        Node::visit(renderer, parentTransform);
        return;
    }
    const std::uint32_t flags = updateModelView(parentTransform);
    m_clip.open(renderer, getViewRect(), getGlobalZOrder());
    visitContent(renderer, flags);
    // Every `open` needs this `close`, or nodes drawn later would be clipped too.
    m_clip.close();
}
