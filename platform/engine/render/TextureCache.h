#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

/// Shares textures by file or by any other key.
class TextureCache {
public:
    static TextureCache* getInstance();

    /// Null, and reported, when the file is missing or no picture.
    Texture* addImage(const std::string& file);
    /// The texture already under the key, else a new one; null for an empty image.
    Texture* addImage(Image image, const std::string& key);
    /// Decodes on another thread. Calls back once for each request, in a later frame, with null on failure.
    void addImageAsync(const std::string& file, std::function<void(Texture*)> callback);

    /// Takes a key or a file name; loads nothing.
    Texture* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture* texture);
    /// Drops the textures that nothing else holds.
    void removeUnusedTextures();

private:
    std::unordered_map<std::string, Handle<Texture>> m_textures;
};

} // namespace engine
