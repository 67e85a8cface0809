/*
 * Swaps a sprite's picture by initialising the sprite again with another texture, taken from a
 * file, a frame or a URL. An asynchronous load notes itself in the shared activeCallbacks map, one
 * entry per sprite; the response is matched by request id, then goes through activateCallback()
 * into the texture cache and, if wanted, onto the sprite. Pictures are cached under their URL, so
 * a later load of the same URL can be shown at once.
 */
#include "shell/widgets/ZVSprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr std::string_view JPEG_MARKER = "\xFF\xD8";
constexpr std::size_t SHORTEST_JPEG = 5;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";

bool isJpeg(std::string_view body) {
    return body.size() >= SHORTEST_JPEG && body.starts_with(JPEG_MARKER);
}

bool isPng(std::string_view body) {
    // The size must exceed the signature's, so a body holding nothing but the signature is
    // refused.
    return body.size() > PNG_SIGNATURE.size() && body.starts_with(PNG_SIGNATURE);
}

Texture* cachedPicture(const std::string& url) {
    return TextureCache::getInstance()->getTextureForKey(url);
}

Texture* cachePicture(const std::string& url, const std::string& body) {
    // Looked up again because another sprite may have fetched the same URL in the meantime; the
    // texture already cached wins and the body is not decoded.
    Texture* cached = cachedPicture(url);
    return cached ? cached : TextureCache::getInstance()->addImage(Image::decode(body, "a downloaded picture"), url);
}

} // namespace

ZVSprite* ZVSprite::create(const char* file) {
    return file ? createWithTexture(TextureCache::getInstance()->addImage(file)) : nullptr;
}

ZVSprite* ZVSprite::createWithTexture(Texture* texture) {
    return createWith<ZVSprite>([texture](Sprite& sprite) { return sprite.initWithTexture(texture); });
}

ZVSprite* ZVSprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    return createWith<ZVSprite>([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect, rotated); });
}

ZVSprite::ZVSprite() {
    m_cascadeOpacity = true;
}

ZVSprite::~ZVSprite() {
    // Without this, the entry would outlive the sprite and a late response would call into a
    // destroyed object.
    activeCallbacks.erase(this);
}

bool ZVSprite::changeTexture(Texture* texture) {
    // The rectangle overload does the swap without scaling, which is why it is called here rather
    // than this one again.
    if (!changeTexture(texture, Rect::ZERO)) {
        return false;
    }
    if (m_displaySize != Size::ZERO) {
        // Worked out after the swap, from the new picture's content size: a display size of 100 by
        // 50 and a 200 by 200 picture give scales of 0.5 and 0.25.
        setScale(m_displaySize.width / m_contentSize.width, m_displaySize.height / m_contentSize.height);
    }
    return true;
}

bool ZVSprite::changeTexture(const char* file) {
    return file && *file && changeTexture(TextureCache::getInstance()->addImage(file));
}

bool ZVSprite::changeTexture(const std::string& file) {
    // Passing the rectangle picks the overload that leaves the scale alone, unlike the `const
    // char*` version above.
    return !file.empty() && changeTexture(TextureCache::getInstance()->addImage(file), Rect::ZERO);
}

bool ZVSprite::changeTexture(Texture* texture, const Rect& rect) {
    return rect == Rect::ZERO ? initWithTexture(texture) : initWithTexture(texture, rect);
}

bool ZVSprite::setSpriteFrameByName(const std::string& name) {
    return initWithSpriteFrameName(name);
}

bool ZVSprite::showPicture(const std::string& url, Texture* texture) {
    m_imageUrl = url;
    return changeTexture(texture);
}

bool ZVSprite::loadTextureFromURLAsync(const std::string& url, bool apply) {
    return loadTextureFromURLAsync(url, Size::ZERO, apply);
}

bool ZVSprite::loadTextureFromURLAsync(const std::string& url, const Size& displaySize, bool apply) {
    m_displaySize = displaySize;
    if (Texture* cached = cachedPicture(url); cached && apply) {
        // An older request must not put its picture over this one.
        activeCallbacks.erase(this);
        return showPicture(url, cached);
    }

    static std::uint64_t lastRequestId = 0;
    // Ids rise across all sprites and are not reused. If a sprite sends request 7 and then 8, its
    // entry holds 8, so the response to 7 no longer matches and is dropped.
    const std::uint64_t requestId = ++lastRequestId;
    activeCallbacks[this] = {requestId, url, apply};
    // The sprite may be gone by then, and another may have its address; only the id tells.
    Server().makeRequestAsync(url, {}, Server::Method::Fetch, [this, requestId](const Server::Response& response) {
        // Here `this` serves only as a map key and must not be dereferenced before the id has
        // matched.
        const auto pending = activeCallbacks.find(this);
        if (pending != activeCallbacks.end() && pending->second.requestId == requestId) {
            activateCallback(response);
        }
    });
    return false;
}

void ZVSprite::activateCallback(const Server::Response& response) {
    // Taking the entry out first means a load completes at most once, while the extracted node
    // keeps its URL and flag alive for the lines below.
    const auto pending = activeCallbacks.extract(this);
    if (pending.empty() || !(isJpeg(response.body) || isPng(response.body))) {
        return;
    }
    const PendingLoad& load = pending.mapped();
    // The picture is cached even when `apply` is false, which makes such a load a way to fetch
    // ahead.
    if (Texture* texture = cachePicture(load.url, response.body); texture && load.apply) {
        showPicture(load.url, texture);
    }
}

bool ZVSprite::loadTextureFromURL(const std::string& url, bool apply) {
    m_imageUrl = url;
    Texture* texture = cachedPicture(url);
    if (!texture) {
        const Server::Response response = Server().makeRequest(url, {}, Server::Method::Fetch);
        if (response.status == Server::Status::Answered && isJpeg(response.body)) {
            texture = cachePicture(url, response.body);
        }
    }
    // Without `apply`, true means only that the texture is now available; the sprite still shows
    // its old picture.
    return texture && (!apply || changeTexture(texture));
}
