/*
 * Runs a lesson in two bubbles on top of the ordinary health gauge. When the gauge has finished
 * opening, the first bubble pauses the layers and spotlights the health figures; its button leads
 * to the second, which spotlights the refill chip. Pressing the chip clears the lesson away and
 * then goes on to the base class. m_step records how far the lesson has come, and m_bubble holds
 * the bubble on show.
 */
#include "tutorial/TutorialZoneHealth.h"

#include "data/PlayerData.h"
#include "map/session/ZoneSessionData.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"
#include "tutorial/TutorialTracking.h"

using namespace engine;

namespace {

constexpr auto LESSON = ZVTutorial::Sequence::WalkToThirdBattle;
/// In widths of the health figures.
constexpr float WARNING_SHIFT = -0.75f;

} // namespace

TutorialZoneHealth* TutorialZoneHealth::createCCB(Node* /*unused*/) {
    using Loader = GenericCCBLoader<TutorialZoneHealth>;
    TutorialZoneHealth* gauge =
        Loader::loadWithOptions(false, "ZoneHealth.ccbi", nullptr, {{"ZoneHealth", Loader::loader()}});
    if (gauge)
        gauge->retractPanels();
    return gauge;
}

bool TutorialZoneHealth::isLessonOver() {
    return ZVApp::playerData()->getZoneSessionData()->refillCoinSpent > 0;
}

// Relies on the order of the sequences: the button is disabled in each one before the lesson. This
// never enables it, so from the lesson on its state is the base class's affair.
void TutorialZoneHealth::lockChipBeforeLesson() {
    if (ZVApp::playerData()->getCurrentTutorialSequence() < LESSON)
        setBtnEnabled(false);
}

void TutorialZoneHealth::setBlocked(bool blocked, bool movePanels) {
    ZoneHealth::setBlocked(blocked, movePanels);
    // The lock comes after the base call, so that it has the last word on the button.
    lockChipBeforeLesson();
}

void TutorialZoneHealth::doOpen() {
    ZoneHealth::doOpen();
    lockChipBeforeLesson();
}

void TutorialZoneHealth::doOpenCompleted() {
    ZoneHealth::doOpenCompleted();
    lockChipBeforeLesson();
    // Where the refill is already spent, Done skips the bubbles and also keeps buttonPressed from
    // touching the overlay and the layers' pause.
    if (m_step == Step::NotStarted && isLessonOver())
        m_step = Step::Done;
    if (ZVApp::playerData()->inTutorialSequence(LESSON) && m_step == Step::NotStarted)
        warnOfHealth();
}

void TutorialZoneHealth::warnOfHealth() {
    // The pause lasts through both bubbles; buttonPressed lifts it when the chip is tapped.
    ZVApp::layerManager()->pauseAllLayers();
    m_step = Step::HealthWarning;
    LessonOverlay::block(TutorialLayerBlocker::VALIDATE_BOTH, LessonOverlay::Shade::Spotlight);
    LessonOverlay::layer()->getBlocker()->setAlwaysCheckTexture(true);
    LessonOverlay::spotlight()->setHole(LessonOverlay::grownRectOf(m_healthLabelNode));

    m_bubble = TutorialText::create(TutorialText::Variant::WideDownRight,
                                    "Careful! If you run out of health you'll have to start the zone all over again!",
                                    ZVApp::stringForKey("btn_next"),
                                    guarded(this, &TutorialZoneHealth::tutorialButtonPressed));
    m_bubble->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    // For figures 100 wide and 40 high the shift is (-75, 20): the middle of the bubble's bottom
    // edge lands 75 left of their world position and 20 above it.
    const Size size = m_healthLabelNode->getBoundingBox().size;
    LessonOverlay::showBubble(m_bubble, LessonOverlay::worldPositionOf(m_healthLabelNode) +
                                            Vec2(WARNING_SHIFT * size.width, size.height / 2));
    trackTutorialStep("15");
    m_tutStep16TrackingEnabled = true;
}

void TutorialZoneHealth::tutorialButtonPressed(TutorialText* bubble) {
    if (bubble == m_bubble)
        LessonOverlay::dismiss(m_bubble);
    // pointAtChip moves m_step on, so a repeated press does not open the second bubble again.
    if (m_step == Step::HealthWarning)
        pointAtChip();
}

void TutorialZoneHealth::pointAtChip() {
    m_step = Step::RefillHint;
    LessonOverlay::blockAllButSpotlight(LessonOverlay::grownRectOf(m_refillChipButton));
    // Without a button text the bubble has no button, so the chip itself is what takes the player
    // on.
    m_bubble = TutorialText::create(TutorialText::Variant::WideDownRight,
                                    "Tap the \"Refill Chip\" to completely refill your health! "
                                    "Your first refill in every zone is always free.");
    m_bubble->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
    // Half the height is added to the chip's world position: y 300 and height 80 give 340. The
    // bubble's bottom right corner goes there, at the screen's right edge.
    const float chipTop =
        LessonOverlay::worldPositionOf(m_refillChipButton).y + m_refillChipButton->getBoundingBox().size.height / 2;
    LessonOverlay::showBubble(m_bubble, {ZVApp::screenSize().width, chipTop});
    m_tutStep17TrackingEnabled = true;
}

void TutorialZoneHealth::buttonPressed(Ref* sender, ControlEvent event) {
    // The lesson is taken down before the base class handles the press, so that the refill runs
    // with the layers unpaused and the blocker released. Done is set first, so later presses go
    // straight to the base class.
    if (ZVApp::playerData()->inTutorialSequence(LESSON) && m_step != Step::Done && sender == m_refillChipButton) {
        m_step = Step::Done;
        LessonOverlay::dismiss(m_bubble);
        LessonOverlay::releaseBlocker();
        LessonOverlay::layer()->reset();
        ZVApp::layerManager()->unpauseAllLayers();
    }
    ZoneHealth::buttonPressed(sender, event);
}
