// What the scripts share, and the hooks that lead into them.

#include "tutorial/TutorialBattleManager.h"

#include "data/PlayerData.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVSpriteHoleResizeTo.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/LessonPanels.h"
#include "tutorial/TutorialCardManager.h"
#include "tutorial/TutorialTracking.h"

using namespace engine;
using enum ZVTutorial::Sequence;

namespace {

/// Long enough for the last step's bubbles to fade.
constexpr float STEP_DELAY = 0.5f;

} // namespace

// The parameters go unchanged to the constructor inherited from BarelyTutorialBattleManager, so
// this class adds no state that a caller must supply.
TutorialBattleManager* TutorialBattleManager::create(BattleSettings* settings, CardManager* cardManager,
                                                     CharacterTray* playerTray, CharacterTray* opponentTray,
                                                     const FinishCallback& finished) {
    return createObject<TutorialBattleManager>(settings, cardManager, playerTray, opponentTray, finished);
}

bool TutorialBattleManager::inSequence(ZVTutorial::Sequence sequence) {
    return ZVApp::playerData()->inTutorialSequence(sequence);
}

void TutorialBattleManager::resizeHole(const Rect& target) {
    LessonOverlay::spotlight()->runAction(ZVSpriteHoleResizeTo::create(HOLE_RESIZE_SECONDS, target));
}

void TutorialBattleManager::resizeHole(const Size& size) {
    LessonOverlay::spotlight()->runAction(ZVSpriteHoleResizeTo::create(HOLE_RESIZE_SECONDS, size));
}

// With no active player the answer is false, so a press that arrives between turns doesn't count
// as the one a lesson asked for.
bool TutorialBattleManager::isWaitingFor(Source side) const {
    return m_state == BattleState::WaitingForInput && m_activePlayer && m_activePlayer->getId() == side;
}

TutorialText* TutorialBattleManager::stepBubble(TutorialText::Variant variant, const std::string& text,
                                                const char* buttonKey) {
    return TutorialText::create(variant, text, ZVApp::stringForKey(buttonKey),
                                guarded(this, &TutorialBattleManager::tutorialButtonPressed));
}

// The page starts with empty text because the panel is its content. The callback decides what
// pressing okay leads to: the next step of a script, or just a cleanup.
void TutorialBattleManager::showPage(Node* panel, const TutorialText::Callback& callback) {
    TutorialText* page =
        TutorialText::create(TutorialText::Variant::Page, "", ZVApp::stringForKey("btn_okay"), callback);
    LessonPanels::putOnPage(panel, page);
    showBubble(page, ZVApp::screenCenter());
}

void TutorialBattleManager::tutorialButtonPressed(TutorialText* /*bubble*/) {
    closeStatusBook();
    cleanupTutorialShennanigans();
    // The warning's spotlight reaches the book's tab. A book opened before the next step would pause this manager, and
    // so the step, and the blocker would keep the book from being closed.
    if (inSequence(MagicBattle) && m_z2B1Step == MagicBattleStep::MagicCast)
        LessonOverlay::releaseBlocker();
    // The screen is cleared at once but the script moves on half a second later, so
    // processTutorialStep picks its branch by the step that holds then.
    after(STEP_DELAY, CallFunc::create(this, &TutorialBattleManager::processTutorialStep));
}

void TutorialBattleManager::processTutorialStep() {
    if (inSequence(FirstBattle)) {
        advanceFirstBattle();
    } else if (inSequence(MagicBattle) && m_z2B1Step == MagicBattleStep::MagicCast) {
        // The step moves on before the sequence is started again: doCustomPreAISequence halts it
        // while the step is MagicCast, and would show the warning a second time.
        m_z2B1Step = MagicBattleStep::Done;
        LessonOverlay::releaseBlocker();
        aiSequence(m_savedAIFlag);
    }
}

// Hints are held back from Start to OpponentsFirstTurn. At PlaceFirstCard, for example, the step
// is neither None nor as far as FreePlay, so the request is dropped, even a forced one.
void TutorialBattleManager::checkForHint(bool force) {
    if (m_z0B1Step == FirstBattleStep::None || m_z0B1Step >= FirstBattleStep::FreePlay)
        BattleManager::checkForHint(force);
}

// Hands round and turn to the card manager, if there is one, and returns false so that the battle
// isn't halted.
bool TutorialBattleManager::doCustomPreStartBattleSequence() {
    if (m_tutorialCardManager) {
        m_tutorialCardManager->setCurrentRound(m_round);
        m_tutorialCardManager->setCurrentTurn(m_turn);
    }
    return false;
}

// True halts the battle until a bubble's button carries it on. The first battle comes through here
// twice: at Start it halts, and after guideFirstCard has set PlaceFirstCard it goes on. The third
// and the magic battle return false, as their bubbles ask for a press on a battle button.
bool TutorialBattleManager::doCustomStartBattleSequence() {
    doCustomPreStartBattleSequence();
    if (inSequence(FirstBattle) && m_z0B1Step == FirstBattleStep::Start) {
        explainSharedCenter();
        return true;
    }
    if (inSequence(SecondBattle)) {
        explainTapping();
        return true;
    }
    if (inSequence(ThirdBattle))
        pointAtWildCard();
    else if (inSequence(MagicBattle) && m_z2B1Step == MagicBattleStep::CastMagic)
        pointAtMagic();
    return false;
}

bool TutorialBattleManager::doCustomPreAISequence(bool flag) {
    // Kept before any test, because processTutorialStep and advanceFirstBattle pass it to
    // aiSequence once the lesson has been read.
    m_savedAIFlag = flag;
    if (inSequence(FirstBattle) && m_z0B1Step == FirstBattleStep::FreePlay) {
        explainPassing();
        return true;
    }
    if (inSequence(MagicBattle) && m_z2B1Step == MagicBattleStep::MagicCast) {
        warnOfMonsterMagic();
        return true;
    }
    // Doesn't halt. The next start of a turn takes OpponentsFirstTurn on to FreePlay, so
    // explainPassing can't come before a later turn of the opponent.
    if (inSequence(FirstBattle) && m_z0B1Step == FirstBattleStep::DamageExplained) {
        m_z0B1Step = FirstBattleStep::OpponentsFirstTurn;
        trackTutorialStep("5");
    }
    return false;
}
