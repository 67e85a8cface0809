// The three magic slots of the pre-battle screen.

#include "battleui/loadout/LoadoutFade.h"
#include "battleui/loadout/PreBattleCenterContent.h"
#include "battleui/loadout/PreBattleNode.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVShaders.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/util/Utils.h"
#include "tutorial/TutorialText.h"

using namespace engine;

namespace {

// Runs the three magic slots: their icons, owned-spell badges, pulsing hints and brackets, and the
// picker that opens to fill them. A press on a slot goes to editSlot, which expands the centre
// content, or to a short notice if there is no spell for that slot. The transition methods then
// disable input while the picker moves, and afterwards settle the panel's length, the buttons,
// badges and hints. The profile holds the chosen spell ids, while m_slots holds what is drawn, and
// setSpriteForSpell updates both together.
constexpr float SLOT_FADE_SECONDS = 0.3f;
constexpr int BRACKETS_Z = 1;
constexpr float BUTTON_GROUP_FADE_SECONDS = 0.5f;
// Shared by the fade in and the fade out of the button group, so that whichever starts can stop
// the other.
constexpr int BUTTON_GROUP_FADE_TAG = 1;
/// How far the lengthened panel reaches below the picker.
constexpr float PICKER_MARGIN = 12;

// Negative, so the glow draws behind the slot container's other children.
constexpr int HINT_Z = -1;
constexpr int HINT_PULSE_TAG = 5;
constexpr float HINT_FADE_SECONDS = 0.2f;
constexpr float HINT_PULSE_SECONDS = 0.5f;
constexpr float HINT_PAUSE_SECONDS = 1;
constexpr float HINT_PEAK_SCALE = 1.1f;
constexpr float OUTER_GLOW_SCALE = 1.2f;
constexpr float INNER_GLOW_SCALE = 0.9f;
constexpr Vec3 OUTER_GLOW_COLOR{1, 1, 0};
constexpr Vec3 INNER_GLOW_COLOR{1, 1, 1};

constexpr Color4B NOTICE_SHADE{0, 0, 0, 127};
constexpr int NOTICE_Z = 3000;
constexpr float NOTICE_FADE_SECONDS = 0.2f;
constexpr float NOTICE_SECONDS = 3;

bool selects(SpellMode selection, SpellMode slot) {
    return selection == SpellMode::All || selection == slot;
}

// Gives null when the texture can't be loaded. Without the shader the sprite is still returned,
// only unblurred and untinted. The texel offsets are one pixel as a fraction of the sprite, so a
// width of 100 gives 0.01.
Sprite* createGlow(Vec3 color, float scale) {
    Sprite* glow = Sprite::create("textures/prebattle_magic_slot.png");
    if (!glow) {
        return nullptr;
    }
    if (auto* shader = GLProgramState::create(ZVShaders::getGLProgram(ZVShaders::BLURRED_COLORINTENSITY))) {
        shader->setUniformFloat("u_texelWidthOffset", 1 / glow->getContentSize().width);
        shader->setUniformFloat("u_texelHeightOffset", 1 / glow->getContentSize().height);
        shader->setUniformFloat("u_strength", 1);
        shader->setUniformVec3("u_color", color);
        glow->setGLProgramState(shader);
    }
    glow->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    glow->setScale(scale);
    return glow;
}

Node* createHint() {
    Sprite* outer = createGlow(OUTER_GLOW_COLOR, OUTER_GLOW_SCALE);
    if (!outer) {
        return nullptr;
    }
    Sprite* inner = createGlow(INNER_GLOW_COLOR, INNER_GLOW_SCALE);
    // The inner glow is a child of the outer one, so their scales multiply: at the pulse's peak it
    // stands at 1.1 * 0.9 = 0.99. Cascading opacity lets one fade on the outer sprite carry both.
    inner->setPosition(outer->getContentSize() / 2);
    outer->addChild(inner);
    outer->setCascadeOpacityEnabled(true);
    outer->setOpacity(0);
    outer->setVisible(false);
    return outer;
}

Action* hintPulse(float delay) {
    auto* dim = Spawn::create(FadeOut::create(HINT_PULSE_SECONDS), ScaleTo::create(HINT_PULSE_SECONDS, 1));
    auto* shine =
        Spawn::create(FadeIn::create(HINT_PULSE_SECONDS), ScaleTo::create(HINT_PULSE_SECONDS, HINT_PEAK_SCALE));
    // The delay is part of the repeated beat, not just a lead-in. With a delay of 0.2 a beat lasts
    // 0.2 + 0.5 + 1 + 0.5 = 2.2 seconds, and the glow rests at its brightest for 0.2 seconds
    // before it dims again.
    auto* beat = Sequence::create(DelayTime::create(delay), dim, DelayTime::create(HINT_PAUSE_SECONDS), shine);
    return tagged(RepeatForever::create(beat), HINT_PULSE_TAG);
}

} // namespace

