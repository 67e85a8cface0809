/*
 * Loads the atlases for the social screens and puts portraits into holder nodes, either centred at
 * their own size or scaled to fit.
 */
#include "social/screens/SocialArt.h"

#include "engine/Engine.h"
#include "shell/widgets/ZVSprite.h"

#include <algorithm>

using namespace engine;

namespace SocialArt {

void loadAtlases() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SOCIAL_ATLAS);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_common.plist");
}

ZVSprite* createPortrait(const std::string& url) {
    ZVSprite* portrait = ZVSprite::create(DEFAULT_PORTRAIT);
    if (portrait && !url.empty()) {
        portrait->loadTextureFromURLAsync(url, true);
    }
    return portrait;
}

void centreIn(Node* holder, ZVSprite* picture) {
    holder->removeAllChildren();
    if (picture) {
        picture->setPosition(holder->getContentSize() / 2);
        holder->addChild(picture);
    }
}

void fitInto(Node* holder, ZVSprite* picture) {
    holder->removeAllChildren();
    if (picture) {
        const Size room = holder->getBoundingBox().size;
        const Size size = picture->getTextureRect().size;
        // The smaller ratio keeps the whole picture inside without distortion: a 200 x 100 picture
        // in a 100 x 80 room gets min(0.5, 0.8) = 0.5 and becomes 100 x 50.
        picture->setScale(std::min(room.width / size.width, room.height / size.height));
        picture->setAnchorPoint(Vec2::ZERO);
        holder->addChild(picture);
    }
}

} // namespace SocialArt
