/*
 * Builds the bag page's pictures and plays the upgrade from the old bag to the new one.
 * doUpgradeAnimation starts the banner, glow, sparkle and blast side by side, but the old
 * picture's sequence drives the page on: its last step calls animFadeOutDone, whose fade-in ends
 * in animFadeInDone, which reloads the bag data and leaves the button to timerDone.
 * showBagPicture, createBlast and a non-null m_nextBagData must come before an upgrade, because
 * their results are used without a check.
 */
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shopui/ShopLook.h"
#include "shopui/pages/ShopBagNode.h"

using namespace engine;

namespace {

constexpr Vec2 BAG_OFFSET(10, 0);
// Used for the old picture's fade-out and the new one's fade-in, so with the hold the page's data
// changes 0.7 + 0.7 + 0.2 = 1.6 s after the start.
constexpr float BAG_FADE_SECONDS = 0.7f;
constexpr float NEW_BAG_HOLD_SECONDS = 0.2f;
constexpr float BUTTON_DELAY = 0.2f;
// With GLOW_FADE_SECONDS this fills BAG_FADE_SECONDS, 0.2 + 0.5 = 0.7, so the old bag's glow peaks
// just as its picture is gone.
constexpr float GLOW_DELAY = 0.2f;
constexpr float GLOW_FADE_SECONDS = 0.5f;
constexpr float OLD_GLOW_FADE_SECONDS = 0.1f;

// Serves both as the capacity of the batch and as the number of the last frame, counted from 1.
constexpr int SPARKLE_FRAMES = 15;
constexpr float SPARKLE_SECONDS = 0.8f;
constexpr float SPARKLE_DELAY = 1.2f;
constexpr Vec2 SPARKLE_OFFSET(0, 25);
constexpr int SPARKLE_Z = 30;
constexpr int SPARKLE_TAG = 100;

constexpr Vec2 BLAST_OFFSET(10, 15);
// 204 of 255, so the blast peaks at 80 percent.
constexpr std::uint8_t BLAST_OPACITY = 204;
constexpr float BLAST_RISE_SECONDS = 0.6f;
constexpr float BLAST_FALL_SECONDS = 0.5f;

constexpr Vec2 BANNER_OFFSET(0, -20);
constexpr Vec2 BANNER_TEXT_OFFSET(5, 2);
constexpr float BANNER_TEXT_SIZE = 40;
constexpr int BANNER_TEXT_STROKE = 4;
constexpr float BANNER_START_SCALE = 0.7f;
constexpr float BANNER_GROW_SECONDS = 1.2f;
constexpr float BANNER_EASE_RATE = 3;
constexpr float BANNER_FADE_SECONDS = 0.2f;
constexpr float BANNER_HOLD_SECONDS = 0.8f;

Vec2 centreOf(const Node* node) {
    return node->getContentSize() / 2;
}

// Spares callers a null check: an empty sprite draws nothing but can still be placed, hold
// children and run actions.
Sprite* orEmpty(Sprite* sprite) {
    return sprite ? sprite : Sprite::create();
}

} // namespace

void ShopBagNode::createSpriteAnim() {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("textures/bag_upgarde_sparkle.plist");
    m_sparkleSprite = Sprite::createWithSpriteFrameName("bag_upgarde_sparkle_1.png");
    // Without the first frame m_sparkleAnimate stays null as well, which is why doUpgradeAnimation
    // tests the sprite before using either.
    if (!m_sparkleSprite) {
        return;
    }
    m_sparkleBatch = SpriteBatchNode::createWithTexture(m_sparkleSprite->getTexture(), SPARKLE_FRAMES);
    m_itemImageAnchor->addChild(m_sparkleBatch, SPARKLE_Z);
    m_sparkleSprite->setPosition(centreOf(m_itemImageAnchor) + SPARKLE_OFFSET);
    m_sparkleBatch->addChild(m_sparkleSprite);

    Animation* animation = Animation::create();
    for (int number = 1; number <= SPARKLE_FRAMES; ++number) {
        animation->addSpriteFrame(
            frames->getSpriteFrameByName("bag_upgarde_sparkle_" + std::to_string(number) + ".png"));
    }
    // 0.8 s over 15 frames gives about 0.053 s a frame.
    animation->setDelayPerUnit(SPARKLE_SECONDS / SPARKLE_FRAMES);
    animation->setRestoreOriginalFrame(true);
    m_sparkleAnimate = tagged(Animate::create(animation), SPARKLE_TAG);
}

void ShopBagNode::createBlast() {
    m_blastSprite = orEmpty(Sprite::createWithSpriteFrameName("shop_bag_upgrade_blast.png"));
    m_blastSprite->setPosition(centreOf(m_itemImageAnchor) + BLAST_OFFSET);
    m_blastSprite->setBlendFunc(BlendFunc::ADDITIVE);
    // Starts transparent, and its sequence ends in a fade to 0, so the next run rises from nothing
    // too.
    m_blastSprite->setOpacity(0);
    m_itemImageAnchor->addChild(m_blastSprite);
}

Sprite* ShopBagNode::addBagPicture(const BagData& bag) {
    Sprite* picture = ShopLook::addPicture(m_itemImageAnchor, bag.getTexturePath());
    if (!picture) {
        // The upgrade advances from this sprite's actions, so there must be one.
        picture = Sprite::create();
        m_itemImageAnchor->addChild(picture);
    }
    picture->setPosition(centreOf(m_itemImageAnchor) + BAG_OFFSET);
    return picture;
}

