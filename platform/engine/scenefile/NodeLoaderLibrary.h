#pragma once

#include "engine/scenefile/NodeLoader.h"

#include <map>

namespace engine {

/// The loaders that one load may use, by class name.
class NodeLoaderLibrary : public Ref {
public:
    static constexpr const char* LABEL_BMFONT_CLASS = "LabelBMFont";
    static constexpr const char* LABEL_TTF_CLASS = "LabelTTF";

    virtual void registerDefaultNodeLoaders();
    /// Replaces an earlier loader of that name.
    virtual void registerNodeLoader(const std::string& className, NodeLoader* loader) { m_loaders[className] = loader; }
    void unregisterNodeLoader(const std::string& className) { m_loaders.erase(className); }
    bool hasNodeLoader(const std::string& className) const { return m_loaders.contains(className); }
    /// For tools that show any scene: the loader of every class that has none.
    void setFallbackLoader(NodeLoader* loader) { m_fallback = loader; }
    /// Null for an unknown class, unless there is a fallback.
    NodeLoader* getNodeLoader(const std::string& className) const;

private:
    std::map<std::string, Handle<NodeLoader>> m_loaders;
    Handle<NodeLoader> m_fallback;
};

} // namespace engine
