#pragma once

#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneBindings.h"

namespace engine {

class AnimationManager;

/// Builds the nodes of a compiled scene. Members and selectors are bound to the nearest root that implements the
/// interfaces of SceneBindings.h. Each file's animation manager becomes its root's user object.
/// Loaded hooks may load further scenes.
class SceneReader {
public:
    explicit SceneReader(NodeLoaderLibrary* library) : m_library(library) {}

    /// Null, with a report, for a missing or corrupt file or a class without a loader. `owner` takes the bindings
    /// when no root does. A loader that calls this in the middle of a load nests the file in the one being read.
    Node* readNodeGraphFromFile(const std::string& file, Ref* owner, const Size& parentSize);

private:
    /// The file being read.
    struct Scope {
        std::string file;
        Ref* target = nullptr;
        AnimationManager* animations = nullptr;
        int depth = 0;
    };
    struct Built {
        Node* node = nullptr;
        NodeLoader* loader = nullptr;
    };

    Built readFile(const std::string& file, Ref* target, const Size& parentSize);
    Built instantiate(const ValueMap& description, const Size& parentSize);
    bool fill(const Built& built, const ValueMap& description, const Size& parentSize);
    void applyProperties(const Built& built, const ValueMap& description, const Size& parentSize);
    void bind(Node& node, const ValueMap& description) const;
    bool bindSelector(Node& node, const ValueMap& selector) const;
    static void announce(const Built& built);

    Handle<NodeLoaderLibrary> m_library;
    Scope m_scope;
};

} // namespace engine
