/*
 * Shows spells as particle nodes that fly between cards and tray windows, burst there and remove
 * themselves. Each method builds a timed action sequence and gives it to launch(), which puts the
 * node on m_stage. A flight and its burst are separate nodes that run side by side, matched only
 * by their pauses, so a change to one duration usually means changing another. Where a done action
 * is taken, it sits inside one of these sequences, and the returned bool tells the caller whether
 * it will run.
 */
#include "battle/SpellVisuals.h"

#include "battle/BattlePlayer.h"
#include "battle/spells/ReinforcementSpell.h"
#include "battle/table/Card.h"
#include "battleui/SidebarUI.h"
#include "battleui/WildCardGauge.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/widgets/ZVControlButton.h"

#include <cmath>

using namespace engine;

namespace {

/// How close to the screen's side a curved flight swings.
constexpr float EDGE_MARGIN = 20;
constexpr float CARD_STAGGER = 0.1f;

FiniteTimeAction* pause(float seconds) {
    return DelayTime::create(seconds);
}

FiniteTimeAction* removeAfter(float seconds) {
    return Sequence::create(pause(seconds), RemoveSelf::create());
}

/// Stops emitting, and gives the last particles time to fade.
FiniteTimeAction* dieAway(float seconds) {
    return Sequence::create(ZVParticleActive::create(false), removeAfter(seconds));
}

FiniteTimeAction* burstAfter(float seconds) {
    return Sequence::create(pause(seconds), Show::create(), ZVParticleRestart::create());
}

// Null for an empty label. The result goes straight into the middle of sequences, so
// Sequence::create has to skip nulls and not stop at them.
FiniteTimeAction* sound(const std::string& label) {
    return label.empty() ? nullptr : ZVAudioInstant::create(label);
}

std::string numbered(const char* system, std::integral auto index) {
    return system + std::to_string(index);
}

// The flight swings out towards the screen side it is heading for. From (100, 200) to (300, 700)
// on a screen 640 wide, rise is 500 and the control points are (620, 550) and (620, 50). With the
// target at (50, 700) both control points are (20, 250).
BezierConfig bashCurve(Vec2 start, Vec2 target) {
    const float rise = std::abs(target.y - start.y);
    if (target.x > start.x) {
        const float edge = ZVApp::screenSize().width - EDGE_MARGIN;
        return {target, {edge, start.y + 0.7f * rise}, {edge, start.y - 0.3f * rise}};
    }
    const Vec2 control(EDGE_MARGIN, start.y + 0.1f * rise);
    return {target, control, control};
}

// Borrows the side's lasting buff node and moves it to the shield window, so no new node is made.
// Self-cleaning is off during the glow, and the action turns it back on after 0.2 seconds.
void flashShield(const BattlePlayer& side) {
    constexpr float GLOW_SECONDS = 0.2f;
    ZVParticleNode* node = side.getFreeBuffParticleSystem();
    if (!node) {
        return;
    }
    node->addEffect("ZV_Spell_ExchangeShield_02_Glow");
    node->setPosition(SpellVisuals::pointOf(side.getTrayUI()->getShieldWindow()));
    node->setSelfCleaning(false);
    node->setVisible(true);
    node->runAction(
        Sequence::create(pause(GLOW_SECONDS), CallFunc::create(node, &ZVParticleNode::setSelfCleaning, true)));
}

} // namespace

// The world position of the window's anchor point. launch() uses it as a position under m_stage,
// so the stage must share the world's coordinates.
Vec2 SpellVisuals::pointOf(const Node* window) {
    return window->convertToWorldSpaceAR({});
}

Vec2 SpellVisuals::pointBelow(const Node* window) {
    return pointOf(window) - Vec2(0, window->getContentSize().height / 2);
}

ZVParticleNode* SpellVisuals::launch(const std::string& effect, const std::string& system, Vec2 position, Start start,
                                     Action* action) {
    return effect.empty() ? nullptr : launch(ZVParticleNode::createWithEffect(effect, system), position, start, action);
}

