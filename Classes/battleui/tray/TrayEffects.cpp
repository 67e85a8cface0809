/*
 * Keeps a row of status icons in step with a combatant's effects. synchronize drops lapsed groups,
 * adds new ones, and then gives each remaining icon its slot; a new effect with a trigger picture
 * has that picture fly to the slot first. The first such flight also starts the gloss, and the
 * gloss's end calls synchronizeComplete, which runs the caller's callback. The actions call back
 * into this object, so it has to outlive them.
 */
#include "battleui/tray/TrayEffects.h"

#include "battle/spells/StatusEffect.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"

#include <algorithm>
#include <limits>
#include <utility>

using namespace engine;

namespace {

// The slide and the delayed fade-in of an icon share the first tag, so stopping by that tag ends
// whichever is running.
constexpr int ICON_MOVE_TAG = 7;
constexpr int ICON_REMOVAL_TAG = 8;
constexpr int ROW_FIT_TAG = 9;
constexpr float ICON_GAP = 4;
constexpr float QUARTER_TURN = 90;

constexpr float POP_TIME = 0.16f;
constexpr float SWELL_TIME = 0.5f;
constexpr float FLIGHT_TIME = 0.4f;
constexpr float FADE_TIME = 0.1f;
/// How far outside the icon the gloss starts and ends, in sizes of the icon.
constexpr float GLOSS_OVERSHOOT = 0.1f;

/// How every large icon makes its entrance.
FiniteTimeAction* popUp() {
    constexpr float POPPED = 0.95f;
    constexpr float SWOLLEN = 1.05f;
    return Sequence::create(Spawn::create(FadeIn::create(POP_TIME), ScaleTo::create(POP_TIME, POPPED)),
                            ScaleTo::create(SWELL_TIME, SWOLLEN));
}

void runOnce(Handle<CallFunc>& done) {
    // The handle is emptied before the call, so a callback that starts new work can store its own
    // callback there without having it wiped or run twice.
    if (const Handle<CallFunc> taken = std::exchange(done, nullptr)) {
        taken->execute();
    }
}

} // namespace

TrayEffects::DataGroup::DataGroup(StatusEffectId effectId, const std::string& spriteFrameName, std::string triggerFrame)
    : id(effectId), icon(Sprite::createWithSpriteFrameName(spriteFrameName)),
      triggerFrameName(std::move(triggerFrame)) {}

TrayEffects::TrayEffects(Source source, CharacterTray* tray)
    : m_source(source), m_trayUI(tray->getTrayUI()), m_statusEffectsNode(m_trayUI->getStatusEffectsNodeData().get()),
      m_triggerWindow(m_trayUI->getTriggerWindow()),
      m_shieldFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("icon_shield_lg.png")) {
    if (m_statusEffectsNode) {
        const float anchor = m_statusEffectsNode->getAnchorPoint().x;
        // An anchor at the left edge, 0, makes the row grow to the right; one at the right edge,
        // 1, gives -1 and makes it grow to the left.
        m_rowDirection = anchor == 0 ? 1 : -anchor;
    }
    // A tray in the upper half of the screen gets an upper layout, and a turn of more than 90
    // degrees selects the rotated one.
    if (m_trayUI->getPositionY() >= ZVApp::screenSize().height / 2) {
        m_layoutKind = m_trayUI->getRotation() > QUARTER_TURN ? LayoutKind::UpperRotated : LayoutKind::Upper;
    }
    buildShield();
}

TrayEffects::~TrayEffects() = default;

bool TrayEffects::isShowing(StatusEffectId id) const {
    return std::ranges::find(m_groups, id, &DataGroup::id) != m_groups.end();
}

// For icons 40 wide the centres lie at 20, 64 and 108 when the row grows to the right, and at 20,
// -24 and -68 when it grows to the left.
Vec2 TrayEffects::getEndPointForIndex(int index) const {
    const Size size = StatusEffect::STATUS_DISPLAY_SIZE;
    return {size.width / 2 + m_rowDirection * (size.width + ICON_GAP) * static_cast<float>(index), size.height / 2};
}

