#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTraits.h"

namespace engine {

/// Groups sprites of one texture. The renderer batches by itself, so all that this node adds is that its program,
/// chosen blend function and global z hold for every sprite below it. It accepts any child.
class SpriteBatchNode : public Node, public HasTexture {
public:
    /// `capacity` is the number of children expected.
    static SpriteBatchNode* create(const std::string& file, int capacity = 0);
    static SpriteBatchNode* createWithTexture(Texture* texture, int capacity = 0);

    SpriteBatchNode();
    ~SpriteBatchNode() override;
    bool initWithFile(const std::string& file, int capacity = 0);
    bool initWithTexture(Texture* texture, int capacity = 0);

    void setTexture(Texture* texture) override;
    Texture* getTexture() const override { return m_texture; }
    void setBlendFunc(const BlendFunc& blend) override { m_chosenBlend = blend; }
    const BlendFunc& getBlendFunc() const override;

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    Handle<Texture> m_texture;
    std::optional<BlendFunc> m_chosenBlend;
};

} // namespace engine
