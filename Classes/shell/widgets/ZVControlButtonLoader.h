#pragma once

#include "engine/scenefile/StandardLoaders.h"

/// Loads a `ZVControlButton`. Only the normal state's title is taken from the scene, and it is black.
class ZVControlButtonLoader : public engine::ControlButtonLoader {
public:
    /// With `skipEditorTitles`, a title left in the scene editor's own font is dropped.
    static ZVControlButtonLoader* loader(bool skipEditorTitles = true) {
        return engine::autoreleased<ZVControlButtonLoader>(skipEditorTitles);
    }
    explicit ZVControlButtonLoader(bool skipEditorTitles = true) : m_skipEditorTitles(skipEditorTitles) {}

    engine::Node* createNode() override;
    void beginProperties(engine::Node&) override { m_pending = {}; }
    bool applyProperty(engine::Node& node, const engine::SceneProperty& property) override;
    void endProperties(engine::Node& node) override;
    engine::SpriteFrame* readSpriteFrame(const engine::SceneProperty& property) override;

private:
    /// What has been gathered for the button being loaded.
    struct Pending {
        std::string normalFrame;
        std::string title;
        std::string font;
        float fontSize;
        bool skipTitle;
    };

    void gatherTitle(const engine::SceneProperty& property);

    bool m_skipEditorTitles;
    Pending m_pending{};
};

/// The same, with the background of whichever skin's atlas is loaded.
class SkinnedZVControlButtonLoader : public ZVControlButtonLoader {
public:
    static SkinnedZVControlButtonLoader* loader() { return engine::autoreleased<SkinnedZVControlButtonLoader>(); }

    engine::SpriteFrame* readSpriteFrame(const engine::SceneProperty& property) override;
};
