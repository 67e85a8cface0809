// The script of the first battle: the shared centre, forming a hand, damage and passing.

#include "battle/table/Card.h"
#include "battleui/SidebarUI.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVControlButton.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/LessonPanels.h"
#include "tutorial/TutorialBattleManager.h"
#include "tutorial/TutorialCardManager.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialTracking.h"

using namespace engine;
using enum ZVTutorial::TutorialVillage1Battle1Step;
using LessonOverlay::Shade;
using Variant = TutorialText::Variant;

namespace {

constexpr auto FIRST_BATTLE = ZVTutorial::Sequence::FirstBattle;
constexpr const char* DAMAGE_TEXT = "Damage is dealt to the opponent based on the poker hand played.";

// Corners of the centre block.
constexpr int LOWER_LEFT_CELL = 16;
// Cells count along rows of five: two rows up from cell 16 is 16 - 2 * 5 = 6, and 8 lies two
// columns to its right.
constexpr int UPPER_LEFT_CELL = 6;
constexpr int UPPER_RIGHT_CELL = 8;
// Shares of a card's size, added on both sides of its position. The column's 1.75 reaches one card
// height further up and down than the block's 0.75.
constexpr Vec2 BLOCK_REACH{0.75f, 0.75f};
constexpr Vec2 COLUMN_REACH{0.75f, 1.75f};
constexpr Size USUAL_BLOCK{295, 339};
constexpr Size USUAL_COLUMN{120, 339};

constexpr Vec2 REMINDER_OFFSET{0, 340};
/// The strip at the top left that holds the opponent's health.
constexpr Size HEALTH_STRIP{280, 62};
constexpr Size HEALTH_STRIP_SEED{10, 10};
constexpr float DAMAGE_ARROW_X = 214;
constexpr float DAMAGE_ARROW_Z = 3;
constexpr float DAMAGE_BUBBLE_GAP = 10;
constexpr float CARD_SHARE_UNDER_BUBBLE = 1.0f / 3;
constexpr float PASS_BUBBLE_MARGIN = 30;

} // namespace

// Reached from processTutorialStep after a bubble's button was pressed. The step names the lesson
// just read, and its case opens the next one or lets the halted battle go on. A step without a
// case, such as PlaceFirstCard, is left to other code, for example the card manager's placements.
void TutorialBattleManager::advanceFirstBattle() {
    switch (m_z0B1Step) {
    case SharedCenter:
        m_z0B1Step = DragAndDrop;
        showBubble(stepBubble(Variant::Wide, TutorialCardManager::DRAG_TEXT, "btn_okay"),
                   TutorialCardManager::aboveBoard());
        return trackTutorialStep("2");
    case DragAndDrop:
        m_z0B1Step = HandForms;
        showPage(LessonPanels::handForms(), guarded(this, &TutorialBattleManager::tutorialButtonPressed));
        return trackTutorialStep("2a");
    case HandForms:
        return guideFirstCard();
    case HandPlayed:
        // Set before the call, because doCustomDamageSequence halts as long as the step is
        // HandPlayed. Started again at that step, the damage would only bring the same explanation
        // back.
        m_z0B1Step = DamageExplained;
        LessonOverlay::releaseBlocker();
        return damageSequence(m_savedDamageBonus);
    case FreePlay:
        // At FreePlay doCustomPreAISequence would explain passing again instead of letting the
        // opponent move, so the step changes before aiSequence runs.
        m_z0B1Step = Done;
        shutPassButton();
        LessonOverlay::releaseBlocker();
        aiSequence(m_savedAIFlag);
        return trackTutorialStep("7");
    case Done:
        // The reminder at the start of a round has been read.
        return LessonOverlay::layer()->getBlocker()->getBlockingTexture()->setVisible(false);
    default:
        return;
    }
}

