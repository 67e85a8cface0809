/*
 * Puts a portrait behind a frame in one node. Given a URL, it begins with a default portrait,
 * starts loading the real one into it and passes it to the other create, whose init fails when the
 * frame or the picture is missing.
 */
#include "social/screens/FriendNode.h"

#include "engine/Engine.h"
#include "shell/widgets/ZVSprite.h"
#include "social/screens/SocialArt.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float PICTURE_INSET = 2;
// The frame is drawn over the picture.
enum ZOrder { PICTURE_Z = 0, FRAME_Z = 1 };

} // namespace

FriendNode* FriendNode::create(const char* url, const Size& size) {
    ZVSprite* picture = SocialArt::createPortrait();
    if (picture && size != Size::ZERO) {
        // A size of 52 by 52 leaves 50 by 50 for the picture, so a default portrait of 100 by 100
        // is scaled by 0.5.
        const Size shown(size.width - PICTURE_INSET, size.height - PICTURE_INSET);
        // The default portrait must fit the frame too, for as long as the real one takes.
        const Size own = picture->getContentSize();
        picture->setScale(shown.width / own.width, shown.height / own.height);
        picture->loadTextureFromURLAsync(url, shown, true);
    } else if (picture) {
        picture->loadTextureFromURLAsync(url, true);
    }
    return create(picture, size);
}

FriendNode* FriendNode::create(ZVSprite* picture, const Size& size) {
    return createInit<FriendNode>(picture, size);
}

bool FriendNode::init(ZVSprite* picture, const Size& size) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The frame is looked up by name next, so its atlas must be in the cache by then.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SocialArt::SOCIAL_ATLAS);
    Sprite* frame = Sprite::createWithSpriteFrameName("frame_friend.png");
    if (!frame || !picture) {
        return false;
    }
    const Size frameSize = frame->getContentSize();
    setContentSize(size == Size::ZERO ? frameSize : size);

    frame->setScale(std::min(frameSize.width / m_contentSize.width, frameSize.height / m_contentSize.height));
    frame->setPosition(m_contentSize / 2);
    addChild(frame, FRAME_Z);
    picture->setPosition(m_contentSize / 2);
    addChild(picture, PICTURE_Z);
    return true;
}
