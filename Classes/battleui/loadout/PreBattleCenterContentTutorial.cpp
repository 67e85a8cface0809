// The tutorial's purchase of the first gem spell, with gems that are only for show.

#include "battleui/loadout/PreBattleCenterContent.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "menus/StatusBook.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "shell/widgets/ZVSpriteHoleResizeTo.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialLayerBlocker.h"
#include "tutorial/TutorialText.h"
#include "tutorial/TutorialTracking.h"

using namespace engine;
using namespace LessonOverlay;

namespace {

// The first bubble of the purchase step spells out the same 20 in its text, so change both
// together.
constexpr int LESSON_GEMS = 20;
constexpr float SPOTLIGHT_MARGIN = 10;

// Bubbles stand this far above the middle of the screen, and spotlights above the action button.
constexpr float DESCRIPTION_BUBBLE_RISE = 250;
constexpr float DESCRIPTION_SPOTLIGHT_RISE = 152;
constexpr float PURCHASE_BUBBLE_RISE = 200;
constexpr float PURCHASE_SPOTLIGHT_RISE = 12;

constexpr float PURCHASE_SPOTLIGHT_GAPS = 25;
constexpr float SPOTLIGHT_MOVE_SECONDS = 0.5f;
constexpr float ARROW_OVERLAP = 10;
constexpr float ARROW_DELAY = 1;

float heightOf(const Node* node) {
    return node->getContentSize().height;
}

/// As wide as the strip, in the middle of the screen, and `rise` above the button.
Rect spotlightOver(const Node* strip, const Node* button, float rise, float height) {
    // Only the height follows the button; sideways the hole is centred on the screen. With the
    // button's middle at 200 and a rise of 152, the hole's centre is at 352.
    const Vec2 center(ZVApp::screenCenter().x, worldRectOf(button).getMidY() + rise);
    return rectAround(center, {strip->getContentSize().width + SPOTLIGHT_MARGIN, height});
}

} // namespace

// Depends on the opponent held by the status book, so PreBattleNode::setData has to have put it
// there first.
bool PreBattleCenterContent::inMagicTutorial() {
    return ZVApp::playerData()->inTutorialSequence(ZVTutorial::Sequence::ChooseMagic,
                                                   ZVApp::layerManager()->getStatusBook()->getOpponentData());
}

void PreBattleCenterContent::clearTutorialHints() {
    dismiss(m_tutorialText);
    dismiss(m_tutorialArrow);
}

// Each call moves the lesson on by one step: description, purchase, done. The bubble's next button
// and the end of a lesson purchase both come through here. Old hints are dismissed even when
// another tutorial is running, but the step only advances in the magic lesson.
void PreBattleCenterContent::processTutorial() {
    if (!ZVApp::playerData()->inTutorial()) {
        return;
    }
    clearTutorialHints();
    if (!inMagicTutorial()) {
        return;
    }
    blockAllButRegions(false);
    // Drops the regions of the step before, so that only what the next step adds can be touched.
    layer()->getBlocker()->removeAllSelectableRegions();
    switch (m_tutorialStep) {
    case LessonStep::Description:
        // The member names the step to show on the next call, so it is moved on before this one is
        // shown.
        m_tutorialStep = LessonStep::Purchase;
        showDescriptionStep();
        break;
    case LessonStep::Purchase:
        m_tutorialStep = LessonStep::Done;
        showPurchaseStep();
        break;
    case LessonStep::Done:
        break;
    }
}

// The bubble is kept in m_tutorialText so that clearTutorialHints can dismiss it on the next step.
// The height is measured from the middle of the screen.
void PreBattleCenterContent::addBubble(TutorialText* bubble, float height, const char* analyticsStep) {
    m_tutorialText = bubble;
    showBubble(bubble, ZVApp::screenCenter() + Vec2(0, height));
    trackTutorialStep(analyticsStep);
}