PreBattleNode::SpellButtonData::SpellButtonData(GenericCCB* owner, SpellMode mode) {
    // The slot's number completes the names of its scene nodes, so number 1 binds
    // "m_spellSlotButton1", "m_spellSlotLabel1" and so on. The scene's names and slotOf have to
    // agree.
    const std::string number = std::to_string(slotOf(mode));
    button = {owner, "m_spellSlotButton" + number};
    label = {owner, "m_spellSlotLabel" + number};
    brackets = {owner, "m_spellSlotBrackets" + number};
    container = {owner, "m_spellContainer" + number};
    if (mode != SpellMode::Free) {
        badge = {owner, "m_spellBadge" + number};
    }
}

void PreBattleNode::prepareSlot(SpellButtonData& slot) {
    if (slot.badge) {
        styleAsSpellCounter(slot.badge);
    }
    slot.brackets->setLocalZOrder(BRACKETS_Z);
    Utils::attachChildToParent(slot.label, slot.button);

    const bool magicOpen = ZVApp::playerData()->hasMagicEnabled();
    if (!magicOpen) {
        // The caption has to be saved before the padlock replaces it. A saved caption is also the
        // mark by which openSlotsLockedAtLoading finds the slots to open.
        slot.openCaption = slot.label->getSpriteFrame();
        slot.label->setSpriteFrame("locked.png");
    }
    slot.button->setEnabled(magicOpen);
    slot.button->finalize();
}

/// The panel stays on the zone from battle to battle, so its slots, locked when it was loaded, must open when magic
/// does, once the magic lesson that shows them locked is over: a padlock on a slot that takes a spell says otherwise.
void PreBattleNode::openSlotsLockedAtLoading() {
    const PlayerData* player = ZVApp::playerData();
    if (!player->hasMagicEnabled() || player->inTutorialSequence(ZVTutorial::Sequence::ChooseMagic, m_targetData)) {
        return;
    }
    for (auto& [mode, slot] : m_slots) {
        // Resetting the caption clears the mark, so each slot is opened once and later calls pass
        // over it.
        if (slot.openCaption) {
            slot.label->setSpriteFrame(slot.openCaption);
            slot.openCaption.reset();
            slot.button->setEnabled(true);
        }
    }
}

void PreBattleNode::setSlotButtonsEnabled(bool enabled) {
    for (auto& [mode, slot] : m_slots) {
        slot.button->setEnabled(enabled);
    }
}

