/*
 * Works out the colour and opacity that a node is shown with, and walks the tree to draw it. Own
 * values are multiplied by the parent's displayed ones where that parent cascades them, and each
 * result is pushed down the subtree at once, so drawing only reads stored values. A visit combines
 * the parent's transform with the node's own, keeps the product in m_modelView, and hands that to
 * the children as their parent transform.
 */
#include "engine/scene/Node.h"

#include "engine/core/Director.h"
#include "engine/render/GLProgram.h"

namespace engine {
namespace {

// Both factors widen to int, so the product cannot overflow before the division. OPAQUE is the
// neutral factor: passing it returns the other value unchanged.
std::uint8_t modulate(std::uint8_t own, std::uint8_t inherited) {
    return static_cast<std::uint8_t>(own * inherited / OPAQUE);
}

} // namespace

void Node::setOpacity(std::uint8_t opacity) {
    m_opacity = opacity;
    refreshDisplayedOpacity();
}

void Node::refreshDisplayedOpacity() {
    updateDisplayedOpacity(m_parent && m_parent->m_cascadeOpacity ? m_parent->m_displayedOpacity : OPAQUE);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    m_displayedOpacity = modulate(m_opacity, parentOpacity);
    updateColor();
    // Without cascading the walk stops here, since the children's values do not depend on this
    // node.
    for (std::size_t index = 0; m_cascadeOpacity && index < m_children.size(); ++index) {
        m_children[index]->updateDisplayedOpacity(m_displayedOpacity);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    // The exchange stores the new setting and yields the old one, so setting the same value again
    // costs nothing. After a real change each child asks this node afresh, and switching off
    // returns it to its own opacity.
    if (std::exchange(m_cascadeOpacity, enabled) != enabled) {
        for (Node* child : getChildren()) {
            child->refreshDisplayedOpacity();
        }
    }
}

void Node::setColor(const Color3B& color) {
    m_color = color;
    refreshDisplayedColor();
}

void Node::refreshDisplayedColor() {
    updateDisplayedColor(m_parent && m_parent->m_cascadeColor ? m_parent->m_displayedColor : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    m_displayedColor = {modulate(m_color.r, parentColor.r), modulate(m_color.g, parentColor.g),
                        modulate(m_color.b, parentColor.b)};
    updateColor();
    for (std::size_t index = 0; m_cascadeColor && index < m_children.size(); ++index) {
        m_children[index]->updateDisplayedColor(m_displayedColor);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (std::exchange(m_cascadeColor, enabled) != enabled) {
        for (Node* child : getChildren()) {
            child->refreshDisplayedColor();
        }
    }
}

void Node::setOpacityModifyRGB(bool modify) {
    m_opacityModifyRGB = modify;
    updateColor();
}

Color4B Node::getVertexColor() const {
    const Color4B color(m_displayedColor, m_displayedOpacity);
    return m_opacityModifyRGB ? color.premultiplied() : color;
}

void Node::setGLProgramState(GLProgramState* state) {
    m_programState = state;
}

GLProgramState* Node::getGLProgramState() const {
    return m_programState ? m_programState.get() : GLProgramState::stock(GLProgram::Stock::PositionTextureColor);
}

void Node::setGLProgram(GLProgram* program) {
    setGLProgramState(GLProgramState::getOrCreate(program));
}

GLProgram* Node::getGLProgram() const {
    return getGLProgramState()->getGLProgram();
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (m_visible) {
        visitContent(renderer, updateModelView(parentTransform));
    }
}

void Node::visitAlone() {
    visit(*Director::getInstance()->getRenderer(), {});
}

std::uint32_t Node::updateModelView(const AffineTransform& parentTransform) {
    const AffineTransform modelView = parentTransform * getNodeToParentTransform();
    // The exchange stands first so that the flag is cleared whatever the matrices say. The flag
    // also reports changes that leave the matrix equal, such as a new content size with a zero
    // anchor.
    const bool changed = std::exchange(m_geometryChanged, false) || modelView != m_modelView;
    m_modelView = modelView;
    return changed ? FLAG_TRANSFORM_CHANGED : 0;
}

void Node::visitContent(Renderer& renderer, std::uint32_t flags) {
    // The first loop stops at the first child whose z order is not negative, which splits the list
    // correctly only when it is sorted.
    sortAllChildren();
    std::size_t index = 0;
    for (; index < m_children.size() && m_children[index]->m_localZOrder < 0; ++index) {
        m_children[index]->visit(renderer, m_modelView);
    }
    draw(renderer, m_modelView, flags);
    for (; index < m_children.size(); ++index) {
        m_children[index]->visit(renderer, m_modelView);
    }
}

void Node::draw(Renderer&, const AffineTransform&, std::uint32_t) {}

} // namespace engine
