/*
 * Draws the subtree between a push and a pop of its world-space clip rectangle, both at this
 * node's global z; an invisible node does neither.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!m_visible) {
        return;
    }
    const std::uint32_t flags = updateModelView(parentTransform);
    renderer.pushClip(m_modelView.apply(Rect(Vec2::ZERO, m_contentSize)), m_globalZOrder);
    visitContent(renderer, flags);
    renderer.popClip(m_globalZOrder);
}

} // namespace engine