// The low cell must be the lower left one, or width and height turn negative. With cards of 100 by
// 140 at (200, 300) and (400, 600) and a reach of 0.75, the margin is (75, 105), and the result
// starts at (125, 195) and measures 350 by 510.
std::optional<Rect> TutorialBattleManager::rectOfCells(int lowCell, int highCell, Vec2 reach) const {
    const Card* low = m_cardManager->getCardAt(Source::Board, lowCell);
    const Card* high = m_cardManager->getCardAt(Source::Board, highCell);
    if (!low || !high)
        return std::nullopt;
    const auto margin = [reach](const Card* card) {
        const Size size = card->getBoundingBox().size;
        return Vec2(size.width * reach.x, size.height * reach.y);
    };
    const Vec2 from = LessonOverlay::worldPositionOf(low) - margin(low);
    const Vec2 to = LessonOverlay::worldPositionOf(high) + margin(high);
    return Rect(from.x, from.y, to.x - from.x, to.y - from.y);
}

void TutorialBattleManager::explainSharedCenter() {
    m_z0B1Step = SharedCenter;
    LessonOverlay::block(TutorialLayerBlocker::VALIDATE_HOLE, Shade::Spotlight);
    showBubble(stepBubble(Variant::Character, "The center 9 cards are shared by both players.", "btn_next"),
               TutorialCardManager::aboveBoard());
    // The corner cards give the hole its place. When either is absent, a block of the usual size
    // around the middle of the screen stands in.
    resizeHole(rectOfCells(LOWER_LEFT_CELL, UPPER_RIGHT_CELL, BLOCK_REACH)
                   .value_or(LessonOverlay::rectAround(ZVApp::screenCenter(), USUAL_BLOCK)));
    trackTutorialStep("1");
}

void TutorialBattleManager::guideFirstCard() {
    // The step comes first: placeArrowAtCardIndex shows the drag bubble and opens the outlined
    // cells to taps only at PlaceFirstCard.
    m_z0B1Step = PlaceFirstCard;
    LessonOverlay::spotlight()->setVisible(true);
    if (const std::optional<Rect> column = rectOfCells(LOWER_LEFT_CELL, UPPER_LEFT_CELL, COLUMN_REACH))
        resizeHole(*column);
    else
        resizeHole(USUAL_COLUMN);
    LessonOverlay::layer()->getBlocker()->setIgnoreHoleEdgeHits(true);
    if (m_tutorialCardManager)
        m_tutorialCardManager->placeArrowAtCardIndex(Source::Player1, 0);
    trackTutorialStep("2b");
    // The start was halted at step Start to explain the centre. That branch of
    // doCustomStartBattleSequence no longer holds, so this time the battle gets under way.
    startBattleSequence();
}

// The bonus is kept before the step is looked at, for the call in advanceFirstBattle that resumes
// the damage. Only HandPlayed halts, the step that the card manager sets when the guided hand is
// complete.
bool TutorialBattleManager::doCustomDamageSequence(bool bonus) {
    if (!inSequence(FIRST_BATTLE))
        return false;
    m_savedDamageBonus = bonus;
    if (m_z0B1Step != HandPlayed)
        return false;
    explainDamage();
    return true;
}

void TutorialBattleManager::explainDamage() {
    TutorialLayer* overlay = LessonOverlay::layer();
    // Positions count upwards from the bottom: on a screen 960 high the strip's lower edge lies at
    // 960 - 62 = 898.
    const float stripBottom = ZVApp::screenSize().height - HEALTH_STRIP.height;
    m_currentArrow = LessonOverlay::showArrow(overlay->getUpArrow(true), Vec2::ANCHOR_MIDDLE_TOP,
                                              {DAMAGE_ARROW_X, stripBottom}, overlay->getVertBounce());
    m_currentArrow->setGlobalZOrder(DAMAGE_ARROW_Z);

    LessonOverlay::block(TutorialLayerBlocker::VALIDATE_BOTH, Shade::Spotlight);
    overlay->getBlocker()->setAlwaysCheckTexture(true);
    // The hole starts as a 10 by 10 seed in the strip's lower left corner, and the resize then
    // takes it to the full 280 by 62.
    LessonOverlay::spotlight()->setHole({Vec2(0, stripBottom), HEALTH_STRIP_SEED});
    resizeHole(HEALTH_STRIP);
    if (m_tutorialCardManager)
        m_tutorialCardManager->clearAllOverlays();

    // The bubble hangs below the arrow. With the strip's edge at 898 and an arrow 100 high, its
    // top comes to 898 - 100 - 10 = 788.
    const float bubbleTop = stripBottom - m_currentArrow->getContentSize().height - DAMAGE_BUBBLE_GAP;
    TutorialText* bubble = stepBubble(Variant::Character, DAMAGE_TEXT, "btn_next");
    showBubble(bubble, {ZVApp::screenCenter().x, bubbleTop}, Vec2::ANCHOR_MIDDLE_TOP);
    // On a short screen its foot lies across the board's top row: the cards that would show only their lower half lie
    // under it whole, and those whose top edge it only touches stay.
    bubble->hidePiecesItCovers(boardCards(), CARD_SHARE_UNDER_BUBBLE);
    trackTutorialStep("4");
}

