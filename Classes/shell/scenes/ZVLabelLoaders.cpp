/*
 * Sends a TTF label's "color" to its text colour and leaves the other properties to the base
 * loader.
 */
#include "shell/scenes/ZVLabelLoaders.h"

#include "engine/text/Label.h"

using namespace engine;

bool ZVLabelTTFLoader::applyProperty(Node& node, const SceneProperty& property) {
    if (property.name == "color") {
        static_cast<Label&>(node).setTextColor(Color4B(property.asColor()));
        return true;
    }
    return LabelTTFLoader::applyProperty(node, property);
}

void ZVLabelTTFLoader::endProperties(Node& node) {
    LabelTTFLoader::endProperties(node);
    // Comes after the base step, so this setting has the last word.
    node.setOpacityModifyRGB(true);
}
