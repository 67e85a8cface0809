#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a tree that the director runs; as large as the window.
class Scene : public Node {
public:
    static Scene* create() { return createObject<Scene>(); }
    Scene();
};

} // namespace engine
