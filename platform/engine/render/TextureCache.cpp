#include "engine/render/TextureCache.h"

#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "system/Report.h"
#include "system/Work.h"

#include <future>

namespace engine {
namespace {

/// Empty, and reported, for a missing file.
std::string resolve(const std::string& file) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        sys::Report::missing(sys::Report::Missing::File, file);
    }
    return path;
}

} // namespace

TextureCache* TextureCache::getInstance() {
    static auto* const instance = new TextureCache;
    return instance;
}

Texture* TextureCache::addImage(const std::string& file) {
    if (Texture* cached = getTextureForKey(file)) {
        return cached;
    }
    const std::string path = resolve(file);
    return path.empty() ? nullptr : addImage(Image::load(path), path);
}

Texture* TextureCache::addImage(Image image, const std::string& key) {
    if (const auto found = m_textures.find(key); found != m_textures.end()) {
        return found->second;
    }
    Texture* texture = Texture::create(std::move(image));
    if (texture) {
        m_textures[key] = texture;
    }
    return texture;
}

void TextureCache::addImageAsync(const std::string& file, std::function<void(Texture*)> callback) {
    // Loads run side by side, but each waits for the one before it, so that the callbacks come in the order asked.
    static std::shared_future<void> lastLoad;
    auto posted = std::make_shared<std::promise<void>>();
    std::shared_future<void> previousLoad = std::exchange(lastLoad, posted->get_future().share());
    const Handle<Texture> cached = getTextureForKey(file);
    const std::string path = cached ? std::string() : resolve(file);
    auto image = std::make_shared<Image>();

    std::function<void()> finish = [this, cached, path, image, callback = std::move(callback)] {
        Texture* texture = cached ? cached.get() : addImage(std::move(*image), path);
        if (callback) {
            callback(texture);
        }
    };
    sys::Work::start([path, image, finish = std::move(finish), previousLoad, posted]() mutable {
        if (!path.empty()) {
            *image = Image::load(path);
        }
        if (previousLoad.valid()) {
            previousLoad.wait();
        }
        postToEngineThread(std::move(finish));
        posted->set_value();
    });
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = m_textures.find(key);
    if (found == m_textures.end()) {
        found = m_textures.find(FileUtils::getInstance()->fullPathForFilename(key));
    }
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    removeTexture(getTextureForKey(key));
}

void TextureCache::removeTexture(Texture* texture) {
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

} // namespace engine
