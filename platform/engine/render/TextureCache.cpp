#include "engine/render/TextureCache.h"

#include "engine/core/Create.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "system/Memory.h"
#include "system/Report.h"
#include "system/Work.h"

#include <future>
#include <optional>
#include <semaphore>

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

/// A decode holds its picture twice, as the decoder gives it and as it is kept; a screen asks for some twenty at once.
constexpr std::ptrdiff_t DECODES_AT_ONCE = 3;

/// Decodes on a thread of its own, which the driver waits for as for any other work.
std::future<Image> decodeElsewhere(std::string bytes, std::string name) {
    static std::counting_semaphore<DECODES_AT_ONCE> decoders(DECODES_AT_ONCE);
    auto promise = std::make_shared<std::promise<Image>>();
    std::future<Image> decoded = promise->get_future();
    sys::Work::start([promise, bytes = std::move(bytes), name = std::move(name)] {
        decoders.acquire();
        Image image = Image::decode(bytes, name);
        decoders.release();
        promise->set_value(std::move(image));
        // Each thread allocates from an arena of its own, which keeps what the decoder let go of, and pictures
        // freed after their upload, unless it is given back.
        sys::Memory::giveBackFreed();
    });
    return decoded;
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
    std::optional<std::string> bytes = path.empty() ? std::nullopt : FileUtils::getInstance()->readContent(path);
    if (!bytes) {
        return nullptr;
    }
    if (const auto size = Image::measurePng(*bytes)) {
        return keep(autoreleased<Texture>(size->width, size->height, decodeElsewhere(std::move(*bytes), path)), path);
    }
    ++Texture::work().decoded;
    return addImage(Image::decode(*bytes, path), path);
}

Texture* TextureCache::addImage(Image image, const std::string& key) {
    if (const auto found = m_textures.find(key); found != m_textures.end()) {
        return found->second;
    }
    Texture* texture = Texture::create(std::move(image));
    return texture ? keep(texture, key) : nullptr;
}

Texture* TextureCache::keep(Texture* texture, const std::string& key) {
    m_textures[key] = texture;
    m_awaitingUpload.emplace_back(texture);
    return texture;
}

void TextureCache::uploadDecoded(std::size_t byteBudget) {
    std::size_t uploaded = 0;
    std::vector<WeakHandle<Texture>> waiting;
    for (const WeakHandle<Texture>& entry : m_awaitingUpload) {
        Texture* texture = entry.get();
        if (!texture || texture->isUploaded()) {
            continue;
        }
        if (uploaded >= byteBudget || !texture->isDecoded()) {
            waiting.push_back(entry);
            continue;
        }
        texture->upload();
        uploaded += texture->byteCount();
    }
    m_awaitingUpload = std::move(waiting);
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
