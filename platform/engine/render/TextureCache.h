#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Shares textures by file or by any other key.
class TextureCache {
public:
    static TextureCache* getInstance();

    /// Null, and reported, when the file is missing or no picture. A PNG comes back at once, at its size, and is
    /// decoded on another thread; whatever draws or changes it first waits for its pixels.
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

    /// Uploads the decoded textures that wait for it, of some `byteBudget` in all but at least one, so that a screen
    /// that comes in finds most of its pictures on the GPU. Needs a context; the director calls it every frame.
    void uploadDecoded(std::size_t byteBudget);

private:
    Texture* keep(Texture* texture, const std::string& key);

    std::unordered_map<std::string, Handle<Texture>> m_textures;
    std::vector<WeakHandle<Texture>> m_awaitingUpload;
};

} // namespace engine
