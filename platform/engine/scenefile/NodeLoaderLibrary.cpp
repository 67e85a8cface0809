/*
 * Maps the class names of a scene file to the loaders that make their nodes. A lookup tries the
 * registered names first and then the fallback.
 */
#include "engine/scenefile/NodeLoaderLibrary.h"

#include "engine/scenefile/StandardLoaders.h"

namespace engine {

// Registering replaces, so call this before adding custom loaders: a custom "Sprite" loader added
// earlier would be lost to the default one.
void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader("Node", autoreleased<NodeLoader>());
    registerNodeLoader("Layer", autoreleased<LayerLoader>());
    registerNodeLoader("LayerColor", autoreleased<LayerColorLoader>());
    registerNodeLoader("Sprite", autoreleased<SpriteLoader>());
    registerNodeLoader(LABEL_BMFONT_CLASS, autoreleased<LabelBMFontLoader>());
    registerNodeLoader(LABEL_TTF_CLASS, autoreleased<LabelTTFLoader>());
    registerNodeLoader("Scale9Sprite", autoreleased<Scale9SpriteLoader>());
    registerNodeLoader("ScrollView", autoreleased<ScrollViewLoader>());
    registerNodeLoader("SceneFile", autoreleased<SceneFileLoader>());
    registerNodeLoader("Menu", autoreleased<MenuLoader>());
    registerNodeLoader("MenuItemImage", autoreleased<MenuItemImageLoader>());
    registerNodeLoader("ControlButton", autoreleased<ControlButtonLoader>());
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    // Uses find rather than the index operator, which would add an empty entry and make
    // hasNodeLoader true for an unknown class.
    const auto found = m_loaders.find(className);
    return found == m_loaders.end() ? m_fallback : found->second;
}

} // namespace engine