// The mode must be a key of m_slots, since at() throws for anything else. The profile is written
// first, and updateSpellHinting reads its answer from there, so hints should be refreshed after
// this call.
void PreBattleNode::setSpriteForSpell(const std::string& spellId, SpellMode mode) {
    MagicSpellCache::Data spell;
    if (spellId.empty()) {
        ZVApp::playerData()->unsetSelectedMagicId(mode);
    } else {
        ZVApp::playerData()->setSelectedMagicId(mode, spellId);
        spell = MagicSpellCache::getInstance()->getMagicSpell(spellId);
    }

    SpellButtonData& slot = m_slots.at(mode);
    slot.iconFrameName = spell.spriteFrameName;
    m_selectedSpellIds[slotOf(mode)] = spell.empty() ? std::string() : spell.id;
    // The old icon leaves the button before a new one is made, so icons never pile up in a slot.
    // updateSpellBadge also reads slot.icon, to tell whether the slot is filled.
    if (slot.icon) {
        slot.icon->removeFromParent();
    }
    slot.icon = spell.empty() ? nullptr : createSpellIcon(slot.iconFrameName, slot.container->getContentSize());
    slot.button->addChild(slot.icon);
    slot.button->needsLayout();
}

void PreBattleNode::updateSpriteForMode(const std::string& spellId, SpellMode mode, bool clear) {
    // Clearing takes the same route as choosing, with an empty id, so the profile and the picture
    // change together.
    setSpriteForSpell(clear ? std::string() : spellId, mode);
}

void PreBattleNode::updateSpellBadge(SpellMode mode, SpellMode focus) {
    const SpellButtonData& slot = m_slots.at(mode);
    if (!slot.badge) {
        return;
    }
    // The count comes from the picker's scroller, so without the centre content there is no number
    // to show.
    if (!ZVApp::playerData()->hasMagicEnabled() || !m_centerContent) {
        slot.badge->setVisible(false);
        return;
    }
    const int owned = m_centerContent->getSpellScroller()->getOwnedSpellsForMode(mode);
    slot.badge->setAmount(owned);
    // A badge invites the player to fill a slot, so it needs a spell to offer, an empty slot, and
    // a slot that isn't being edited. With 3 owned for an empty SoftCurrency slot, it shows while
    // HardCurrency is the focus and fades out once SoftCurrency is.
    const bool shown = focus != mode && owned > 0 && !slot.icon;
    // A focus of All sets the badge at once, without a fade. Opacity is restored too, because an
    // earlier fade may have left it transparent.
    if (focus == SpellMode::All) {
        slot.badge->setVisible(shown);
        slot.badge->setOpacity(OPAQUE);
    } else {
        LoadoutFade::run(slot.badge, shown, SLOT_FADE_SECONDS);
    }
}

void PreBattleNode::updateSpellBadgeCounts(SpellMode focus) {
    updateSpellBadge(SpellMode::SoftCurrency, focus);
    updateSpellBadge(SpellMode::HardCurrency, focus);
}

void PreBattleNode::generateSpellHints(SpellMode selection) {
    for (auto& [mode, slot] : m_slots) {
        // Slots that already have a hint are skipped, so repeated calls add nothing. If the glow
        // can't be created the hint stays null, which the start and stop methods pass over.
        if (slot.hint || !selects(selection, mode)) {
            continue;
        }
        slot.hint = createHint();
        if (slot.hint) {
            slot.hint->setPosition(slot.container->getContentSize() / 2);
            slot.container->addChild(slot.hint, HINT_Z);
        }
    }
}

void PreBattleNode::startSpellHinting(SpellMode selection) {
    for (auto& [mode, slot] : m_slots) {
        if (!slot.hint || !selects(selection, mode)) {
            continue;
        }
        FiniteTimeAction* fade = ZVActions::prepareProportionalFadeVisibilityAction(
            slot.hint, ZVActions::FadeActionType::FadeIn, HINT_FADE_SECONDS, 0, OPAQUE, LoadoutFade::FADE_IN_TAG,
            LoadoutFade::FADE_OUT_TAG);
        slot.hint->runAction(fade);
        // One pulse at a time: updateSpellHinting may call this for a slot that is already
        // pulsing, and a second looping action would fight the first over scale and opacity. The
        // fade's length becomes the pulse's delay, so dimming waits until the glow has appeared.
        if (!slot.hint->getActionByTag(HINT_PULSE_TAG)) {
            slot.hint->runAction(hintPulse(fade ? fade->getDuration() : 0));
        }
    }
}