// With a null node the action is dropped and never runs, along with any done inside it. Callers
// rely on the null result to notice this.
ZVParticleNode* SpellVisuals::launch(ZVParticleNode* node, Vec2 position, Start start, Action* action) {
    if (node) {
        node->setPosition(position);
        node->setVisible(start == Start::Shown);
        node->runAction(action);
        m_stage->addChild(node, Z_ORDER);
    }
    return node;
}

// Only the last card's flight carries done, which runs on arrival after 0.2 + 0.4 = 0.6 seconds.
// The result is that of the last launch, so with no cards it is false and done never runs.
bool SpellVisuals::healChips(const Spell& spell, Cards cards, const BattlePlayer& owner, CallFunc* done) {
    constexpr float FLIGHT_SECONDS = 0.4f;
    const Vec2 target = pointOf(owner.getTrayUI()->getHealthChipWindow());
    bool callsBack = false;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const bool last = index + 1 == cards.size();
        auto* arrival = last ? Sequence::create(done, sound(spell.getSfxStatic())) : nullptr;
        auto* settle = Spawn::create(MoveTo::create(FLIGHT_SECONDS, target),
                                     Sequence::create(pause(0.1f), ZVParticleActive::create(false)));
        auto* flight = Sequence::create(pause(0.2f), index == 0 ? sound(spell.getSfxMoving()) : nullptr,
                                        MoveTo::create(FLIGHT_SECONDS, target), arrival, settle, removeAfter(2));
        callsBack =
            launch("ZV_Spell_Heal_Chip", numbered("heal_chip_", index), pointOf(cards[index]), Start::Shown, flight);
    }
    return callsBack;
}

bool SpellVisuals::fireballs(const Spell& spell, Cards cards, const BattlePlayer& victim, CallFunc* done) {
    constexpr float IMPACT_SECONDS = 0.7f;
    const Vec2 target = pointBelow(victim.getTrayUI()->getTriggerWindow());
    for (std::size_t index = 0; index < cards.size(); ++index) {
        launch(spell.getParticleMoving(), numbered("fireball_", index), pointOf(cards[index]), Start::Shown,
               Sequence::create(pause(0.25f), sound("se_magic_burn"), MoveTo::create(0.5f, target), removeAfter(0.2f)));
    }
    // The blast shows at 0.7 seconds, just before the fireballs land at 0.25 + 0.5 = 0.75. If
    // there is no blast node, the stage itself runs done after the same wait, which is why this
    // method can return true in every case.
    if (!launch(spell.getParticleStatic(), "explosion", target, Start::Hidden,
                Sequence::create(pause(IMPACT_SECONDS), Show::create(), done, removeAfter(2)))) {
        m_stage->runAction(Sequence::create(pause(IMPACT_SECONDS), done));
    }
    return true;
}

bool SpellVisuals::shieldBash(const BattlePlayer& owner, const BattlePlayer& victim, CallFunc* done) {
    const Vec2 target = pointBelow(victim.getTrayUI()->getTriggerWindow());
    // The fireball needs the owner's buff node as its starting point and is left out without one.
    // The explosion below does not depend on it, so done still runs.
    if (const Node* glow = owner.getFreeBuffParticleSystem()) {
        const Vec2 start = glow->getPosition();
        launch("ZV_Spell_ShieldBash_Fireball", "shield_bash_fireball", start, Start::Shown,
               Sequence::create(pause(0.25f), BezierTo::create(0.8f, bashCurve(start, target)), dieAway(2.5f)));
    }
    const Vec2 offScreen(-ZVApp::screenSize().width, -ZVApp::screenSize().height);
    return launch("ZV_Spell_ShieldBash_Fire", "explosion", offScreen, Start::Hidden,
                  Sequence::create(pause(0.7f), Show::create(), Place::create(target), ZVParticleRestart::create(),
                                   done, removeAfter(3)));
}

