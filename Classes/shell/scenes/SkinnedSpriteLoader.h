#pragma once

#include "engine/scenefile/StandardLoaders.h"

/// Sprites whose frame comes from whichever skin's atlas is loaded; the sheet that the scene names is never loaded.
class SkinnedSpriteLoader : public engine::SpriteLoader {
public:
    static SkinnedSpriteLoader* loader() { return engine::autoreleased<SkinnedSpriteLoader>(); }

    /// Whether the property names one of the scene editor's own stand-in pictures, which the game never shows.
    static bool isEditorFrame(const engine::SceneProperty& property);
    static engine::SpriteFrame* readSkinnedFrame(const engine::SceneProperty& property, bool isButton);

    engine::SpriteFrame* readSpriteFrame(const engine::SceneProperty& property) override {
        return readSkinnedFrame(property, false);
    }
};
