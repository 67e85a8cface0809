// The list of the spells in force, and what shows that they are.

#include "battle/BattleManager.h"
#include "battle/SpellVisuals.h"
#include "battle/spells/SpellKinds.h"
#include "battleui/tray/TrayUI.h"
#include "data/PlayerData.h"
#include "data/content/ZoneData.h"
#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVParticleNode.h"

#include <algorithm>

using namespace engine;

namespace {

// The frames are named clock1.png to clock22.png, and createQuickSpellEffect() builds the names
// from this number. One cycle is shared among them, which gives about 0.035 seconds a frame.
constexpr int CLOCK_FRAMES = 22;
constexpr float CLOCK_CYCLE_SECONDS = 0.76666665f;
constexpr float CLOCK_FADE_SECONDS = 0.2f;
// Has to stay longer than the fade, since the node that carries the clock is removed after this
// time. With 1.2 against 0.2 seconds the clock is gone from sight well before.
constexpr float CLOCK_AFTERGLOW_SECONDS = 1.2f;
constexpr float REDUCED_CURE_SCALE = 0.75f;
const Vec2 CURE_OFFSET(-20, 40);
const Vec2 REDUCED_CURE_OFFSET(-20, 10);

/// The node of its owner that shows the spell while it is in force, if any.
ZVParticleNode* auraOf(const Spell* spell, const BattlePlayer& owner) {
    if (SpellKinds::asProtection(spell)) {
        return owner.getFrameEdgeParticleSystem();
    }
    // Both kinds share one node of the owner. Other spells get no node, and callers take the null
    // as nothing to show or put out.
    const bool buffs = SpellKinds::asShieldBash(spell) || SpellKinds::asCustom(spell, CustomSpellBehavior::Cure);
    return buffs ? owner.getFreeBuffParticleSystem() : nullptr;
}

// Takes back the self-cleaning that removeSpellFromGlobal() switches on, so a node that was put
// out can be lit again. If the effect can't be added, the scale is skipped.
void lightAura(ZVParticleNode& aura, const std::string& effectName, float scale = 1) {
    aura.setSelfCleaning(false);
    aura.setVisible(true);
    if (ZVParticleEffect* effect = aura.addEffect(effectName)) {
        effect->setEffectScale(scale);
    }
}

std::string frameEffectOf(const Spell& spell) {
    return Spell::resolveFrameParticleEffectName(
        spell.getSpellId(), ZVApp::playerData()->getZoneData()->getCurrentSkinName(), spell.getOwner());
}

// Has to handle each kind that auraOf() gives a node. The last branch has no test of its own: only
// Cure is left for it, and a new kind added there would be placed and scaled like a cure.
void showAura(ZVParticleNode& aura, const Spell& spell, const TrayUI& display) {
    if (SpellKinds::asShieldBash(&spell)) {
        aura.setPosition(SpellVisuals::pointOf(display.getShieldWindow()));
        lightAura(aura, "ZV_Spell_ShieldBash_Fireball");
    } else if (SpellKinds::asProtection(&spell)) {
        lightAura(aura, frameEffectOf(spell));
    } else {
        // Only a screen taller than the design has room for the cure at full size.
        const bool reduced = ZVApp::heightScalar() == 1 || ZVApp::designScalar() != 1;
        aura.setPosition(SpellVisuals::pointOf(display.getTriggerWindow()) +
                         (reduced ? REDUCED_CURE_OFFSET : CURE_OFFSET));
        lightAura(aura, frameEffectOf(spell), reduced ? REDUCED_CURE_SCALE : 1);
    }
}

} // namespace

// Keeps a clone under the given owner and not the spell passed in. Later searches compare that
// owner, and the clone lives until it is erased from the list.
void BattleManager::addSpellToGlobal(const Spell* spell, Source owner) {
    if (!spell) {
        return;
    }
    const Spell* copy = m_globalSpells.emplace_back(spell->cloneWithOwner(owner, true)).get();
    const BattlePlayer& side = *getPlayer(owner);
    if (ZVParticleNode* aura = auraOf(copy, side)) {
        showAura(*aura, *copy, *side.getTrayUI());
    }
    // A shield bash has an aura but no sound here. A spell without a sound name stays silent.
    const bool sounds = SpellKinds::asProtection(copy) || SpellKinds::asCustom(copy, CustomSpellBehavior::Cure);
    if (sounds && !copy->getSfxStatic().empty()) {
        RUReredManager::getInstance()->play(copy->getSfxStatic().c_str());
    }
    if (SpellKinds::asCustom(copy, CustomSpellBehavior::Quick)) {
        // The clock belongs at the tray of the side that has to wait, not at that of the caster.
        showQuickSpellClock(*otherThan(side));
    }
}

