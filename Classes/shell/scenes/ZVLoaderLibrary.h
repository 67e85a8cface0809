#pragma once

#include "engine/scenefile/NodeLoaderLibrary.h"

#include <typeinfo>

/// The game's node loaders. The first loader registered under a name keeps it.
class ZVLoaderLibrary : public engine::NodeLoaderLibrary {
public:
    using LoaderList = std::initializer_list<std::pair<std::string, engine::NodeLoader*>>;

    static ZVLoaderLibrary* library() { return engine::autoreleased<ZVLoaderLibrary>(); }
    static ZVLoaderLibrary* newDefaultNodeLoaderLibrary();

    /// Reads a scene with the default loaders, the listed ones and the widgets'. Null when it cannot be read.
    static engine::Node* load(bool legacyLabels, const std::string& file, engine::Ref* owner, LoaderList loaders);
    /// The name of a class as its source code spells it.
    static std::string classNameOf(const std::type_info& type);

    void registerDefaultNodeLoaders() override;
    /// The game's widgets that any scene may use.
    void registerWidgetLoaders();
    void registerNodeLoader(const std::string& className, engine::NodeLoader* loader) override;
};
