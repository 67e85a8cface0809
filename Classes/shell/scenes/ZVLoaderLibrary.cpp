/*
 * Builds a fresh table of loaders by class name for each load and reads the scene with it. The
 * first loader under a name stays, so the order of registration decides which one serves: the
 * game's TTF labels, the engine's defaults, the caller's list, then the widgets.
 */
#include "shell/scenes/ZVLoaderLibrary.h"

#include "engine/core/Director.h"
#include "engine/scenefile/SceneReader.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/scenes/SkinnedSpriteLoader.h"
#include "shell/scenes/ZVLabelLoaders.h"
#include "shell/widgets/ContentCutout.h"
#include "shell/widgets/VirtualScrollView.h"
#include "shell/widgets/ZVControlButtonLoader.h"

#include <cxxabi.h>

using namespace engine;

ZVLoaderLibrary* ZVLoaderLibrary::newDefaultNodeLoaderLibrary() {
    ZVLoaderLibrary* loaders = library();
    loaders->registerDefaultNodeLoaders();
    return loaders;
}

Node* ZVLoaderLibrary::load(bool legacyLabels, const std::string& file, Ref* owner, LoaderList loaders) {
    ZVLoaderLibrary* known = newDefaultNodeLoaderLibrary();
    // A listed class whose name a default already holds is passed over silently.
    for (const auto& [className, loader] : loaders) {
        known->registerNodeLoader(className, loader);
    }
    // Comes after the caller's list, so that a caller can supply its own loader for a widget's
    // name.
    known->registerWidgetLoaders();
    if (legacyLabels) {
        // The entry has to be removed first, because registerNodeLoader() ignores a second loader
        // for a name in use.
        known->unregisterNodeLoader(LABEL_BMFONT_CLASS);
        known->registerNodeLoader(LABEL_BMFONT_CLASS, ZVLegacyLabelBMFontLoader::loader());
        known->unregisterNodeLoader(LABEL_TTF_CLASS);
        known->registerNodeLoader(LABEL_TTF_CLASS, ZVLegacyLabelTTFLoader::loader());
    }
    return SceneReader(known).readNodeGraphFromFile(file, owner, Director::getInstance()->getWinSize());
}

std::string ZVLoaderLibrary::classNameOf(const std::type_info& type) {
    // __cxa_demangle() allocates its result with malloc(), hence the release through free(). It
    // turns "13ContentCutout" into "ContentCutout".
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    // The name is null when demangling fails, and the mangled form then serves.
    return name ? name.get() : type.name();
}

void ZVLoaderLibrary::registerDefaultNodeLoaders() {
    // First, so that it keeps the name against the engine's own.
    registerNodeLoader(LABEL_TTF_CLASS, ZVLabelTTFLoader::loader());
    NodeLoaderLibrary::registerDefaultNodeLoaders();
}

void ZVLoaderLibrary::registerWidgetLoaders() {
    registerNodeLoader("ZVControlButton", ZVControlButtonLoader::loader());
    registerNodeLoader("SkinnedZVControlButton", SkinnedZVControlButtonLoader::loader());
    registerNodeLoader("SkinnedSprite", SkinnedSpriteLoader::loader());
    registerNodeLoader("ContentCutout", GenericCCBLoader<ContentCutout>::loader());
    registerNodeLoader("VirtualScrollView", GenericCCBLoader<VirtualScrollView>::loader());
}

void ZVLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (!hasNodeLoader(className)) {
        NodeLoaderLibrary::registerNodeLoader(className, loader);
    }
}
