#pragma once

#include "engine/scene/Node.h"

class ZVSprite;

/// A friend's portrait in a frame. A zero size is the frame's own.
class FriendNode : public engine::Node {
public:
    static FriendNode* create(const char* url, const engine::Size& size);
    static FriendNode* create(ZVSprite* picture, const engine::Size& size);

    using Node::init;
    virtual bool init(ZVSprite* picture, const engine::Size& size);
};
