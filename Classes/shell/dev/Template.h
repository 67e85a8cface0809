#pragma once

#include "engine/scene/Node.h"

/// The empty pattern for a new node class.
class Template : public engine::Node {
public:
    static Template* create() { return engine::createObject<Template>(); }

    bool init() override { return Node::init(); }
};