void PreBattleCenterContent::showDescriptionStep() {
    addBubble(TutorialText::create(
                  TutorialText::Variant::Character, "This magic is called Miracle. Its description is displayed below.",
                  ZVApp::stringForKey("btn_next"), guarded(this, &PreBattleCenterContent::tutorialButtonPressed)),
              DESCRIPTION_BUBBLE_RISE, "53");
    const float height = heightOf(m_spellHorizontalScroller) + heightOf(m_spellNameLabel) +
                         heightOf(m_spellDescriptionLabel) - SPOTLIGHT_MARGIN;
    spotlight()->setVisible(true);
    spotlight()->setHole(spotlightOver(m_spellHorizontalScroller, m_actionButton, DESCRIPTION_SPOTLIGHT_RISE, height));
}

void PreBattleCenterContent::showPurchaseStep() {
    addBubble(
        TutorialText::create(TutorialText::Variant::Character, "I'll show you how it works. Here's 20 GEMS to buy it!"),
        PURCHASE_BUBBLE_RISE, "54");
    const Rect button = worldRectOf(m_actionButton);
    // The purchase step leaves the action button as the one region that can be touched.
    layer()->getBlocker()->addSelectableRegion(button);

    Sprite* arrow = layer()->getRightArrow(true);
    // Anchored at its right edge, the arrow's tip reaches 10 past the button's left edge: with the
    // button starting at 300, it ends at 310.
    arrow->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
    arrow->setPosition(button.getMinX() + ARROW_OVERLAP, button.getMidY());
    arrow->setVisible(true);
    // Visible but fully transparent, the arrow already bounces during the one-second delay and
    // then fades in.
    arrow->setOpacity(0);
    arrow->runAction(layer()->getHorizBounce());
    arrow->runAction(Sequence::create(DelayTime::create(ARROW_DELAY),
                                      CallFunc::create([arrow] { layer()->fadeInArrow(arrow, true); })));
    m_tutorialArrow = arrow;

    const float height = heightOf(m_spellNameLabel) + heightOf(m_spellDescriptionLabel) + heightOf(m_actionButton) +
                         heightOf(m_addHardCurrencyButton) + PURCHASE_SPOTLIGHT_GAPS;
    spotlight()->setVisible(true);
    // Moves the hole on from where the description step set it, instead of jumping there.
    spotlight()->runAction(
        ZVSpriteHoleResizeTo::create(SPOTLIGHT_MOVE_SECONDS, spotlightOver(m_spellHorizontalScroller, m_actionButton,
                                                                           PURCHASE_SPOTLIGHT_RISE, height)));

    runFakedHardCurrencyModifier(LESSON_GEMS);
    // Only the label gains the gems: a player with 5 sees 25, while the player data keeps 5.
    // fakeLessonPayment floats the same amount away again.
    m_hardCurrencyLabel->setString(Utils::formatNumber(ZVApp::playerData()->getDisplayedHardCurrency() + LESSON_GEMS));
    m_actionButton->setEnabled(true);
    // Closing the panel here would leave the lesson without its purchase.
    m_cancelButton->setIgnoringTouches(true);
}

// Called before the button's action is carried out, so the sequence is complete and saved, and the
// overlay reset, by the time the spell is equipped.
void PreBattleCenterContent::finishLesson() {
    ZVApp::playerData()->completeCurrentTutorialSequence();
    ZVApp::playerData()->saveDataLocal();
    clearTutorialHints();
    layer()->reset();
}

void PreBattleCenterContent::fakeLessonPayment() {
    runFakedHardCurrencyModifier(-LESSON_GEMS);
    trackTutorialStep("55");
}

Rect PreBattleCenterContent::tipArea() const {
    Rect area = worldRectOf(m_notificationLabel);
    // A hidden icon still has a rectangle, which would stretch the area over empty space.
    if (m_attributeIcon->isVisible()) {
        area = area.unionWithRect(worldRectOf(m_attributeIcon));
    }
    return area;
}