// The glow is a second copy of the bag's own picture, drawn additively over the first and hidden
// until the animation shows it.
Sprite* ShopBagNode::addBagGlow(const BagData& bag) {
    Sprite* glow = addBagPicture(bag);
    glow->setBlendFunc(BlendFunc::ADDITIVE);
    glow->setVisible(false);
    return glow;
}

void ShopBagNode::showBagPicture() {
    // The list holds pointers so that discard works on the members themselves and not on copies of
    // the handles.
    for (Handle<Sprite>* earlier : {&m_bagSprite, &m_bagGlow, &m_nextBagSprite, &m_nextBagGlow}) {
        ShopLook::discard(*earlier);
    }
    m_bagSprite = addBagPicture(*m_currentBagData);
    m_bagGlow = addBagGlow(*m_currentBagData);
}

void ShopBagNode::showBanner() {
    // Built on the first upgrade and kept. Later runs reuse it, so position, scale, opacity and
    // visibility are all reset below, because the last run left it hidden at full scale.
    if (!m_bannerSprite) {
        m_bannerSprite = orEmpty(Sprite::createWithSpriteFrameName("banner_bag_upgrade.png"));
        // Lets the label fade together with the banner, as only the banner runs the fades.
        m_bannerSprite->setCascadeOpacityEnabled(true);
        m_mainPanel->addChild(m_bannerSprite);
        m_bannerLabel = ShopLook::createStrokedLabel(ZVApp::stringForKey("bag_upgraded"), BANNER_TEXT_SIZE,
                                                     Color3B::WHITE, Color3B::BLACK, BANNER_TEXT_STROKE);
        m_bannerLabel->setPosition(centreOf(m_bannerSprite) + BANNER_TEXT_OFFSET);
        m_bannerSprite->addChild(m_bannerLabel);
    }
    m_bannerSprite->setPosition(m_itemImageAnchor->getPosition() + BANNER_OFFSET);
    m_bannerSprite->setScale(BANNER_START_SCALE);
    m_bannerSprite->setOpacity(0);
    m_bannerSprite->setVisible(true);
    m_bannerSprite->runAction(EaseOut::create(ScaleTo::create(BANNER_GROW_SECONDS, 1), BANNER_EASE_RATE));
    // Runs beside the scaling and lasts as long: 0.2 + 0.8 + 0.2 = 1.2 s.
    m_bannerSprite->runAction(Sequence::create(FadeIn::create(BANNER_FADE_SECONDS),
                                               DelayTime::create(BANNER_HOLD_SECONDS),
                                               FadeOut::create(BANNER_FADE_SECONDS), Hide::create()));
}

void ShopBagNode::doUpgradeAnimation() {
    showBanner();
    m_nextBagSprite = addBagPicture(*m_nextBagData);
    // Stays hidden until animFadeOutDone shows it; opacity 0 is where its FadeIn begins.
    m_nextBagSprite->setVisible(false);
    m_nextBagSprite->setOpacity(0);
    m_nextBagGlow = addBagGlow(*m_nextBagData);

    m_bagSprite->runAction(Sequence::create(FadeOut::create(BAG_FADE_SECONDS), Hide::create(),
                                            CallFunc::create(this, &ShopBagNode::animFadeOutDone)));
    m_bagGlow->setVisible(true);
    m_bagGlow->setOpacity(0);
    m_bagGlow->runAction(
        Sequence::create(DelayTime::create(GLOW_DELAY), FadeIn::create(GLOW_FADE_SECONDS), Hide::create()));
    if (m_sparkleSprite) {
        m_sparkleSprite->runAction(
            Sequence::create(DelayTime::create(SPARKLE_DELAY), Show::create(), m_sparkleAnimate.get(), Hide::create()));
    }
    m_blastSprite->runAction(Sequence::create(Show::create(), FadeTo::create(BLAST_RISE_SECONDS, BLAST_OPACITY),
                                              FadeOut::create(BLAST_FALL_SECONDS), Hide::create()));
}

// Runs as the last step of the old picture's sequence, so nothing in that sequence still needs the
// sprite when it is discarded.
void ShopBagNode::animFadeOutDone() {
    ShopLook::discard(m_bagSprite);
    m_bagGlow->runAction(Sequence::create(FadeOut::create(OLD_GLOW_FADE_SECONDS), Hide::create()));
    ShopLook::setVisible({m_nextBagSprite, m_nextBagGlow}, true);
    m_nextBagSprite->runAction(Sequence::create(FadeIn::create(BAG_FADE_SECONDS),
                                                DelayTime::create(NEW_BAG_HOLD_SECONDS),
                                                CallFunc::create(this, &ShopBagNode::animFadeInDone)));
    m_nextBagGlow->runAction(Sequence::create(FadeOut::create(GLOW_FADE_SECONDS), Hide::create()));
}

void ShopBagNode::animFadeInDone() {
    m_bannerSprite->setVisible(false);
    // The data comes before the panel that is drawn from it. The button is switched off after
    // both, so that it stays off until timerDone whatever the redraw did to it.
    setBagData();
    setMainPanel();
    m_buyBtn->setEnabled(false);
    scheduleOnce(&ShopBagNode::timerDone, BUTTON_DELAY);
}

void ShopBagNode::timerDone(float /*seconds*/) {
    // At the top of the ladder there is nothing left to sell, so the button stays disabled.
    m_buyBtn->setEnabled(m_nextBagData != nullptr);
}
