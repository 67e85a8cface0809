/*
 * Plays the warding-off of an effect and lights up a monster's ability over its portrait. A
 * mitigation launches the effect's icon, adds forget marks, a shield or the overlay by type, and
 * starts one timer for its end. Mitigations and flashes share a single overlay, which
 * showAbilityOverlay resizes, hides and attaches again on each use.
 */
#include "battle/spells/StatusEffect.h"
#include "battleui/MonsterEyes.h"
#include "battleui/tray/TrayEffects.h"
#include "battleui/tray/TrayUI.h"
#include "data/content/ZVLookup.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

void TrayEffects::playMitigation(MitigationType type, StatusEffectId id, CallFunc* done, Node* source) {
    constexpr float MITIGATION_TIME = 1.36f;
    m_mitigationDone = done;
    const Sprite* icon = launchWardedIcon(type, id, source);
    if (type == MitigationType::Ability && showAbilityOverlay()) {
        m_abilityOverlay->runAction(createBlockAction(1, 1));
    } else if (type == MitigationType::Debuff && icon) {
        scatterForgetMarks(icon->getPosition());
    } else if (type == MitigationType::Shield) {
        playShieldBlockEffect();
    }
    // The timer starts even if no icon or overlay could be shown. Its 1.36 s equal the length of
    // the shield action started above: 0.66 + 0.4 + 0.1 + 0.2.
    Node* clock = m_statusEffectsNode ? m_statusEffectsNode.get() : m_trayUI;
    clock->runAction(
        Sequence::create(DelayTime::create(MITIGATION_TIME), CallFunc::create([this] { mitigationComplete(); })));
}

// Returns null if the effect cannot be parsed, the trigger window is missing or no sprite is made.
// The caller then skips the forget marks, which need both icon and window.
Sprite* TrayEffects::launchWardedIcon(MitigationType type, StatusEffectId id, Node* source) {
    constexpr float CURVE_X = 0.1f;
    constexpr float CURVE_FIRST_Y = 0.35f;
    constexpr float CURVE_SECOND_Y = 0.25f;
    const std::string name(nameForValue(STATUS_EFFECT_NAMES, id, "N/A"));
    const auto effect = StatusEffect::parse(ZVApp::getPathForType(name, ZVLookup::Type::Effects));
    Sprite* icon =
        effect && m_triggerWindow ? Sprite::createWithSpriteFrameName(effect->getTriggerSpriteFrameName()) : nullptr;
    if (!icon) {
        return nullptr;
    }
    m_triggerWindow->addChild(icon, 1);

    const Size size = icon->getContentSize();
    Vec2 start = ZVApp::screenCenter();
    if (source) {
        // Sets the icon's middle clear of the source: a source 200 high and an icon 100 high give
        // 200 * 1.05 + 50 = 260.
        const float distance = source->getContentSize().height * SOURCE_CLEARANCE + size.height / 2;
        start = source->getPosition() + Vec2(0, m_layoutKind == LayoutKind::UpperRotated ? distance : -distance);
    }
    readyTriggerIcon(icon, start);

    if (type == MitigationType::Debuff || type == MitigationType::Spell) {
        icon->runAction(createForgetAction());
    } else {
        const Size shrunk = StatusEffect::STATUS_DISPLAY_SIZE;
        icon->runAction(createTriggerIconAction(
            getBezierConfig(m_triggerWindow, CURVE_X, CURVE_FIRST_Y, CURVE_SECOND_Y, triggerCenter()),
            shrunk.width / size.width, shrunk.height / size.height));
    }
    return icon;
}

void TrayEffects::scatterForgetMarks(const Vec2& center) {
    constexpr float GLOBAL_Z = 9;
    constexpr float MARK_SCALE = 0.4f;
    constexpr float APPEAR_TIME = 0.08f;
    constexpr float STAY_TIME = 0.58f;
    constexpr float VANISH_TIME = 0.25f;
    for (const Vec2& offset : FORGET_ICON_OFFSETS) {
        Sprite* mark = Sprite::createWithSpriteFrameName("status_forget.png");
        if (!mark) {
            return;
        }
        mark->setPosition(center + offset);
        mark->setGlobalZOrder(GLOBAL_Z);
        mark->setOpacity(0);
        m_triggerWindow->addChild(mark);
        // The delay of 0.08 to 0.16 s is taken off the stay again, so the marks appear one by one
        // but all start to vanish at 0.08 + 0.58 = 0.66 s. Each starts unseen at full size and
        // shrinks to 0.4 while it fades in.
        const float delay = Utils::randomReal(APPEAR_TIME, 2 * APPEAR_TIME);
        mark->runAction(Sequence::create(
            DelayTime::create(delay), ZVAudioInstant::create("se_sfx_ngtv"),
            Spawn::create(ScaleTo::create(APPEAR_TIME, MARK_SCALE), FadeIn::create(APPEAR_TIME)),
            DelayTime::create(STAY_TIME - delay),
            Spawn::create(ScaleTo::create(VANISH_TIME, 0), FadeOut::create(VANISH_TIME)), RemoveSelf::create()));
    }
}