// Takes the end of the list as a valid argument and returns false, so the result of
// findCustomSpell() can be passed in unchecked.
bool BattleManager::removeSpellFromGlobal(SpellList::const_iterator position) {
    if (position == m_globalSpells.end()) {
        return false;
    }
    const Spell* spell = position->get();
    // The aura has to be put out before the erase below, which destroys the spell that leads to
    // it.
    if (ZVParticleNode* aura = auraOf(spell, *getPlayer(spell->getOwner()))) {
        aura->setSelfCleaning(true);
        aura->setEffectsActive(false);
    }
    m_globalSpells.erase(position);
    return true;
}

void BattleManager::removeSpellsFromGlobal(const std::function<bool(const Spell&)>& expires) {
    // Runs from the back, because an erase moves the later spells down by one. With three spells,
    // erasing index 1 moves the last to index 1, and that one has been tested already. The index
    // is signed, so an empty list starts at -1 and is skipped.
    for (auto index = std::ssize(m_globalSpells) - 1; index >= 0; --index) {
        if (expires(*m_globalSpells[index])) {
            removeSpellFromGlobal(m_globalSpells.begin() + index);
        }
    }
}

BattleManager::SpellList::const_iterator BattleManager::findCustomSpell(CustomSpellBehavior behavior,
                                                                        Source owner) const {
    // New spells are added at the back, so of two that match, the older one is found.
    return std::ranges::find_if(m_globalSpells, [&](const auto& spell) {
        return spell->getOwner() == owner && SpellKinds::asCustom(spell.get(), behavior);
    });
}

const CustomSpell* BattleManager::getCustomSpell(CustomSpellBehavior behavior, Source owner) const {
    const auto found = findCustomSpell(behavior, owner);
    // The cast holds because the search accepts only what asCustom() recognised. The pointer
    // belongs to the list and ends with the spell's removal.
    return found == m_globalSpells.end() ? nullptr : static_cast<const CustomSpell*>(found->get());
}

// Builds the clock on first use and keeps it for later ones. If the first frame is not found the
// member stays null, and the next call tries again.
void BattleManager::createQuickSpellEffect() {
    if (m_quickSpellClock) {
        return;
    }
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("textures/spell_quick_clock.plist");
    m_quickSpellClock = Sprite::createWithSpriteFrameName("clock1.png");
    if (!m_quickSpellClock) {
        return;
    }
    m_quickSpellClockBatch = SpriteBatchNode::createWithTexture(m_quickSpellClock->getTexture(), CLOCK_FRAMES + 1);
    // Lets the fades that run on the batch reach the clock sprite inside it.
    m_quickSpellClockBatch->setCascadeOpacityEnabled(true);
    m_quickSpellClockBatch->addChild(m_quickSpellClock);

    std::vector<SpriteFrame*> frames;
    for (int number = 1; number <= CLOCK_FRAMES; ++number) {
        frames.push_back(cache->getSpriteFrameByName("clock" + std::to_string(number) + ".png"));
    }
    m_quickSpellClockAnimation = Animation::createWithSpriteFrames(frames, CLOCK_CYCLE_SECONDS / CLOCK_FRAMES);
}

void BattleManager::showQuickSpellClock(const BattlePlayer& waitingSide) {
    createQuickSpellEffect();
    // One clock at a time: a further Quick spell leaves the one on show as it is.
    if (m_quickSpellParticles || !m_quickSpellClock) {
        return;
    }
    ZVParticleEffect* glow = nullptr;
    m_quickSpellParticles = ZVParticleNode::createWithEffect("ZV_Spell_Quick_ClockGlow", "quick_spell", glow);
    if (!m_quickSpellParticles) {
        return;
    }
    glow->setEffectSpeed(getScheduler()->getTimeScale());
    m_quickSpellParticles->restartEffects();
    m_quickSpellParticles->setPosition(SpellVisuals::pointOf(waitingSide.getTrayUI()->getTriggerWindow()));
    addChild(m_quickSpellParticles, SpellVisuals::Z_ORDER);

    // The batch is reused and may still hang on the previous node, which stays for a while after
    // hideQuickSpellClock(). A node can have only one parent, so it is detached first.
    m_quickSpellClockBatch->removeFromParent();
    m_quickSpellClockBatch->setOpacity(0);
    m_quickSpellClockBatch->runAction(FadeIn::create(CLOCK_FADE_SECONDS));
    m_quickSpellClock->runAction(RepeatForever::create(Animate::create(m_quickSpellClockAnimation)));
    m_quickSpellParticles->addChild(m_quickSpellClockBatch);
}

void BattleManager::hideQuickSpellClock() {
    if (!m_quickSpellParticles) {
        return;
    }
    m_quickSpellClockBatch->runAction(FadeOut::create(CLOCK_FADE_SECONDS));
    m_quickSpellParticles->setEffectsActive(false);
    m_quickSpellParticles->runAction(
        Sequence::create(DelayTime::create(CLOCK_AFTERGLOW_SECONDS), RemoveSelf::create()));
    // Cleared at once, though the node stays on screen until its delay has run out. A new clock
    // can therefore be shown while the old glow dies away.
    m_quickSpellParticles = nullptr;
}
