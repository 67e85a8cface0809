#pragma once

#include "engine/scene/Sprite.h"
#include "server/Server.h"

#include <cstdint>
#include <unordered_map>

/// A sprite whose picture changes after creation, above all a portrait fetched by URL.
class ZVSprite : public engine::Sprite {
public:
    static ZVSprite* create() { return engine::createObject<ZVSprite>(); }
    static ZVSprite* create(const char* file);
    static ZVSprite* createWithTexture(engine::Texture* texture);
    static ZVSprite* createWithTexture(engine::Texture* texture, const engine::Rect& rect, bool rotated = false);

    ZVSprite();
    ~ZVSprite() override;

    /// Each gives false, and changes nothing, when there is no such picture.
    /// The first two also scale the sprite to the display size of the last URL load, if it had one.
    bool changeTexture(engine::Texture* texture);
    bool changeTexture(const char* file);
    bool changeTexture(const std::string& file);
    /// A zero rectangle is the whole texture.
    bool changeTexture(engine::Texture* texture, const engine::Rect& rect);
    bool setSpriteFrameByName(const std::string& name);

    /// Fetches a PNG or JPEG into the texture cache and, with `apply`, shows it. True only when it was cached and is
    /// shown already. A newer load replaces one still under way.
    bool loadTextureFromURLAsync(const std::string& url, bool apply = true);
    bool loadTextureFromURLAsync(const std::string& url, const engine::Size& displaySize, bool apply = true);
    /// Blocks, and takes JPEG only.
    bool loadTextureFromURL(const std::string& url, bool apply = true);
    /// Completes the pending load, if there is one, with this response.
    void activateCallback(const Server::Response& response);
    const std::string& getImageUrl() const { return m_imageUrl; }

private:
    struct PendingLoad {
        std::uint64_t requestId;
        std::string url;
        bool apply;
    };

    static inline std::unordered_map<const ZVSprite*, PendingLoad> activeCallbacks;

    bool showPicture(const std::string& url, engine::Texture* texture);

    std::string m_imageUrl;
    engine::Size m_displaySize;
};