void TrayEffects::initMonsterAbilityOverlay(const Size& size) {
    if (!m_abilityOverlay) {
        m_abilityOverlay = Node::create();
        m_abilityBanner = Sprite::create();
        m_abilityBanner->setSpriteFrame("ability_banner.png");
        m_abilityEyes = MonsterEyes::createCCB(false);
        m_abilityOverlay->addChild(m_abilityBanner);
        m_abilityOverlay->addChild(m_abilityEyes);
    }
    // A zero size keeps the natural scale. Otherwise the banner is stretched on each axis, while
    // the eyes keep their proportions: eyes of 100 x 100 in 200 x 100 get min(2, 1) = 1.
    if (size == Size::ZERO) {
        m_abilityBanner->setScale(1);
        m_abilityEyes->setScale(1);
    } else {
        const Size banner = m_abilityBanner->getContentSize();
        const Size eyes = m_abilityEyes->getContentSize();
        m_abilityBanner->setScale(size.width / banner.width, size.height / banner.height);
        m_abilityEyes->setScale(std::min(size.width / eyes.width, size.height / eyes.height));
    }
    m_abilityOverlay->setScale(1);
    m_abilityOverlay->setOpacity(0);
    m_abilityOverlay->setVisible(false);
    Utils::recursiveSetCascadeOpacity(m_abilityOverlay, true);
}

void TrayEffects::attachMonsterAbilityOverlay(Node* parent, Vec2 position) {
    const Node* container = m_trayUI->getCharacterContainerNode();
    if (!parent && container) {
        parent = container->getParent();
    }
    if (!parent || !m_abilityOverlay) {
        return;
    }
    const Node* portrait = m_trayUI->getPortrait();
    // A zero position counts as not given. The portrait's middle is its lower left corner plus
    // half its box: (40, 60) with a box of 200 x 100 gives (140, 110).
    if (position == Vec2::ZERO && portrait) {
        position =
            parent->convertToNodeSpace(portrait->convertToWorldSpace(Vec2::ZERO)) + portrait->getBoundingBox().size / 2;
    }
    Utils::attachChildToParent(m_abilityOverlay, parent);
    m_abilityOverlay->setPosition(position);
}

// Leaves the overlay visible but at opacity 0, so nothing is seen until the caller's action raises
// it. Returns false without a portrait to lie over.
bool TrayEffects::showAbilityOverlay() {
    const Node* portrait = m_trayUI->getPortrait();
    if (!portrait) {
        return false;
    }
    initMonsterAbilityOverlay(portrait->getBoundingBox().size);
    attachMonsterAbilityOverlay();
    m_abilityEyes->startAnimation();
    m_abilityOverlay->setVisible(true);
    return true;
}

void TrayEffects::flashMonsterAbilityOverlay() {
    constexpr int FLASH_TAG = 153;
    constexpr float FADE_TIME = 0.2f;
    constexpr float STAY_TIME = 0.1f;
    // A call during a flash is ignored, since showAbilityOverlay would drop the opacity to 0
    // midway. A flash lasts 0.2 + 0.1 + 0.2 = 0.5 s.
    const bool flashing = m_abilityOverlay && m_abilityOverlay->getActionByTag(FLASH_TAG);
    if (!flashing && showAbilityOverlay()) {
        m_abilityOverlay->runAction(
            tagged(Sequence::create(FadeTo::create(FADE_TIME, OVERLAY_OPACITY), DelayTime::create(STAY_TIME),
                                    FadeOut::create(FADE_TIME), Hide::create()),
                   FLASH_TAG));
    }
}
