#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only within the upright world bounds of its content rectangle.
class ClippingNode : public Node {
public:
    static ClippingNode* create() { return createObject<ClippingNode>(); }

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;
};

} // namespace engine
