// The tutorial's steps on the pre-battle screen: the status book, the magic slots and the arrow on the start button.

#include "battleui/loadout/PreBattleNode.h"

#include "battleui/loadout/PreBattleCenterContent.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialLayerBlocker.h"
#include "tutorial/TutorialTracking.h"

#include <algorithm>
#include <vector>

using namespace engine;
using namespace LessonOverlay;

namespace {

using Lesson = ZVTutorial::Sequence;
using Variant = TutorialText::Variant;

constexpr Vec2 BOOK_BUBBLE_OFFSET{0, 100};
constexpr Vec2 SLOTS_BUBBLE_OFFSET{0, 250};
constexpr Vec2 UNLOCKING_BUBBLE_OFFSET{0, -200};
constexpr float TAB_SPOTLIGHT_SCALE = 1.2f;
constexpr float ICON_INDENT_SHARE = 0.25f;
/// Small enough that the part of it that the lesson sets left of the text and above it stays inside the bubble.
constexpr float ICON_HEIGHT = 32;
/// The bubble's brown, which its text is written in.
constexpr Color3B BUBBLE_INK{0x3a, 0x24, 0x16};

void pinToTextCorner(TutorialText* bubble, Node* ornament, Vec2 anchor) {
    ornament->setAnchorPoint(anchor);
    ornament->setPosition(0, bubble->getTextContainer()->getContentSize().height);
    bubble->getTextContainer()->addChild(ornament);
}

void addCurrencyIcon(TutorialText* bubble, const char* frame) {
    Sprite* icon = Sprite::createWithSpriteFrameName(frame);
    // Pinned on the text's top corner, a large coin would stand half out of the bubble.
    icon->setScale(std::min(1.0f, ICON_HEIGHT / icon->getContentSize().height));
    pinToTextCorner(bubble, icon, Vec2::ANCHOR_MIDDLE_RIGHT);
    Node* text = bubble->getTextContainer();
    const float indent = icon->getBoundingBox().size.width * ICON_INDENT_SHARE;
    text->setPositionX(text->getPositionX() + indent);
    text->setContentSize(text->getContentSize() - Size(indent, 0));
}

} // namespace

void PreBattleNode::beginTutorial() {
    PlayerData* player = ZVApp::playerData();
    if (player->inTutorialSequence(Lesson::MagicPreBattle, m_targetData)) {
        player->completeCurrentTutorialSequence();
    }
    const bool magicLesson = player->inTutorialSequence(Lesson::ChooseMagic, m_targetData);
    if (magicLesson || player->inTutorialSequence(Lesson::StatusBook, m_targetData)) {
        layer()->reset();
        if (magicLesson) {
            m_tutorialStep = MagicStep::Slots;
        }
        processTutorial();
    }
}

void PreBattleNode::completeWalkToBattle() {
    PlayerData* player = ZVApp::playerData();
    const auto walks = {Lesson::WalkToSecondBattle, Lesson::WalkToThirdBattle, Lesson::FirstFreeBattle,
                        Lesson::LaunchMagicBattle};
    if (std::ranges::none_of(walks, [&](Lesson lesson) { return player->inTutorialSequence(lesson, m_targetData); })) {
        return;
    }
    player->completeCurrentTutorialSequence();
    player->saveDataLocal();
    if (TutorialLayer* overlay = ZVApp::layerManager()->getTutorialLayer()) {
        overlay->getBlocker()->setEnabled(false);
        overlay->getBlocker()->getBlockingTexture()->setVisible(false);
        overlay->reset();
    }
}

void PreBattleNode::clearTutorialTexts() {
    for (Handle<TutorialText>& bubble : m_tutorialTexts) {
        dismiss(bubble);
    }
    m_tutorialTexts.clear();
}

void PreBattleNode::contentExpanded() {
    if (ZVApp::playerData()->inTutorial()) {
        clearTutorialTexts();
        dismiss(m_tutorialArrow);
    }
}

