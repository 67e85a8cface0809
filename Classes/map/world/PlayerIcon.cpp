/*
 * Shows a framed portrait that depends on the sign-in state: a hero picture when signed out, or a
 * default picture that the player's own replaces once it has loaded. init() builds the frame
 * before it calls refresh(), which measures the frame to scale the portrait.
 */
#include "map/world/PlayerIcon.h"

#include "engine/render/SpriteFrameCache.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ZVSprite.h"
#include "social/ZVSocial.h"

using namespace engine;

namespace {

constexpr Size FRAME_BORDER{2, 2};

} // namespace

bool PlayerIcon::init() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_social.plist");
    m_frame = Sprite::create();
    m_frame->setSpriteFrame("social_frame.png");
    addChild(m_frame, 1);
    refresh();
    Utils::recursiveSetCascadeOpacity(this, true);
    return Node::init();
}

void PlayerIcon::refresh() {
    const ZVSocial* social = ZVSocial::getInstance();
    // A portrait that could not be created stays null, so the next call tries again even if the
    // sign-in state is the same.
    if (m_portrait && m_signedIn == social->isLoggedIn()) {
        return;
    }
    m_signedIn = social->isLoggedIn();

    // A fresh sprite, so that a picture still on its way cannot arrive after a sign-out.
    removeChild(m_portrait);
    m_portrait = ZVSprite::create(m_signedIn ? "textures/social_profile_default.png" : "textures/hero_icon.png");
    if (!m_portrait) {
        return;
    }
    const Size& frame = m_frame->getContentSize();
    const Size inside = frame - FRAME_BORDER;
    // Fits the width only: a frame 60 wide leaves 58 inside, and a picture 116 wide is then scaled
    // by 0.5.
    m_portrait->setScale(inside.width / m_portrait->getContentSize().width);
    addChild(m_portrait);
    if (m_signedIn) {
        m_portrait->loadTextureFromURLAsync(social->getImageUrl(ZVSocial::Network::Facebook,
                                                                static_cast<int>(frame.width),
                                                                static_cast<int>(frame.height)),
                                            inside);
    }
}
