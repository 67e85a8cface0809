// The scripts of the second, the third and the magic battle: tapping, the wild card, and magic.

#include "battleui/SpellTray.h"
#include "battleui/tray/CharacterTray.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/LessonPanels.h"
#include "tutorial/TutorialBattleManager.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialTracking.h"

using namespace engine;
using LessonOverlay::Shade;

namespace {

constexpr float GAUGE_FILL_DELAY = 1.25f;
/// The wild card's roulette is over by then.
constexpr float JOKER_PAGE_DELAY = 5.3f;

const Node* magicButtonOf(const BattlePlayer* side, SpellMode slot) {
    return side->getTray()->getSpellTray()->getButtonForMode(slot);
}

} // namespace

// The page's button calls its own cleanup rather than tutorialButtonPressed, because
// processTutorialStep has no branch for the second battle and would do nothing.
void TutorialBattleManager::explainTapping() {
    trackTutorialStep("13");
    LessonOverlay::blockAllButSpotlight({});
    showPage(LessonPanels::tapToPlace(), guarded(this, &TutorialBattleManager::cleanupTutorialTutorialVillage1Battle2));
    m_tutStep13aTrackingEnabled = true;
}

// Lights a button at the side of the screen and leaves the battle waiting for a press on it. The
// bubble has no button of its own, so the caller's lesson ends in wildCardGaugePressed or
// spellButtonPressed.
void TutorialBattleManager::pointAtSideButton(const Node* button, const std::string& text) {
    TutorialLayer* overlay = LessonOverlay::layer();
    const Rect target = LessonOverlay::grownRectOf(button);
    // The hole opens with no size at the target's centre, so the resize that follows makes it grow
    // out of the button.
    LessonOverlay::blockAllButSpotlight({target.getCenter(), Size()});
    resizeHole(target);
    // The arrow's right end touches the middle of the target's left edge, and the bubble's lower
    // right corner sits on the target's upper left one. For a target from (500, 260) to (580, 340)
    // these are (500, 300) and (500, 340).
    m_currentArrow = LessonOverlay::showArrow(overlay->getRightArrow(true), Vec2::ANCHOR_MIDDLE_RIGHT,
                                              {target.getMinX(), target.getMidY()}, overlay->getHorizBounce());
    TutorialText* bubble = TutorialText::create(TutorialText::Variant::WideDownRight, text);
    bubble->setAnchorStyle(TutorialText::AnchorStyle::Right);
    showBubble(bubble, {target.getMinX(), target.getMaxY()}, Vec2::ANCHOR_BOTTOM_RIGHT);
    // isWaitingFor demands this state. Without it the press that the bubble asks for wouldn't be
    // taken as the lesson's.
    setBattleState(BattleState::WaitingForInput);
}

void TutorialBattleManager::pointAtWildCard() {
    CharacterTray* tray = getPlayer(Source::Player1)->getTray();
    pointAtSideButton(tray->getSidebarUI()->getGaugeRootData(),
                      "Your wild card ability is ready! Completed poker hands fill it. Tap to use it.");
    trackTutorialStep("19");
    trackTutorialStep("20");
    // The gauge fills after 1.25 seconds, when the hole, which takes 0.5, has finished growing
    // around it.
    after(GAUGE_FILL_DELAY, CallFunc::create([tray] { tray->setWildCardGaugeFill(1); }));
}

// The flag lets the lesson start once per battle manager. The press reaches BattleManager in any
// case, so the wild card works as usual while the page waits for its roulette.
void TutorialBattleManager::wildCardGaugePressed(Source side) {
    if (inSequence(ZVTutorial::Sequence::ThirdBattle) && isWaitingFor(side) && !m_jokerTutorialShown) {
        m_jokerTutorialShown = true;
        LessonOverlay::setShade(Shade::None);
        cleanupTutorialShennanigans();
        scheduleOnce(&TutorialBattleManager::displayJokerTutorial, JOKER_PAGE_DELAY);
    }
    BattleManager::wildCardGaugePressed(side);
}

void TutorialBattleManager::displayJokerTutorial(float) {
    LessonOverlay::spotlight()->setHole({});
    LessonOverlay::block(TutorialLayerBlocker::VALIDATE_BOTH, Shade::Spotlight);
    LessonOverlay::layer()->getBlocker()->setAlwaysCheckTexture(true);
    showPage(LessonPanels::jokers(), guarded(this, &TutorialBattleManager::cleanupJokerTutorial));
    trackTutorialStep("21");
    m_tutStep21aTrackingEnabled = true;
}

// No battle sequence was halted for this page, so its button only clears the screen and resumes
// nothing.
void TutorialBattleManager::cleanupJokerTutorial(TutorialText* /*bubble*/) {
    LessonOverlay::releaseBlocker();
    cleanupTutorialShennanigans();
}

void TutorialBattleManager::pointAtMagic() {
    pointAtSideButton(magicButtonOf(getPlayer(Source::Player1), SpellMode::HardCurrency),
                      "Tap the magic to cast it. A single magic can be used once per battle.");
    trackTutorialStep("56");
    m_tutStep57TrackingEnabled = true;
}

// A press counts for the lesson only at CastMagic, so later ones go straight to BattleManager,
// whose answer is returned either way.
bool TutorialBattleManager::spellButtonPressed(Source side, Spell* spell) {
    if (inSequence(ZVTutorial::Sequence::MagicBattle) && isWaitingFor(side) &&
        m_z2B1Step == MagicBattleStep::CastMagic) {
        // Arms the warning: the next doCustomPreAISequence finds MagicCast and halts the opponent
        // to show it.
        m_z2B1Step = MagicBattleStep::MagicCast;
        LessonOverlay::releaseBlocker();
        cleanupTutorialShennanigans();
    }
    return BattleManager::spellButtonPressed(side, spell);
}

// Called with the opponent's sequence halted. Its button leads through tutorialButtonPressed to
// processTutorialStep, which sets Done and resumes with the saved flag.
void TutorialBattleManager::warnOfMonsterMagic() {
    const Node* button = magicButtonOf(getPlayer(Source::Player2), SpellMode::Free);
    const Size size = button->getBoundingBox().size;
    TutorialText* bubble = stepBubble(
        TutorialText::Variant::WideUpLeft,
        "Careful! This monster has magic of its own.\n Each player can use one magic per round.", "btn_next");
    bubble->setAnchorStyle(TutorialText::AnchorStyle::Left);
    // Half the size to the right and down is the button's lower right corner: 80 by 80 around
    // (100, 500) gives (140, 460).
    showBubble(bubble, LessonOverlay::worldPositionOf(button) + Vec2(size.width, -size.height) / 2,
               Vec2::ANCHOR_TOP_LEFT);
    trackTutorialStep("58");
    m_tutStep59TrackingEnabled = true;
    LessonOverlay::block(TutorialLayerBlocker::VALIDATE_BOTH, Shade::Spotlight);
    LessonOverlay::spotlight()->setHole(LessonOverlay::grownRectOf(button));
}
