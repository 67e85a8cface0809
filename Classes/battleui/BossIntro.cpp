/*
 * Plays a boss's entrance: the portrait falls from the top edge while a banner with its name rises
 * from the bottom, then both swell and fade. init() builds everything hidden at its starting
 * place, easeInBlocker() darkens the battle behind, and show() starts the movements. These run as
 * separate action sequences with no link but the shared time constants, so a change to one
 * duration must keep their sums equal. Battle texts that the banner would cut are hidden meanwhile
 * and come back when it has dissolved, or when the node leaves the scene.
 */
#include "battleui/BossIntro.h"

#include "battle/combatant/CharacterData.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

namespace {

// Black at 204 of 255, which is 80 percent opaque.
constexpr Color4B SHADE(0, 0, 0, 204);
constexpr float NAME_SIZE = 40;
constexpr int PORTRAIT_CAPACITY = 29;
constexpr int AFTER_IMAGE_COUNT = 3;
/// Where the boss lands, as a share of the screen's height.
constexpr float LANDING_HEIGHT = 0.42f;

constexpr float DROP_TIME = 0.42f;
constexpr float BANNER_RISE_TIME = 0.4f;
constexpr float BOUNCE_TIME = 0.15f;
constexpr float BANNER_TIME = BANNER_RISE_TIME + BOUNCE_TIME;
/// When both have come to rest and been looked at.
constexpr float LEAVE_AT = std::max(DROP_TIME, BANNER_TIME) + 0.6f;
constexpr float FADE_TIME = 0.4f;
constexpr float CLOSING_PAUSE = 0.1f;

// Also decides who gets an entrance: null for any other type makes init() fail.
const char* bannerFrameFor(CharacterData::NPCType type) {
    switch (type) {
    case CharacterData::NPCType::BronzeBoss:
        return "boss_bronze.png";
    case CharacterData::NPCType::SilverBoss:
        return "boss_silver.png";
    case CharacterData::NPCType::GoldBoss:
        return "boss_gold.png";
    default:
        return nullptr;
    }
}

// Scale and tilt run side by side and both fill BOUNCE_TIME: three scale steps of 0.05 s (0.98,
// 1.02, 1) and two turns of 0.075 s (7 degrees one way, then back). The banner ends as it began,
// and LEAVE_AT counts on that length.
FiniteTimeAction* bounce() {
    constexpr float SQUEEZE = 0.02f;
    constexpr float TILT = 7;
    constexpr float THIRD = BOUNCE_TIME / 3;
    constexpr float HALF = BOUNCE_TIME / 2;
    return Spawn::create(
        Sequence::create(ScaleTo::create(THIRD, 1 - SQUEEZE), ScaleTo::create(THIRD, 1 + SQUEEZE),
                         EaseBackOut::create(ScaleTo::create(THIRD, 1))),
        Sequence::create(RotateBy::create(HALF, -TILT), EaseBackOut::create(RotateBy::create(HALF, TILT))));
}

FiniteTimeAction* dissolve() {
    constexpr float SWELL = 1.1f;
    return Spawn::create(FadeOut::create(FADE_TIME), ScaleTo::create(FADE_TIME, SWELL));
}

} // namespace

bool BossIntro::init(CharacterData* boss) {
    const char* bannerFrame = boss ? bannerFrameFor(boss->getNPCType()) : nullptr;
    // Tested before anything is built, so a refused character leaves no half-made node.
    if (!bannerFrame) {
        return false;
    }
    m_boss = boss;
    const Size screen = ZVApp::screenSize();
    m_blocker = LayerBlocker::create(SHADE, screen.width, screen.height);
    m_blocker->setVisible(false);
    addChild(m_blocker, -1);

    m_creeperNode = addHolder({screen.width / 2, screen.height});
    m_creeperNode->setVisible(true);
    // The banner hangs by its top edge from the bottom of the screen and the portrait stands on
    // the top edge, so both start just out of sight.
    m_bannerHolder = addHolder({screen.width / 2, 0});
    m_monsterHolder = addHolder({screen.width / 2, screen.height});
    addBanner(bannerFrame);
    addPortraits();
    // Comes after the children are added, so that fading a holder fades the banner, name and
    // portraits inside it.
    Utils::recursiveSetCascadeOpacity(this, true);
    return true;
}

Node* BossIntro::addHolder(const Vec2& position) {
    Node* holder = Node::create();
    holder->setPosition(position);
    holder->setVisible(false);
    addChild(holder);
    return holder;
}

void BossIntro::addBanner(const char* frameName) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_popup_backgrounds.plist");
    Sprite* banner = Sprite::createWithSpriteFrameName(frameName);
    Label* name =
        Label::createWithTTF(m_boss->getName(), "Zerudar-Bold.ttf", NAME_SIZE, Size::ZERO, TextHAlignment::Center);
    // Without a banner or a name the holder stays empty, and the rest of the entrance still plays.
    if (!banner || !name) {
        return;
    }
    banner->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    m_bannerHolder->addChild(banner);
    name->setPosition(banner->getContentSize() / 2);
    name->setTextColor(Color4B::BLACK);
    banner->addChild(name);
}

