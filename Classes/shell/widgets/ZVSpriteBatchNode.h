/*
 * Creates a sprite batch, empty or from a picture file with a given capacity; the constructor sets
 * the opacity flag, so both ways have it.
 */
#pragma once

#include "engine/scene/SpriteBatchNode.h"

/// A sprite batch whose opacity reaches its children.
class ZVSpriteBatchNode : public engine::SpriteBatchNode {
public:
    static ZVSpriteBatchNode* create() { return engine::createObject<ZVSpriteBatchNode>(); }
    static ZVSpriteBatchNode* create(const char* file, int capacity) {
        return engine::createWith<ZVSpriteBatchNode>(&SpriteBatchNode::initWithFile, file, capacity);
    }

    ZVSpriteBatchNode() { m_cascadeOpacity = true; }
};