bool SpellVisuals::protectingShields(Cards cards, const BattlePlayer& owner, CallFunc* done) {
    const Vec2 target = pointOf(owner.getTrayUI()->getShieldWindow());
    for (std::size_t index = 0; index < cards.size(); ++index) {
        auto* flight = Sequence::create(pause(0.25f), Show::create(), EaseBackOut::create(ScaleTo::create(0.5f, 1.5f)),
                                        MoveTo::create(0.7f, target), dieAway(1));
        if (auto* shield = launch("ZV_Spell_Protect_Shield", numbered("shield_", index), pointOf(cards[index]),
                                  Start::Hidden, flight)) {
            // The shield has to start at nothing for ScaleTo to make it pop up to 1.5. It is still
            // hidden and waiting at this point, so the change is not seen.
            shield->setScale(0);
        }
    }
    // The wait is the sum of a shield's own times, 0.25 + 0.5 + 0.7 = 1.45, so the burst and done
    // come as the shields arrive.
    return launch("ZV_Spell_Protect_ShieldBurst", "shield_burst", target, Start::Hidden,
                  Sequence::create(pause(1.45f), Show::create(), done, removeAfter(1)));
}

float SpellVisuals::chargeGauge(Cards cards, const BattlePlayer& owner, float amount) {
    constexpr float LEAD_SECONDS = 0.2f;
    constexpr float FLIGHT_SECONDS = 0.5f;
    const GaugeData& gauge = owner.getTray()->getWildCardGauge()->getGaugeData();
    const Vec2 button = pointOf(owner.getSidebarUI()->getWildCardButton());
    const int count = static_cast<int>(cards.size());
    // There must be at least one card. With a step of 0.25, an amount of 1 is 4 steps, or 2 for
    // each of two cards; a remainder is dropped, so 3 steps over two cards give 1 each.
    const int stepsPerCard = static_cast<int>(amount / gauge.step()) / count;
    // One stagger after the last landing. With three cards the last one starts at 0.4 and lands at
    // 0.9, and end is 1.0.
    const float end = static_cast<float>(count) * CARD_STAGGER + LEAD_SECONDS + FLIGHT_SECONDS;

    launch("ZV_Spell_WildUp_FrameGlow", "wild_up_frame_glow", button, Start::Hidden,
           Sequence::create(burstAfter(end), removeAfter(2)));
    bool barGlows = false;
    for (int index = 0; index < count; ++index) {
        const float start = static_cast<float>(index) * CARD_STAGGER + LEAD_SECONDS;
        auto* flight = Spawn::create(Sequence::create(MoveTo::create(FLIGHT_SECONDS, button), dieAway(2)),
                                     Sequence::create(pause(0.3f), ScaleTo::create(0.2f, 0.5f)));
        launch("ZV_Spell_WildUp_Fireball_01", numbered("wild_up_fireball_", index), pointOf(cards[index]), Start::Shown,
               Sequence::create(pause(start), flight));
        for (int step = 1; step <= stepsPerCard; ++step) {
            // Level is the top of the step being lit, and the glow sits half a step lower, in its
            // middle. From 0.25 with a step of 0.25, the second card's first step reaches 0.75 and
            // glows at 0.625. Steps above a full gauge are left dark.
            const float level = gauge.current() + gauge.step() * static_cast<float>(index + step);
            if (level <= 1) {
                barGlows |= lightGaugeStep(owner, level - gauge.step() / 2, step - 1, start + FLIGHT_SECONDS, end);
            }
        }
    }
    // Zero means that no step was lit, either because none fitted under the top or because no glow
    // node was made.
    return barGlows ? end : 0;
}

