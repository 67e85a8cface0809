#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/StandardLoaders.h"
#include "shell/scenes/GenericCCB.h"
#include "shell/scenes/ZVLoaderLibrary.h"

#include <typeinfo>

/// The engine's loader that knows the properties of a T.
template <class T>
using EngineLoaderOf = std::conditional_t<
    std::is_base_of_v<engine::Sprite, T>, engine::SpriteLoader,
    std::conditional_t<std::is_base_of_v<engine::Layer, T>, engine::LayerLoader, engine::NodeLoader>>;

/// The loader of a game class: it creates a T, with `T::create()` if the class has its own, and `Base` applies the
/// scene's properties.
template <class T, class Base = EngineLoaderOf<T>>
class GenericCCBLoader : public Base {
public:
    static GenericCCBLoader* loader() { return engine::autoreleased<GenericCCBLoader>(); }

    /// Null when the file cannot be read or its root is no T.
    static T* loadWithOptions(bool legacyLabels, const std::string& file, engine::Ref* owner,
                              ZVLoaderLibrary::LoaderList loaders) {
        return dynamic_cast<T*>(ZVLoaderLibrary::load(legacyLabels, file, owner, loaders));
    }

    engine::Node* createNode() override {
        if constexpr (requires { requires std::is_same_v<decltype(T::create()), T*>; }) {
            return T::create();
        } else {
            return engine::createObject<T>();
        }
    }
};

/// Loads a scene whose root is a T. `Nested` are the other game classes in it, or in the scenes it nests; the scene
/// calls each by its C++ name. Buttons, skinned sprites, cutouts and scroll views need not be listed.
template <class T, class... Nested>
T* loadScene(const std::string& file) {
    return GenericCCBLoader<T>::loadWithOptions(
        false, file, nullptr,
        {{ZVLoaderLibrary::classNameOf(typeid(T)), GenericCCBLoader<T>::loader()},
         {ZVLoaderLibrary::classNameOf(typeid(Nested)), GenericCCBLoader<Nested>::loader()}...});
}

/// The same, with the ends of the scene's timelines reported to `delegate`, or to the node itself when that is null.
template <class T, class... Nested>
T* loadAnimatedScene(const std::string& file, engine::Ref* delegate = nullptr) {
    T* node = loadScene<T, Nested...>(file);
    if (node) {
        node->attachAnimationManagerDelegate(node, delegate ? delegate : node);
    }
    return node;
}