// The damage arrow stays up until the next turn starts. The step then waits for
// doCustomPreAISequence to set OpponentsFirstTurn, and the turn after that opens FreePlay. It
// returns false throughout, so no turn is held up.
bool TutorialBattleManager::doCustomStartTurnSequence() {
    if (!inSequence(FIRST_BATTLE))
        return false;
    if (m_z0B1Step == DamageExplained)
        LessonOverlay::dismiss(m_currentArrow);
    else if (m_z0B1Step == OpponentsFirstTurn)
        m_z0B1Step = FreePlay;
    return false;
}

// Repeats the damage rule at the start of a round without halting it. When the script is Done, the
// bubble's button leads to the last case of advanceFirstBattle, which hides the blocking texture.
bool TutorialBattleManager::doCustomStartRoundSequence() {
    if (inSequence(FIRST_BATTLE)) {
        LessonOverlay::setShade(Shade::Full);
        LessonOverlay::layer()->getBlocker()->setValidationFlags(TutorialLayerBlocker::VALIDATE_TEXTURE);
        showBubble(stepBubble(Variant::Character, DAMAGE_TEXT, "btn_next"), ZVApp::screenCenter() + REMINDER_OFFSET);
    }
    return false;
}

// Relies on explainPassing having run before, since that is where m_passIgnoredTouches gets the
// value put back here.
void TutorialBattleManager::shutPassButton() {
    ZVControlButton* button = getPlayer(Source::Player1)->getSidebarUI()->getPassButton();
    button->setEnabled(false);
    button->setIgnoringTouches(m_passIgnoredTouches);
}

// Runs at FreePlay while the opponent's sequence is halted, and leaves the step alone: the button
// of the second bubble finds FreePlay in advanceFirstBattle, which shuts the pass button and
// resumes the opponent.
void TutorialBattleManager::explainPassing() {
    trackTutorialStep("6");
    const Size screen = ZVApp::screenSize();
    // This bubble has no button. The one beside the pass button takes the script on for both.
    showBubble(TutorialText::create(Variant::Character, "The enemy can't make a valid hand and must pass!"),
               {screen.width / 2, screen.height - PASS_BUBBLE_MARGIN}, Vec2::ANCHOR_MIDDLE_TOP);

    ZVControlButton* button = getPlayer(Source::Player1)->getSidebarUI()->getPassButton();
    // The pass button stays shut all through the first battle, and would show dull in the light that points it out:
    // there it shows as it will once it opens, though no touch reaches it yet.
    m_passIgnoredTouches = button->getIgnoringTouches();
    button->setEnabled(true);
    button->setIgnoringTouches(true);
    const Vec2 position = LessonOverlay::worldPositionOf(button);
    const Size size = button->getBoundingBox().size;
    showBubble(stepBubble(Variant::MediumUpRight, "If you can't make a hand, tap here to pass and get 4 new cards.",
                          "btn_next"),
               {screen.width, position.y - size.height}, Vec2::ANCHOR_TOP_RIGHT);
    LessonOverlay::block(TutorialLayerBlocker::VALIDATE_TEXTURE, Shade::Spotlight);
    // The light covers twice the button's width and height: a button of 80 by 60 gets a hole of
    // 160 by 120.
    LessonOverlay::spotlight()->setHole(LessonOverlay::rectAround(position, size * 2));
}
