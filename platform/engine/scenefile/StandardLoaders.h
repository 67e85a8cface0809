#pragma once

#include "engine/scenefile/NodeLoader.h"
#include "engine/text/TrueTypeFont.h"

/// The loaders of the engine's own node classes; docs/scene-format.md lists their properties.
/// A subclass may create a subclass of the loader's node, but no other kind.
namespace engine {

class LayerLoader : public NodeLoader {
public:
    Node* createNode() override;
    bool applyProperty(Node& node, const SceneProperty& property) override;
};

class LayerColorLoader : public LayerLoader {
public:
    Node* createNode() override;
};

class SpriteLoader : public NodeLoader {
public:
    Node* createNode() override;
    bool applyProperty(Node& node, const SceneProperty& property) override;
};

class Scale9SpriteLoader : public NodeLoader {
public:
    Node* createNode() override;
    bool applyProperty(Node& node, const SceneProperty& property) override;
};

/// What the two kinds of label have in common.
class LabelLoader : public NodeLoader {
public:
    Node* createNode() override;
    bool applyProperty(Node& node, const SceneProperty& property) override;
};

class LabelBMFontLoader : public LabelLoader {
public:
    bool applyProperty(Node& node, const SceneProperty& property) override;
};

/// Gathers the font's properties and applies them together at the end.
class LabelTTFLoader : public LabelLoader {
public:
    void beginProperties(Node& node) override;
    bool applyProperty(Node& node, const SceneProperty& property) override;
    void endProperties(Node& node) override;

protected:
    TTFConfig m_config;

private:
    Color3B m_outlineColor;
};

class ControlButtonLoader : public NodeLoader {
public:
    Node* createNode() override;
    bool applyProperty(Node& node, const SceneProperty& property) override;
};

class ScrollViewLoader : public LayerLoader {
public:
    Node* createNode() override;
    bool applyProperty(Node& node, const SceneProperty& property) override;
};

class MenuLoader : public LayerLoader {
public:
    Node* createNode() override;
};

class MenuItemImageLoader : public NodeLoader {
public:
    Node* createNode() override;
    bool applyProperty(Node& node, const SceneProperty& property) override;
};

/// Marks the class whose nodes stand for the root of another scene file; the reader does the rest.
class SceneFileLoader : public NodeLoader {};

} // namespace engine
