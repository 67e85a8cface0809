#pragma once

#include "engine/ui/ControlEvent.h"

#include <string>

/// What a class implements to take part in the loading of its scene. `target` is the root being bound.
namespace engine {

class Node;
class NodeLoader;
class Value;

/// Turns the selector names of a scene into handlers. An empty handler means that the name is unknown.
class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    virtual MenuHandler onResolveCCBCCMenuItemSelector(Ref* target, const std::string& name) = 0;
    virtual std::function<void(Node*)> onResolveCCBCCCallFuncSelector(Ref* target, const std::string& name) = 0;
    virtual ControlHandler onResolveCCBCCControlSelector(Ref* target, const std::string& name) = 0;
};

class MemberAssigner {
public:
    virtual ~MemberAssigner() = default;
    virtual bool onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) = 0;
    virtual bool onAssignCCBCustomProperty(Ref* target, const std::string& name, const Value& value) = 0;
    /// Every member of the file has been offered.
    virtual void onMembersAssigned(const std::string& /*file*/) {}
};

class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    /// Runs once, when the node's members and children are in place and before it has a parent.
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

class AnimationManagerDelegate {
public:
    virtual ~AnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const std::string& name) = 0;
};

} // namespace engine