void PreBattleNode::stopSpellHinting(SpellMode selection) {
    for (auto& [mode, slot] : m_slots) {
        if (slot.hint && selects(selection, mode)) {
            // The pulse has to stop before the fade out, as its own fades would keep changing the
            // opacity and bring the glow back.
            slot.hint->stopActionByTag(HINT_PULSE_TAG);
            LoadoutFade::run(slot.hint, false, HINT_FADE_SECONDS);
        }
    }
}

void PreBattleNode::updateSpellHinting() {
    // Empty slots pulse and filled ones don't, judged by the profile's selection rather than by
    // the icons.
    for (SpellMode mode : SPELL_MODES) {
        if (ZVApp::playerData()->getSelectedMagicId(mode).empty()) {
            startSpellHinting(mode);
        } else {
            stopSpellHinting(mode);
        }
    }
}

void PreBattleNode::addSpellButtonPressed(Ref* sender, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play("se_decide");
    const auto pressed =
        std::ranges::find_if(m_slots, [&](const auto& entry) { return sender == entry.second.button; });
    // The end check must come first, since the later conditions read the entry found. A slot
    // without spells, or a panel without centre content, falls through to the notice.
    if (pressed != m_slots.end() && m_centerContent &&
        m_centerContent->getSpellScroller()->hasNodesForMode(pressed->first)) {
        editSlot(pressed->first);
        return;
    }
    // A slot that is being edited stays so, with its brackets.
    m_buttonGroup->setVisible(!m_centerContent || !m_centerContent->isExpanded());
    setSlotButtonsEnabled(true);
    showNoSpellsNotice();
}

void PreBattleNode::editSlot(SpellMode edited) {
    updateSpellBadgeCounts(edited);
    stopSpellHinting(SpellMode::All);
    m_buttonGroup->setVisible(false);
    // The mode is set before expanding, and completedCenterContentTransition reads it back to know
    // which slot's button to keep off.
    m_centerContent->setCurrentMode(edited);
    const bool inTutorial = ZVApp::playerData()->inTutorial();
    m_centerContent->setExpanded(true, m_selectedSpellIds,
                                 inTutorial ? CallFunc::create(this, &PreBattleNode::contentExpanded) : nullptr);
    for (auto& [mode, slot] : m_slots) {
        LoadoutFade::run(slot.brackets, mode == edited, SLOT_FADE_SECONDS);
    }
    m_slots.at(edited).brackets->setLocalZOrder(BRACKETS_Z);
    // No slot can be pressed while the picker opens. completedCenterContentTransition turns them
    // on again, except the one being edited.
    setSlotButtonsEnabled(false);
}

void PreBattleNode::showNoSpellsNotice() {
    const Size screen = ZVApp::screenSize();
    auto* notice = LayerBlocker::create(NOTICE_SHADE, screen.width, screen.height);
    notice->setEnabled(true);
    if (auto* bubble =
            TutorialText::create(TutorialText::Variant::Character, ZVApp::stringForKey("no_unlocked_spells"))) {
        bubble->setPosition(screen / 2);
        notice->addChild(bubble);
    }
    // The notice fades as a whole only if its bubble follows its opacity, so cascading is set
    // after the bubble has been added.
    Utils::recursiveSetCascadeOpacity(notice, true);
    notice->setOpacity(0);
    // The notice hangs on the HUD's animation node, not on this panel, and removes itself after
    // 0.2 + 3 + 0.2 = 3.4 seconds.
    ZVApp::layerManager()->getHUD()->getAnimationNode()->addChild(notice, NOTICE_Z);
    notice->runAction(Sequence::create(FadeIn::create(NOTICE_FADE_SECONDS), DelayTime::create(NOTICE_SECONDS),
                                       FadeOut::create(NOTICE_FADE_SECONDS), RemoveSelf::create()));
}

