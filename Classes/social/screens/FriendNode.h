#pragma once

#include "engine/scene/Node.h"

/// A friend's portrait in a frame.
class FriendNode : public engine::Node {
public:
    static FriendNode* create(const char* url, const engine::Size& size);
};