// Both id lists are cleared and filled anew, so earlier contents do not matter.
void TrayEffects::synchronize(const std::vector<StatusEffect*>& effects, std::vector<StatusEffectId>& added,
                              std::vector<StatusEffectId>& removed, CallFunc* done, Node* source) {
    m_syncDone = done;
    added.clear();
    removed.clear();
    // Lapsed groups go first, so that the slots counted below close up without gaps for them.
    removeLapsedGroups(effects, removed);
    addNewGroups(effects, added);

    bool sweeping = false;
    int slot = 0;
    for (DataGroup& group : m_groups) {
        // The slot is counted before the icon is checked, so an effect without a picture leaves
        // its place empty.
        const Vec2 end = getEndPointForIndex(slot++);
        if (!group.icon || !m_statusEffectsNode) {
            continue;
        }
        group.icon->stopActionByTag(ICON_REMOVAL_TAG);
        if (!group.triggerFrameName.empty()) {
            flyIn(group, end, source);
            // There is one gloss sprite, and its end reports completion, so just the first flight
            // of a pass gets it.
            if (!std::exchange(sweeping, true)) {
                sweepGloss(group.icon);
            }
        } else if (!group.icon->getActionByTag(ICON_MOVE_TAG)) {
            group.icon->setVisible(true);
            group.icon->setOpacity(OPAQUE);
            group.icon->runAction(createEffectIconAction(true, end));
        }
        // Emptied after use, so the flight plays when the effect is new and not at each later
        // synchronization.
        group.triggerFrameName.clear();
    }
    fitRow();
    // With no gloss to wait for, the callback runs at once, even though icons may still be
    // sliding.
    if (!sweeping) {
        synchronizeComplete();
    }
}

void TrayEffects::removeLapsedGroups(const std::vector<StatusEffect*>& effects, std::vector<StatusEffectId>& removed) {
    constexpr float VANISH_TIME = 0.75f;
    constexpr float PAUSE = 0.2f;
    const auto hasLapsed = [&](const DataGroup& group) {
        return std::ranges::find(effects, group.id, &StatusEffect::getId) == effects.end();
    };
    // Ids are reported and farewell actions started while the groups still exist; erasing comes
    // last.
    for (const DataGroup& group : m_groups) {
        if (!hasLapsed(group)) {
            continue;
        }
        removed.push_back(group.id);
        if (Sprite* icon = group.icon) {
            icon->stopActionByTag(ICON_MOVE_TAG);
            // The icon outlives its group as a child of the row and is removed after 0.75 + 0.2 +
            // 0.75 = 1.7 seconds.
            icon->runAction(tagged(Sequence::create(ScaleTo::create(VANISH_TIME, 0), DelayTime::create(PAUSE),
                                                    FadeOut::create(VANISH_TIME),
                                                    CallFunc::create([this, icon] { removeIcon(icon); })),
                                   ICON_REMOVAL_TAG));
        }
    }
    std::erase_if(m_groups, hasLapsed);
}

void TrayEffects::addNewGroups(const std::vector<StatusEffect*>& effects, std::vector<StatusEffectId>& added) {
    const Size size = StatusEffect::STATUS_DISPLAY_SIZE;
    for (const StatusEffect* effect : effects) {
        // The test also sees groups added earlier in this loop, so an id that occurs twice in the
        // list gets one icon.
        if (isShowing(effect->getId())) {
            continue;
        }
        added.push_back(effect->getId());
        Sprite* icon =
            m_groups.emplace_back(effect->getId(), effect->getSpriteFrameName(), effect->getTriggerSpriteFrameName())
                .icon;
        if (icon && m_statusEffectsNode) {
            // New icons start in the first slot, from where those without a trigger picture slide
            // to their own.
            icon->setPosition(size / 2);
            // Fits the picture to the slot on each axis: one 80 wide in a slot of 40 is scaled by
            // 0.5.
            icon->setScale(size.width / icon->getContentSize().width, size.height / icon->getContentSize().height);
            m_statusEffectsNode->addChild(icon);
        }
    }
}