void PreBattleNode::contentTransitioning() {
    setEnabled(false);
    m_centerContent->setSpellScrollerEnabled(false);
    // This runs as the picker starts to move either way. On opening, the panel is lengthened now;
    // on closing, it is left long until contentTransitionedOut, so it still backs the picker while
    // that folds away.
    if (m_centerContent->isExpanded()) {
        m_centerContentCutout->setVisible(true);
        fitPanel(true);
    }
}

void PreBattleNode::contentTransitionedIn() {
    completedCenterContentTransition(true);
    setEnabled(true);
    m_centerContent->setSpellScrollerEnabled(true);
}

void PreBattleNode::contentTransitionedOut() {
    fitPanel(false);
    endLessonClearing();
    openSlotsLockedAtLoading();
    for (auto& [mode, slot] : m_slots) {
        LoadoutFade::run(slot.brackets, false, SLOT_FADE_SECONDS);
    }
    // The free slot has no badge, so naming it as the focus leaves both counters free to show, and
    // fades them where All would switch them at once.
    updateSpellBadgeCounts(SpellMode::Free);
    updateSpellHinting();
    completedCenterContentTransition(false);
    setEnabled(true);
    // The scroller takes input only while the picker is open, so this stays off although the rest
    // of the panel is enabled again.
    m_centerContent->setSpellScrollerEnabled(false);
    if (ZVApp::playerData()->inTutorial()) {
        showArrowOnBattle();
    }
}

/// The panel's own length keeps it clear of the zone's HUD, which the picker sends away: while the picker shows, the
/// panel, hung from its top, reaches down past the picker's foot.
void PreBattleNode::fitPanel(bool picking) {
    Size size = m_panel->getContentSize();
    // Starting from the stored short length rather than the current one keeps repeated calls from
    // adding up, and makes fitPanel(false) a full undo.
    size.height = m_shortPanelHeight;
    if (picking && m_centerContentCutout) {
        const float pickerFoot = m_centerContentCutout->getBoundingBox().getMinY();
        // With the panel's top at 600 and the picker's foot at 100, the length needed is 600 - 100
        // + 12 = 512. A short length of 450 grows to 512, while one of 520 stays. Both positions
        // must be in the same parent's space for this to hold.
        size.height = std::max(size.height, m_panel->getPositionY() - pickerFoot + PICKER_MARGIN);
    }
    m_panel->setContentSize(size);
}

void PreBattleNode::completedCenterContentTransition(bool expanded) {
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    setSlotButtonsEnabled(true);
    m_buttonGroup->stopActionByTag(BUTTON_GROUP_FADE_TAG);
    if (expanded) {
        // The slot being edited can't be pressed again, while the other two stay live so the
        // player can switch between slots with the picker open.
        m_slots.at(m_centerContent->getCurrentMode()).button->setEnabled(false);
        m_buttonGroup->runAction(tagged(Sequence::create(FadeOut::create(BUTTON_GROUP_FADE_SECONDS), Hide::create()),
                                        BUTTON_GROUP_FADE_TAG));
        hud->hideLaunchButton();
        return;
    }
    // Show comes first because the earlier fade out ended in Hide, and a hidden group would fade
    // in unseen.
    m_buttonGroup->runAction(
        tagged(Sequence::create(Show::create(), FadeIn::create(BUTTON_GROUP_FADE_SECONDS)), BUTTON_GROUP_FADE_TAG));
    hud->showLaunchButton();
    // True only after prepareForBattle has set the result, so folding the picker after merely
    // choosing a spell leaves the status book alone.
    if (m_result == LAUNCH) {
        hud->getStatusBook()->setEnabledContent(true, true, true);
        hud->getStatusBook()->setContentDirtyForMode(StatusBook::ContentMode::Player);
        turnBookToOpponent();
    }
}
