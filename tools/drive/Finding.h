#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {
class ControlButton;
}

// Searches of one branch of the scene, for bots that look too often to afford a Sight.
namespace drive {

/// The first node in the branch that is not hidden and passes the test, or null.
engine::Node* findShown(engine::Node* root, const std::function<bool(engine::Node*)>& test);

/// The same among the nodes of one class.
template <class T>
T* findShown(engine::Node* root, const std::function<bool(const T&)>& test = {}) {
    return dynamic_cast<T*>(findShown(root, [&test](engine::Node* node) {
        const auto* candidate = dynamic_cast<T*>(node);
        return candidate && (!test || test(*candidate));
    }));
}

/// A button of that member name that shows and is enabled, or null.
engine::ControlButton* findLiveButton(engine::Node* root, const std::string& member);

/// In the world's units.
engine::Vec2 middleOf(const engine::Node* node);

} // namespace drive