void BossIntro::addPortraits() {
    Texture* texture = TextureCache::getInstance()->addImage(m_boss->getTexturePath());
    if (!texture) {
        return;
    }
    Node* batch = SpriteBatchNode::createWithTexture(texture, PORTRAIT_CAPACITY);
    m_monsterHolder->addChild(batch);
    // On a screen 1000 high this is 420 / 4 = 105: the after-images stand 315, 210 and 105 above
    // the portrait and move with it. Going from the farthest to 0 puts the portrait last in
    // m_afterImages, which playAfterImages() relies on.
    const float spacing = ZVApp::screenSize().height * LANDING_HEIGHT / (AFTER_IMAGE_COUNT + 1);
    for (int behind = AFTER_IMAGE_COUNT; behind >= 0; --behind) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
        sprite->setPositionY(spacing * static_cast<float>(behind));
        if (behind > 0) {
            sprite->setOpacity(0);
            sprite->setVisible(false);
        }
        batch->addChild(sprite, -behind);
        m_afterImages.push_back(sprite);
    }
}

void BossIntro::easeInBlocker() {
    m_blocker->setVisible(true);
    // Set before the fade, so that the shade does not flash at its full strength. The fade ends at
    // SHADE's own alpha, not at full black.
    m_blocker->setOpacity(0);
    m_blocker->setEnabled(true);
    m_blocker->runAction(FadeTo::create(FADE_TIME, SHADE.a));
}

// With the present constants the boss lands at 0.42 s, the banner has settled at 0.55 s, both
// dissolve from 1.15 s to 1.55 s, and `done` runs at 1.65 s. The blocker shows only if
// easeInBlocker() was called before.
void BossIntro::show(CallFunc* done) {
    const Size screen = ZVApp::screenSize();
    // The words of the battle that the banner's edge cuts while it stands make way until it dissolves.
    m_givingWay.hideCutBy(this, GivingWay::coversOf(m_bannerHolder, Vec2(screen / 2) - m_bannerHolder->getPosition()));
    m_bannerHolder->setVisible(true);
    m_monsterHolder->setVisible(true);
    m_creeperNode->runAction(ZVCreeper::create(m_monsterHolder));
    playAfterImages();

    const Vec2 landing(screen.width / 2, screen.height * LANDING_HEIGHT);
    m_monsterHolder->runAction(Sequence::create(
        EaseExponentialIn::create(MoveTo::create(DROP_TIME, landing)), ZVAudioInstant::create("se_monster_appear"),
        CallFunc::create(this, &BossIntro::attachParticles), DelayTime::create(LEAVE_AT - DROP_TIME), dissolve()));
    m_bannerHolder->runAction(Sequence::create(
        MoveTo::create(BANNER_RISE_TIME, screen / 2), bounce(), DelayTime::create(LEAVE_AT - BANNER_TIME), dissolve(),
        CallFunc::create([this] { m_givingWay.restore(); }), DelayTime::create(CLOSING_PAUSE), done));
    m_blocker->runAction(Sequence::create(DelayTime::create(LEAVE_AT + FADE_TIME), FadeOut::create(FADE_TIME)));
}

void BossIntro::onExit() {
    // If the node is removed in mid-show, the banner's sequence never reaches its own restore.
    // After a finished show the list is already empty and this does nothing.
    m_givingWay.restore();
    Node::onExit();
}

void BossIntro::playAfterImages() {
    constexpr std::uint8_t OPACITY = 153;
    constexpr float APPEAR = 0.05f;
    constexpr float STAY = 0.1f;
    constexpr float VANISH = 0.2f;
    // Adding 1 to the index leaves out the portrait and, unlike subtracting from the size, cannot
    // wrap round when no texture was loaded. The delays are 0, 0.14 and 0.28 s, farthest image
    // first.
    for (std::size_t index = 0; index + 1 < m_afterImages.size(); ++index) {
        const float delay = DROP_TIME * static_cast<float>(index) / AFTER_IMAGE_COUNT;
        m_afterImages[index]->runAction(Sequence::create(DelayTime::create(delay), Show::create(),
                                                         FadeTo::create(APPEAR, OPACITY), DelayTime::create(STAY),
                                                         FadeOut::create(VANISH)));
    }
}

void BossIntro::attachParticles() {
    constexpr float ACTIVE_TIME = 1;
    constexpr float SETTLE_TIME = 2;
    if (m_stompParticles) {
        return;
    }
    m_stompParticles = ZVParticleNode::createWithEffect("ZV_BossAnimation_01", "boss_stomp");
    if (m_stompParticles) {
        // A sibling of the monster's holder, so the effect does not swell and fade with the
        // portrait. It removes itself 3 s after it starts.
        m_creeperNode->addChild(m_stompParticles);
        m_stompParticles->runAction(Sequence::create(ZVParticleRestart::create(), DelayTime::create(ACTIVE_TIME),
                                                     ZVParticleActive::create(false), DelayTime::create(SETTLE_TIME),
                                                     RemoveSelf::create()));
    }
}
