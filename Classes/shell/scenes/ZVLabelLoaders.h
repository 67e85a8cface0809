#pragma once

#include "engine/scenefile/StandardLoaders.h"

/// The TTF labels of every scene. "color" is the text's colour, so that the node's can still tint it.
class ZVLabelTTFLoader : public engine::LabelTTFLoader {
public:
    static ZVLabelTTFLoader* loader() { return engine::autoreleased<ZVLabelTTFLoader>(); }

    bool applyProperty(engine::Node& node, const engine::SceneProperty& property) override;
    void endProperties(engine::Node& node) override;
};

/// The loaders of the legacy-labels option, for which "color" is the node's colour.
class ZVLegacyLabelBMFontLoader : public engine::LabelBMFontLoader {
public:
    static ZVLegacyLabelBMFontLoader* loader() { return engine::autoreleased<ZVLegacyLabelBMFontLoader>(); }
};

class ZVLegacyLabelTTFLoader : public engine::LabelTTFLoader {
public:
    static ZVLegacyLabelTTFLoader* loader() { return engine::autoreleased<ZVLegacyLabelTTFLoader>(); }
};
