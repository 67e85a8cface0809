/*
 * Draws the shield that meets a hit. A block gets a new sprite, which its action removes at the
 * end; a shatter reuses one container of four shards, cut by buildShield. Both start unseen at the
 * tray's shield window and rise to the middle of the trigger window. The play methods do nothing
 * unless buildShield has made the container.
 */
#include "battleui/tray/TrayEffects.h"
#include "battleui/tray/TrayUI.h"
#include "engine/Engine.h"
#include "shell/effects/ZVActions.h"
#include "shell/effects/ZVParticleEffect.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

namespace {

/// The shield is cut while it leans, so that its cracks run diagonally.
constexpr float CUT_ANGLE = 45;
constexpr int FLASH_COUNT = 2;
constexpr float FADE_TIME = 0.2f;
// The moment the shards part, tied to the times in the damage action: 0.2 raise + 0.425 brace +
// 0.09 + 0.054 + 0.036 for the first flash and its gap. If one of those changes, this has to
// follow.
constexpr float BREAK_DELAY = 0.805f;

// The three actions run side by side, so the shield reaches full size, opacity and target
// together. The target is in the coordinates of the shield's parent.
FiniteTimeAction* raiseShield(float seconds, std::uint8_t opacity, const Vec2& target) {
    return Spawn::create(ScaleTo::create(seconds, 1), FadeTo::create(seconds, opacity),
                         MoveTo::create(seconds, target));
}

FiniteTimeAction* soundIfAny(const std::string& label) {
    return label.empty() ? nullptr : ZVAudioInstant::create(label);
}

} // namespace

void TrayEffects::buildShield() {
    if (!m_shieldFrame || !m_triggerWindow) {
        return;
    }
    m_shieldContainer = Node::create();
    m_shieldContainer->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_shieldContainer->setCascadeOpacityEnabled(true);
    m_shieldContainer->setCascadeColorEnabled(true);
    m_shieldContainer->setVisible(false);
    // Undoes the lean given to the shield in cutShieldSlice, so that the joined shards stand
    // upright.
    m_shieldContainer->setRotation(CUT_ANGLE);
    m_triggerWindow->addChild(m_shieldContainer);
    for (float side : {-1.f, 1.f}) {
        Texture* slice = cutShieldSlice(side < 0 ? 0.5f : 0.f);
        addShard(slice, {side, -1});
        addShard(slice, {side, 1});
    }
}

Texture* TrayEffects::cutShieldSlice(float centerFraction) const {
    // The diagonal leaves room for the shield at any angle. A 60 x 80 shield gives 100, so the
    // slice is 50 x 100; a centre at x = 50 keeps the left half, one at x = 0 the right half.
    const float diagonal = Vec2(m_shieldFrame->getOriginalSize()).length();
    Sprite* shield = Sprite::createWithSpriteFrame(m_shieldFrame);
    shield->setRotation(-CUT_ANGLE);
    shield->setPosition(diagonal * centerFraction, diagonal / 2);

    RenderTexture* canvas = RenderTexture::create(diagonal / 2, diagonal);
    canvas->beginWithClear(0, 0, 0, 0);
    shield->visitAlone();
    canvas->end();
    return canvas->getTexture();
}

void TrayEffects::addShard(Texture* slice, const Vec2& direction) {
    // A texture that was drawn into has its lower half first.
    const Size size = slice->getContentSize();
    const Rect half(0, direction.y < 0 ? 0 : size.height / 2, size.width, size.height / 2);
    Sprite* shard = Sprite::createWithTexture(slice, half);
    shard->setFlippedY(true);
    // Anchors the shard at its inner corner, so that all four meet at the container's origin:
    // direction (-1, -1) gives anchor (1, 1), the upper right corner.
    shard->setAnchorPoint(Vec2::ANCHOR_MIDDLE - direction / 2);
    m_shieldContainer->addChild(shard);
    m_shards.push_back({shard, direction});
}

// The container is built only when the shield frame and the trigger window exist, so this check
// covers both for the methods below.
bool TrayEffects::canShowShield() const {
    return m_shieldContainer && m_trayUI->getShieldWindow();
}

void TrayEffects::placeAtShieldWindow(Node* shield) const {
    const Node* window = m_trayUI->getShieldWindow();
    const Size room = window->getContentSize();
    const Size size = m_shieldFrame->getOriginalSize();
    // Fits the shield in without distortion: 200 x 250 in a room of 100 x 100 gets min(0.5, 0.4) =
    // 0.4. raiseShield later brings it to 1.
    shield->setScale(std::min(room.width / size.width, room.height / size.height));
    shield->setColor(Color3B::WHITE);
    shield->setPosition(m_triggerWindow->convertToNodeSpace(window->convertToWorldSpaceAR(Vec2::ZERO)));
    shield->setOpacity(0);
}

Sprite* TrayEffects::prepareShieldBlock() const {
    Sprite* block = Sprite::createWithSpriteFrame(m_shieldFrame);
    placeAtShieldWindow(block);
    m_triggerWindow->addChild(block);
    return block;
}