/// The row grows from its fixed end towards the tray's health and shield gauges on the same line. With more icons
/// than there is room for before the nearer of them, it shrinks so that its last icon stops short of that gauge.
void TrayEffects::fitRow() {
    if (!m_statusEffectsNode || !m_statusEffectsNode->getParent() || m_groups.empty()) {
        return;
    }
    const Size icon = StatusEffect::STATUS_DISPLAY_SIZE;
    const Node* holder = m_statusEffectsNode->getParent();
    const Vec2 position = m_statusEffectsNode->getPosition();
    const Vec2 anchor = m_statusEffectsNode->getAnchorPoint();
    // Worked out in the parent's space from position and anchor, so that a scale left by an
    // earlier fit does not enter the measurement.
    const Rect unscaled(position.x - anchor.x * icon.width, position.y - anchor.y * icon.height, icon.width,
                        icon.height);
    const Rect row = holder->getNodeToWorldTransform().apply(unscaled);
    const bool leftwards = m_rowDirection < 0;
    const float fixedEnd = leftwards ? row.getMaxX() : row.getMinX();

    // Stays at the maximum when no gauge is in the way, and the row then keeps its full size.
    float room = std::numeric_limits<float>::max();
    for (const Node* gauge : {m_trayUI->getHealthNodeData().get(), m_trayUI->getRootNode("m_defenseRootNode")}) {
        if (!gauge || !gauge->isVisible()) {
            continue;
        }
        const Rect box = gauge->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, gauge->getContentSize()));
        // Gauges above or below the row, or behind its fixed end, do not limit it.
        const bool onTheLine = box.getMinY() < row.getMaxY() && box.getMaxY() > row.getMinY();
        const bool ahead = leftwards ? box.getMidX() < fixedEnd : box.getMidX() > fixedEnd;
        if (onTheLine && ahead) {
            room = std::min(room, leftwards ? fixedEnd - box.getMaxX() : box.getMinX() - fixedEnd);
        }
    }
    const float count = static_cast<float>(m_groups.size());
    // Five icons of 40 need 5 * 40 + 4 * 4 = 216 units, converted to world units by the last
    // factor. With room for 162 the scale becomes 0.75. If there is no positive room, the scale
    // stays at 1.
    const float length = (icon.width * count + ICON_GAP * (count - 1)) * row.size.width / icon.width;
    const float scale = room > 0 && room < length ? room / length : 1;
    // A fit still running is replaced, as two would pull the scale towards different targets.
    m_statusEffectsNode->stopActionByTag(ROW_FIT_TAG);
    m_statusEffectsNode->runAction(tagged(ScaleTo::create(POP_TIME, scale), ROW_FIT_TAG));
}

// The icon must already have a parent, because the world position is converted into that parent's
// space. It starts small and transparent, ready for popUp.
void TrayEffects::readyTriggerIcon(Sprite* icon, const Vec2& worldPosition) {
    constexpr float GLOBAL_Z = 10;
    constexpr float START_SCALE = 0.4f;
    icon->setGlobalZOrder(GLOBAL_Z);
    icon->setScale(START_SCALE);
    icon->setOpacity(0);
    icon->setPosition(icon->getParent()->convertToNodeSpace(worldPosition));
}

// A separate trigger sprite makes the flight, while the effect's own icon waits invisibly in its
// slot. If the trigger picture cannot be loaded, the icon still fades in, without flight or sound.
void TrayEffects::flyIn(const DataGroup& group, const Vec2& end, Node* source) {
    constexpr float CURVE_X = 0.2f;
    constexpr float CURVE_FIRST_Y = 0.3f;
    constexpr float CURVE_SECOND_Y = 0.15f;
    if (Sprite* trigger = Sprite::createWithSpriteFrameName(group.triggerFrameName)) {
        const Size from = trigger->getContentSize();
        const Size to = group.icon->getContentSize();
        m_statusEffectsNode->addChild(trigger);
        readyTriggerIcon(trigger,
                         source ? source->getPosition() -
                                      Vec2(0, (source->getContentSize().height * SOURCE_CLEARANCE + from.height) / 2)
                                : ZVApp::screenCenter());
        RUReredManager::getInstance()->play("se_cmn_bad");
        trigger->runAction(
            createTriggerIconAction(getBezierConfig(m_statusEffectsNode, CURVE_X, CURVE_FIRST_Y, CURVE_SECOND_Y, end),
                                    to.width / from.width, to.height / from.height));
    }
    group.icon->setPosition(end);
    group.icon->setOpacity(0);
    group.icon->setVisible(true);
    group.icon->runAction(createEffectIconAction(false));
}

void TrayEffects::sweepGloss(Sprite* icon) {
    constexpr float GLOSS_SCALE = 0.7f;
    // Created at the first sweep and used again for later ones.
    if (!m_glossClip) {
        m_glossClip = ContentCutout::create();
        m_glossSprite = Sprite::create();
        m_glossSprite->setSpriteFrame("glow_across_status_icon.png");
    }
    // The clip is a child of the icon and takes on its scale, so it uses the unscaled size.
    const Size size = icon->getContentSize();
    m_glossClip->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_glossClip->setContentSize(size);
    m_glossClip->setPosition(size / 2);
    icon->addChild(m_glossClip);

    m_glossSprite->removeFromParent();
    m_glossClip->addChild(m_glossSprite);
    m_glossSprite->setScale(GLOSS_SCALE);
    // On an icon 100 by 100 the gloss starts at (-10, 110), outside the top left corner, and
    // travels to (110, -10).
    m_glossSprite->setPosition(size.width * -GLOSS_OVERSHOOT, size.height * (1 + GLOSS_OVERSHOOT));
    m_glossSprite->setVisible(false);
    m_glossSprite->runAction(createGlossEffectAction(true));
}

