#pragma once

#include "engine/scene/Node.h"

#include <functional>

/// Whether the node, or one of the nodes that hold it, is what `kind` looks for.
inline bool isWithin(const engine::Node* node, const std::function<bool(const engine::Node*)>& kind) {
    for (; node; node = node->getParent())
        if (kind(node))
            return true;
    return false;
}

/// Whether the node lies somewhere under a node of type T (or is one).
template <class T>
bool isWithin(const engine::Node* node) {
    return isWithin(node, [](const engine::Node* above) { return dynamic_cast<const T*>(above) != nullptr; });
}

/// Whether the node is `ancestor` or lies somewhere under it.
inline bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
    return isWithin(node, [ancestor](const engine::Node* above) { return above == ancestor; });
}