void TrayEffects::playShieldBlockDamage() {
    if (canShowShield()) {
        prepareShieldBlock()->runAction(createShieldBlockDamageMitigationAction(
            triggerCenter(), Color3B::WHITE, Color3B::ORANGE, FLASH_COUNT, "se_shield_guard"));
    }
}

void TrayEffects::playShieldBlockEffect() {
    if (canShowShield()) {
        prepareShieldBlock()->runAction(createShieldBlockEffectMitigationAction(triggerCenter(), ""));
    }
}

void TrayEffects::playShieldShatter(bool burst) {
    constexpr float SPREAD = 0.25f;
    constexpr float SPREAD_TIME = 0.25f;
    if (!canShowShield()) {
        return;
    }
    // The damage action ends by removing its node, so the container has to be put back before it
    // can shatter again.
    Utils::attachChildToParent(m_shieldContainer, m_triggerWindow);
    placeAtShieldWindow(m_shieldContainer);
    m_shieldContainer->stopAllActions();
    m_shieldContainer->runAction(createShieldBlockDamageMitigationAction(
        triggerCenter(), Color3B::WHITE, Color3B::ORANGE, FLASH_COUNT, "se_story_break"));
    for (const auto& [shard, direction] : m_shards) {
        const Size size = shard->getContentSize();
        const Vec2 flight = Vec2(size.width * direction.x, size.height * direction.y) * SPREAD;
        shard->stopAllActions();
        // MoveBy adds to the current place, so the shards are joined again first. A 50 x 50 shard
        // with direction (1, -1) flies by (12.5, -12.5) inside the turned container, which is
        // straight along one axis of the window.
        shard->setPosition(Vec2::ZERO);
        shard->runAction(
            Sequence::create(DelayTime::create(BREAK_DELAY), EaseSineOut::create(MoveBy::create(SPREAD_TIME, flight))));
    }
    if (burst) {
        addShieldBurst();
    }
}

void TrayEffects::addShieldBurst() {
    constexpr float SPEED = 1.25f;
    constexpr float ACTIVE_TIME = 3;
    constexpr float SETTLE_TIME = 2;
    ZVParticleEffect* effect = nullptr;
    ZVParticleNode* burst =
        ZVParticleNode::createWithEffect("ZV_EnergyConsumption_Inf_Burst_01", "shield_burst", effect);
    if (!burst || !effect) {
        return;
    }
    effect->setEffectSpeed(SPEED);
    burst->setPosition(triggerCenter());
    burst->setVisible(false);
    burst->setEffectsActive(false);
    // Hidden and idle until the shards part, the burst then runs for 3 s and has 2 s to settle
    // before its node is removed.
    burst->runAction(Sequence::create(DelayTime::create(BREAK_DELAY), Show::create(), ZVParticleActive::create(true),
                                      DelayTime::create(ACTIVE_TIME), ZVParticleActive::create(false),
                                      DelayTime::create(SETTLE_TIME), RemoveSelf::create()));
    m_triggerWindow->addChild(burst, -1);
}

FiniteTimeAction* TrayEffects::createShieldBlockDamageMitigationAction(const Vec2& target, const Color3B& base,
                                                                       const Color3B& flash, int flashes,
                                                                       const std::string& sound) {
    constexpr float RAISE_TIME = 0.2f;
    constexpr float BRACE_TIME = 0.425f;
    constexpr float FLASH_IN = 0.09f;
    constexpr float FLASH_OUT = 0.054f;
    constexpr float FLASH_GAP = 0.036f;
    ActionVector steps{Show::create(), raiseShield(RAISE_TIME, OVERLAY_OPACITY, target), DelayTime::create(BRACE_TIME),
                       soundIfAny(sound)};
    // Each flash but the last is followed by a gap. Two flashes take 0.18 + 0.144 s, so with
    // raise, brace and fade the whole action lasts 1.149 s.
    for (int left = flashes; left > 0; --left) {
        steps.push_back(Sequence::create(TintTo::create(FLASH_IN, flash), TintTo::create(FLASH_OUT, base),
                                         left > 1 ? DelayTime::create(FLASH_GAP) : nullptr));
    }
    return Sequence::create(Sequence::create(steps), FadeOut::create(FADE_TIME), RemoveSelf::create());
}

FiniteTimeAction* TrayEffects::createShieldBlockEffectMitigationAction(const Vec2& target, const std::string& sound) {
    constexpr float RAISE_DELAY = 0.66f;
    constexpr float RAISE_TIME = 0.4f;
    constexpr float STAY_TIME = 0.1f;
    // The shield stays unseen through the delay although Show comes first, because
    // placeAtShieldWindow has set its opacity to 0.
    return Sequence::create(Show::create(), DelayTime::create(RAISE_DELAY),
                            raiseShield(RAISE_TIME, OVERLAY_OPACITY, target), soundIfAny(sound),
                            DelayTime::create(STAY_TIME), FadeOut::create(FADE_TIME), RemoveSelf::create());
}