// Level is a share of the bar's height measured from its bottom: 0.625 of a bar 200 high is 125.
// Each glow starts after its own delay, but they all begin to fade together at end.
bool SpellVisuals::lightGaugeStep(const BattlePlayer& owner, float level, int index, float delay, float end) {
    const Node* bar = owner.getSidebarUI()->getGaugeFillData();
    const Size size = bar->getContentSize();
    return launch("ZV_Spell_WildUp_BarGlow", numbered("wild_up_bar_glow_", index),
                  bar->convertToWorldSpace({size.width / 2, level * size.height}), Start::Hidden,
                  Spawn::create(burstAfter(delay), Sequence::create(pause(end), dieAway(2))));
}

void SpellVisuals::reflect(const ReinforcementSpell& spell, const BattlePlayer& from, const BattlePlayer& to) {
    const bool partial = spell.getBuffType() == BuffType::ReflectPartial;
    auto* fireball = partial ? ZVParticleNode::createWithEffect("ZV_Spell_Reflect_Fireball", "reflect_fireball")
                             : ZVParticleNode::createWithEffect("ZV_Spell_Mirror_Fireball", "mirror_fireball");
    auto* explosion = partial ? ZVParticleNode::createWithEffect("ZV_Spell_Reflect_Explosion", "reflect_explosion")
                              : ZVParticleNode::createWithEffect("ZV_Spell_Mirror_Explosion", "mirror_explosion");
    // Both nodes are made before either is launched, so a missing one cancels the whole effect and
    // no fireball flies without its explosion.
    if (!fireball || !explosion) {
        return;
    }
    const Vec2 target = pointOf(to.getTrayUI()->getTriggerWindow());
    launch(fireball, pointOf(from.getTrayUI()->getTriggerWindow()), Start::Shown,
           Sequence::create(pause(0.25f), sound(spell.getSfxMoving()), MoveTo::create(0.6f, target), dieAway(2)));
    // Being hidden does not stop a node from emitting, so it is switched off here and on again at
    // 0.82 seconds, just before the fireball lands at 0.85.
    explosion->setEffectsActive(false);
    launch(explosion, target, Start::Hidden,
           Sequence::create(pause(0.82f), Show::create(), ZVParticleActive::create(true), pause(1), dieAway(2)));
}

void SpellVisuals::exchangeShields(const BattlePlayer& caster, const BattlePlayer& other) {
    constexpr int PULSE_BUDGET = 100;
    flashShield(caster);
    flashShield(other);

    const auto sendPulse = [this](const char* system, Vec2 from, Vec2 to, float edge) {
        const float rise = to.y - from.y;
        const BezierConfig curve{to, {edge, from.y + 0.3f * rise}, {edge, from.y + 0.7f * rise}};
        launch(ZVParticleNode::createWithEffect(PULSE_BUDGET, "ZV_Spell_ExchangeShield_02_Pulse", system), from,
               Start::Shown, Sequence::create(ZVParticleRestart::create(), BezierTo::create(1.5f, curve), dieAway(3)));
    };
    const Vec2 own = pointOf(caster.getTrayUI()->getShieldWindow());
    const Vec2 theirs = pointOf(other.getTrayUI()->getShieldWindow());
    // Sorting by height and not by caster keeps the paths fixed: the downward pulse takes the
    // right edge and the upward one the left, whoever cast the spell.
    const Vec2 top = own.y > theirs.y ? own : theirs;
    const Vec2 bottom = own.y < theirs.y ? own : theirs;
    sendPulse("shield_top_to_bottom", top, bottom, ZVApp::screenSize().width - EDGE_MARGIN);
    sendPulse("shield_bottom_to_top", bottom, top, EDGE_MARGIN);
}

// Nothing waits for this effect; the node removes itself after 4 seconds.
void SpellVisuals::bonusTurbo(bool horizontal, Vec2 position) {
    launch(horizontal ? "ZV_Spell_BonusTurbo_Horizontal" : "ZV_Spell_BonusTurbo_Vertical",
           horizontal ? "bonus_turbo_horizontal" : "bonus_turbo_vertical", position, Start::Shown, removeAfter(4));
}