void TrayEffects::synchronizeComplete() {
    if (m_glossClip) {
        // The gloss is detached before the callback runs, because the callback may start a
        // synchronization that hangs it on another icon.
        m_glossSprite->removeFromParent();
        m_glossClip->removeFromParent();
    }
    runOnce(m_syncDone);
}

void TrayEffects::mitigationComplete() {
    runOnce(m_mitigationDone);
}

void TrayEffects::removeIcon(Sprite* icon) {
    if (icon && m_statusEffectsNode) {
        m_statusEffectsNode->removeChild(icon);
    }
}

// The factors are fractions of the screen, and upper trays mirror the point through its centre. On
// a screen of 1000 by 600, 0.2 and 0.3 give (200, 180) for a lower tray and (800, 420) for an
// upper one. The end point is passed through unchanged, so it must already be in the given space.
BezierConfig TrayEffects::getBezierConfig(Node* space, float x, float y1, float y2, const Vec2& end) const {
    const Vec2 screen = ZVApp::screenSize();
    const auto controlPoint = [&](float y) {
        const Vec2 point(screen.x * x, screen.y * y);
        return space->convertToNodeSpace(m_layoutKind == LayoutKind::Lower ? point : screen - point);
    };
    return {end, controlPoint(y1), controlPoint(y2)};
}

FiniteTimeAction* TrayEffects::createTriggerIconAction(const BezierConfig& curve, float scaleX, float scaleY) {
    auto* shrinkAway = Sequence::create(ScaleTo::create(FLIGHT_TIME, scaleX, scaleY), FadeOut::create(FADE_TIME));
    // The fade outlasts the curve by 0.1 seconds, so the sprite reaches the slot before it
    // vanishes. Its whole life is 0.16 + 0.5 + 0.4 + 0.1 = 1.16 seconds.
    return Sequence::create(popUp(), Spawn::create(BezierTo::create(FLIGHT_TIME, curve), shrinkAway),
                            RemoveSelf::create());
}

FiniteTimeAction* TrayEffects::createForgetAction() {
    constexpr float SPIN_TIME = 0.5f;
    constexpr float SPIN_DEGREES = 2160;
    constexpr float SPIN_EASE_RATE = 2;
    // 2160 degrees are six full turns; easing in makes them start slowly and speed up while the
    // icon fades.
    auto* spin = EaseIn::create(RotateTo::create(SPIN_TIME, SPIN_DEGREES), SPIN_EASE_RATE);
    return Sequence::create(popUp(), Spawn::create(spin, FadeOut::create(SPIN_TIME)), RemoveSelf::create());
}

// The target matters just for a move. Otherwise the icon has to be in its slot already, as flyIn
// arranges.
FiniteTimeAction* TrayEffects::createEffectIconAction(bool move, const Vec2& target) {
    if (move) {
        return tagged(MoveTo::create(POP_TIME, target), ICON_MOVE_TAG);
    }
    return tagged(Sequence::create(DelayTime::create(POP_TIME + FLIGHT_TIME), FadeIn::create(FADE_TIME)),
                  ICON_MOVE_TAG);
}

FiniteTimeAction* TrayEffects::createGlossEffectAction(bool completes) {
    constexpr float SWEEP_TIME = 0.4f;
    const Size size = m_glossClip ? m_glossClip->getContentSize() : Size::ZERO;
    const Vec2 end(size.width * (1 + GLOSS_OVERSHOOT), size.height * -GLOSS_OVERSHOOT);
    // The wait adds up to 1.16 seconds, the whole life of the trigger sprite, so the gloss crosses
    // the icon once that sprite has gone. The sweep ends at 1.56 seconds, and with completes set
    // this is when the synchronization finishes.
    return Sequence::create(DelayTime::create(POP_TIME + SWELL_TIME + FLIGHT_TIME + FADE_TIME), Show::create(),
                            MoveTo::create(SWEEP_TIME, end),
                            completes ? CallFunc::create([this] { synchronizeComplete(); }) : nullptr);
}

// The node shows for 0.16 + 1.1 + 0.1 = 1.36 seconds and then removes itself, so whoever adds it
// need not clean up.
FiniteTimeAction* TrayEffects::createBlockAction(float scaleX, float scaleY) {
    constexpr float STAY_TIME = 1.1f;
    return Sequence::create(
        Show::create(),
        Spawn::create(ScaleTo::create(POP_TIME, scaleX, scaleY), FadeTo::create(POP_TIME, OVERLAY_OPACITY)),
        DelayTime::create(STAY_TIME), Spawn::create(ScaleTo::create(FADE_TIME, 0), FadeOut::create(FADE_TIME)),
        RemoveSelf::create());
}
