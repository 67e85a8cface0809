/*
 * Adds the lessons' bubbles to a battle and keeps the battle from ending while the first village's
 * tutorial is unfinished. Bubbles go through showBubble(), which records them; the callbacks of
 * their buttons clear them, release the blocker and only then let the battle run on. In place of
 * the end comes a bubble whose answer restores the player's health and starts a turn.
 */
#include "tutorial/BarelyTutorialBattleManager.h"

#include "battle/BattlePlayer.h"
#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "data/PlayerData.h"
#include "map/hud/HUDLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialCardManager.h"
#include "tutorial/TutorialText.h"

using namespace engine;

BarelyTutorialBattleManager* BarelyTutorialBattleManager::create(BattleSettings* settings, CardManager* cardManager,
                                                                 CharacterTray* playerTray, CharacterTray* opponentTray,
                                                                 const FinishCallback& finished) {
    return createObject<BarelyTutorialBattleManager>(settings, cardManager, playerTray, opponentTray, finished);
}

BarelyTutorialBattleManager::BarelyTutorialBattleManager(BattleSettings* settings, CardManager* cardManager,
                                                         CharacterTray* playerTray, CharacterTray* opponentTray,
                                                         const FinishCallback& finished)
    : BattleManager(settings, cardManager, playerTray, opponentTray, finished),
      m_tutorialCardManager(dynamic_cast<TutorialCardManager*>(cardManager)) {
    // The table gets to know this manager while both steps are still None; they are set just
    // below.
    if (m_tutorialCardManager)
        m_tutorialCardManager->setTutorialBattleManager(this);
    // At most one step is set, and the first battle is asked for first. Outside both sequences the
    // two stay None.
    if (ZVApp::playerData()->inTutorialSequence(ZVTutorial::Sequence::FirstBattle))
        m_z0B1Step = FirstBattleStep::Start;
    else if (ZVApp::playerData()->inTutorialSequence(ZVTutorial::Sequence::MagicBattle))
        m_z2B1Step = MagicBattleStep::CastMagic;
    // Called for its effect alone: it creates the tutorial layer if there is none yet.
    LessonOverlay::layer();
}

TutorialText* BarelyTutorialBattleManager::showBubble(TutorialText* bubble, Vec2 position, Vec2 anchor) {
    bubble->setAnchorPoint(anchor);
    LessonOverlay::showBubble(bubble, position);
    // Only now is the bubble's place final, since the overlay may have raised it from the screen's
    // foot. Looking for what it cuts any earlier could hide the wrong parts.
    bubble->hideTextsItCuts(getParent());
    bubble->hidePartsItCuts(opponentsTrayParts());
    // Recorded so that cleanupTutorialShennanigans() can find the bubble and fade it out.
    m_bubbles.emplace_back(bubble);
    return bubble;
}

std::vector<Node*> BarelyTutorialBattleManager::opponentsTrayParts() const {
    std::vector<Node*> parts;
    if (const TrayUI* tray = getPlayer(Source::Player2)->getTrayUI()) {
        if (Node* content = tray->getContentCutoutData()) {
            for (Node* part : content->getChildren())
                parts.push_back(part);
        }
    }
    for (int index = 0; index < CardManager::HAND_SIZE; ++index) {
        // An empty place in the hand gives null and is skipped.
        if (Card* card = m_cardManager->getCardAt(Source::Player2, index))
            parts.push_back(card);
    }
    return parts;
}

std::vector<Node*> BarelyTutorialBattleManager::boardCards() const {
    std::vector<Node*> cards;
    // Empty cells are left out, so a place in the list is not a cell number: cards in cells 0 and
    // 4 come out at 0 and 1.
    for (int cell = 0; cell < CardManager::CELL_COUNT; ++cell) {
        if (Card* card = m_cardManager->getCardAt(Source::Board, cell))
            cards.push_back(card);
    }
    return cards;
}

void BarelyTutorialBattleManager::cleanupTutorialShennanigans() {
    LessonOverlay::dismiss(m_currentArrow);
    // The list ends up empty and the arrow's handle too, so a second call does nothing.
    for (; !m_bubbles.empty(); m_bubbles.pop_back())
        LessonOverlay::dismiss(m_bubbles.back());
}

bool BarelyTutorialBattleManager::doCustomPreEndBattleCompleteSequence() {
    // Once the tutorial is completed, false is returned and nothing is shown; true goes with a
    // bubble that waits for an answer.
    if (ZVApp::playerData()->hasCompletedTutorialVillage1())
        return false;
    LessonOverlay::block(TutorialLayerBlocker::VALIDATE_TEXTURE, LessonOverlay::Shade::Full);
    showBubble(TutorialText::create(TutorialText::Variant::Character, "Don't give up, keep fighting!",
                                    ZVApp::stringForKey("btn_next"),
                                    guarded(this, &BarelyTutorialBattleManager::tutorialButtonPressedForLoss)),
               ZVApp::screenCenter());
    return true;
}

void BarelyTutorialBattleManager::closeStatusBook() {
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    if (hud && hud->getStatusBook() && hud->getStatusBook()->isVisible())
        hud->retractAndHide(false, false);
}

void BarelyTutorialBattleManager::tutorialButtonPressedForLoss(TutorialText* /*bubble*/) {
    closeStatusBook();
    cleanupTutorialShennanigans();
    LessonOverlay::releaseBlocker();
    // Cleared before the turn is started below, because the battle goes on.
    m_battleOver = false;
    // The battle may have stopped in the opponent's turn; the human is then the next player, not
    // the active one.
    const BattlePlayer* human = getIsActivePlayerNPC() ? getNextPlayer() : m_activePlayer;
    // With a maximum of 20 this adds 19, so a player at 0 goes on with 19.
    human->getTray()->addHealthPoints(static_cast<float>(human->getMaxHealth() - 1));
    runSequence(BattleSequence::StartTurn, true);
}

void BarelyTutorialBattleManager::cleanupTutorialTutorialVillage1Battle2(TutorialText* /*bubble*/) {
    cleanupTutorialShennanigans();
    LessonOverlay::releaseBlocker();
    // Starts only after the blocker is released, so the battle does not begin with touches still
    // held back.
    startBattleSequence();
}