void PreBattleNode::processTutorial() {
    const PlayerData* player = ZVApp::playerData();
    if (!player->inTutorial()) {
        return;
    }
    clearTutorialTexts();
    dismiss(m_tutorialArrow);
    if (!player->hasCompletedTutorialVillage1()) {
        m_closeButton->setIgnoringTouches(true);
    }

    if (player->inTutorialSequence(Lesson::ChooseMagic, m_targetData)) {
        showMagicStep();
    } else if (!player->inTutorialSequence(Lesson::StatusBook, m_targetData)) {
        showArrowOnBattle();
    } else if (!m_statusBookListening) {
        showStatusBookStep();
    }
}

TutorialText* PreBattleNode::bubbleWithNext(Variant variant, const std::string& text) {
    return TutorialText::create(variant, text, ZVApp::stringForKey("btn_next"),
                                guarded(this, &PreBattleNode::tutorialButtonPressed));
}

TutorialText* PreBattleNode::addBubble(TutorialText* bubble, Vec2 position, const char* analyticsStep) {
    showBubble(bubble, position);
    m_tutorialTexts.emplace_back(bubble);
    trackTutorialStep(analyticsStep);
    return bubble;
}

void PreBattleNode::showStatusBookStep() {
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    hud->setLaunchButtonDisabledUntilTransition(false);
    hud->setLaunchButtonEnabled(true);
    m_statusBookListening = true;
    hud->registerDelegate(this);

    // The bubble lies over the magic row, or the banner in its place, whole; the name stands clear above it. Both stay,
    // dimmed under the lesson's shade.
    addBubble(TutorialText::create(Variant::Character,
                                   "Next you'll learn how to size up your opponent. Tap to open your status book."),
              ZVApp::screenCenter() + BOOK_BUBBLE_OFFSET, "26");
    m_tutStep27TrackingEnabled = true;

    // The tab may still be sliding in from the left.
    const Size size = hud->getLaunchButton()->getContentSize() * TAB_SPOTLIGHT_SCALE;
    Vec2 corner = hud->getLaunchButton()->convertToWorldSpaceAR(Vec2::ZERO);
    corner.x = std::max(corner.x, 0.0f);
    const Rect spot(corner, size);
    blockAllButSpotlight(spot);
    // The tip touches the spotlight's right edge, clear of the start button.
    m_tutorialArrow = showArrow(layer()->getLeftArrow(true), Vec2::ANCHOR_MIDDLE_LEFT, {spot.getMaxX(), spot.getMidY()},
                                layer()->getHorizBounce());
}

void PreBattleNode::statusBookEnabled() {
    // The panel runs wider than the book, and its frame, magic row, tip and close mark would show beside it, between
    // its tabs: the panel stays away until the book closes. Its close mark goes with it, for the zone shows the mark
    // itself whenever no popup stands over the panel.
    m_content->setVisible(false);
    clearTutorialTexts();
    layer()->fadeOutArrow(layer()->getLeftArrow(false), false);
    spotlight()->setVisible(false);
    layer()->getBlocker()->setEnabled(false);
}

void PreBattleNode::statusBookDisabled() {
    m_content->setVisible(true);
    ZVApp::layerManager()->getHUD()->unregisterDelegate(this);
}

void PreBattleNode::showMagicStep() {
    const SpellButtonData& gemSlot = m_slots.at(SpellMode::HardCurrency);
    gemSlot.label->setSpriteFrame("prebattle_magic_plus.png");
    gemSlot.button->setEnabled(true);
    if (m_tutorialStep == MagicStep::Done) {
        return;
    }

    blockAllButRegions(true);
    switch (std::exchange(m_tutorialStep, MagicStep{static_cast<int>(m_tutorialStep) + 1})) {
    case MagicStep::Slots:
        addBubble(bubbleWithNext(Variant::Character, "Players can equip powerful magic spells to use during combat."),
                  ZVApp::screenCenter() + SLOTS_BUBBLE_OFFSET, "48");
        spotlight()->setHole(worldRectOf(m_spellSelectorArea));
        break;
    case MagicStep::Unlocking:
        addBubble(bubbleWithNext(Variant::Medium, "Magic abilities must be unlocked before they can be used."),
                  ZVApp::screenCenter() + UNLOCKING_BUBBLE_OFFSET, "49")
            ->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
        break;
    case MagicStep::FreeSlot:
        showFreeSlotStep();
        break;
    case MagicStep::CoinSlot:
        showCoinSlotStep();
        break;
    case MagicStep::GemSlot:
        showGemSlotStep();
        break;
    case MagicStep::Done:
        return;
    }
}

