#pragma once

#include "engine/scene/Node.h"
#include "engine/scenefile/SceneProperty.h"

namespace engine {

class SpriteFrame;

/// Makes the nodes of one class of a scene file and applies their properties. For each node the reader calls
/// `createNode`, `beginProperties`, `applyProperty` (frames and fonts first) and `endProperties`.
class NodeLoader : public Ref {
public:
    virtual Node* createNode() { return Node::create(); }
    virtual void beginProperties(Node&) {}
    /// False for a property that the class does not have.
    virtual bool applyProperty(Node& node, const SceneProperty& property);
    virtual void endProperties(Node&) {}
    /// Loads the property's sheet, or its picture when it names no sheet. May be null.
    virtual SpriteFrame* readSpriteFrame(const SceneProperty& property);
};

} // namespace engine
