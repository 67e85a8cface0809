/*
 * Lends its program, chosen blend function and global z to the sprites below it for the length of
 * its visit. The style travels through the renderer, where Sprite::draw picks it up.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, int capacity) {
    return createWith<SpriteBatchNode>(&SpriteBatchNode::initWithFile, file, capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, int capacity) {
    return createWith<SpriteBatchNode>(&SpriteBatchNode::initWithTexture, texture, capacity);
}

SpriteBatchNode::SpriteBatchNode() = default;
SpriteBatchNode::~SpriteBatchNode() = default;

bool SpriteBatchNode::initWithFile(const std::string& file, int capacity) {
    return initWithTexture(TextureCache::getInstance()->addImage(file), capacity);
}

bool SpriteBatchNode::initWithTexture(Texture* texture, int capacity) {
    setTexture(texture);
    // A negative capacity counts as zero; cast directly, it would become a huge size.
    reserveChildren(static_cast<std::size_t>(std::max(capacity, 0)));
    return texture != nullptr;
}

void SpriteBatchNode::setTexture(Texture* texture) {
    m_texture = texture;
}

const BlendFunc& SpriteBatchNode::getBlendFunc() const {
    if (m_chosenBlend) {
        return *m_chosenBlend;
    }
    return m_texture && !m_texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_NON_PREMULTIPLIED
                                                            : BlendFunc::ALPHA_PREMULTIPLIED;
}

void SpriteBatchNode::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    // Passes the optional itself, not getBlendFunc's answer, so that without a choice the sprites
    // keep their own blending.
    const BatchStyle style{m_programState, m_chosenBlend, m_globalZOrder};
    const BatchStyle* outer = renderer.getBatchStyle();
    renderer.setBatchStyle(&style);
    Node::visit(renderer, parentTransform);
    // The style lives on this stack frame, so the pointer must not outlast the visit. Putting back
    // the outer one also lets batches nest.
    renderer.setBatchStyle(outer);
}

} // namespace engine
