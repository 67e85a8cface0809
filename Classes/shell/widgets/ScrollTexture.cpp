/*
 * Slides a picture by moving its texture rectangle a little further on each update.
 */
#include "shell/widgets/ScrollTexture.h"

#include "engine/render/Texture.h"

using namespace engine;

ScrollTexture* ScrollTexture::create(const std::string& file) {
    // The file comes first, since `init` fails without a texture.
    return createWith<ScrollTexture>([&](ScrollTexture& sprite) { return sprite.initWithFile(file) && sprite.init(); });
}

bool ScrollTexture::init() {
    if (!getTexture()) {
        return false;
    }
    getTexture()->setFilter(Texture::Filter::Linear);
    // The rectangle soon passes the picture's edge, and repeating fills what lies beyond.
    getTexture()->setWrap(Texture::Wrap::Repeat);
    m_shownRect = getTextureRect();
    scheduleUpdate();
    return true;
}

void ScrollTexture::update(float seconds) {
    constexpr float pixelsPerSecond = 100;
    // Scaled by time, not by frames: 0.02 seconds move it by 2.
    m_shownRect.origin.x += seconds * pixelsPerSecond;
    setTextureRect(m_shownRect);
}