/// Every part of the panel shows again, whatever a lesson sent away; the start and close buttons with their group's
/// fade-in when the picker closes.
void PreBattleNode::endLessonClearing() {
    for (Node* part : std::initializer_list<Node*>{m_portrait, m_nameRibbon, m_closeMark, m_startButton}) {
        part->setVisible(true);
    }
    if (m_centerContentCutout) {
        m_centerContentCutout->setVisible(true);
    }
}

void PreBattleNode::showFreeSlotStep() {
    const Rect slot = worldRectOf(m_slots.at(SpellMode::Free).container);
    TutorialText* bubble =
        addBubble(bubbleWithNext(Variant::NarrowDownLeft, "You can equip one FREE magic each round!"),
                  {slot.getMaxX(), slot.getMaxY()}, "50");
    bubble->setAnchorStyle(TutorialText::AnchorStyle::Center);
    bubble->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    Label* exclamation = Label::createWithBMFont("textures/font_zerudar_30_stroke.fnt",
                                                 ZVApp::stringForKey("tutorial_free_exclamation"));
    // Tinted as the bubble's own text, so that it reads as a heading on the parchment and not as a sticker on it.
    exclamation->setColor(BUBBLE_INK);
    pinToTextCorner(bubble, exclamation, Vec2::ANCHOR_BOTTOM_LEFT);
    spotlight()->setHole(slot);
}

void PreBattleNode::showCoinSlotStep() {
    const Rect slot = worldRectOf(m_slots.at(SpellMode::SoftCurrency).container);
    TutorialText* bubble = addBubble(bubbleWithNext(Variant::NarrowUpLeft, "Buy an extra magic with COINS."),
                                     {slot.getMaxX(), slot.getMinY()}, "51");
    bubble->setAnchorStyle(TutorialText::AnchorStyle::Right);
    bubble->setAnchorPoint(Vec2::ANCHOR_TOP_RIGHT);
    addCurrencyIcon(bubble, "currency_sc_lg.png");
    spotlight()->setHole(slot);
}

void PreBattleNode::showGemSlotStep() {
    const Rect slot = worldRectOf(m_slots.at(SpellMode::HardCurrency).container);
    TutorialText* bubble =
        addBubble(TutorialText::create(Variant::NarrowDownLeft, "Extra powerful magic can be purchased with GEMS."),
                  {slot.getMidX(), slot.getMaxY()}, "52");
    bubble->setAnchorStyle(TutorialText::AnchorStyle::Center);
    bubble->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    addCurrencyIcon(bubble, "currency_hc_m.png");
    m_tutorialArrow = showArrow(layer()->getUpArrow(true), Vec2::ANCHOR_MIDDLE_TOP, {slot.getMidX(), slot.getMinY()},
                                layer()->getVertBounce());
    layer()->getBlocker()->addSelectableRegion(slot);
    spotlight()->setHole(slot);
}

void PreBattleNode::showArrowOnBattle() {
    dismiss(m_tutorialArrow);
    const PlayerData* player = ZVApp::playerData();
    const bool launchLesson = player->inTutorialSequence(Lesson::LaunchMagicBattle, m_targetData);
    if (!launchLesson && player->hasCompletedTutorialVillage1()) {
        return;
    }
    const Rect button = worldRectOf(m_startButton);
    // The tip touches the button's right edge: further out it would lie on the refill chip.
    Sprite* arrow = layer()->getLeftArrow(true);
    m_tutorialArrow =
        showArrow(arrow, Vec2::ANCHOR_MIDDLE_RIGHT,
                  {button.getMaxX() + arrow->getContentSize().width, button.getMidY()}, layer()->getHorizBounce());
    TutorialLayerBlocker* blocker = layer()->getBlocker();
    blocker->setValidationFlags(TutorialLayerBlocker::VALIDATE_TEXTURE);
    blocker->addSelectableRegion(button);
    if (launchLesson) {
        blocker->setAlwaysCheckTexture(true);
    }
}
