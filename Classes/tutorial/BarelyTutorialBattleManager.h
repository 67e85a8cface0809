#pragma once

#include "battle/BattleManager.h"
#include "tutorial/TutorialBattleSteps.h"

class TutorialCardManager;

/// The sequencer of the first village's battles, which cannot be lost. It also keeps the arrow and the bubbles that a
/// script's step has put on the tutorial's overlay.
class BarelyTutorialBattleManager : public BattleManager {
public:
    using FirstBattleStep = ZVTutorial::TutorialVillage1Battle1Step;
    using MagicBattleStep = ZVTutorial::MagicTutorialBattleStep;

    static BarelyTutorialBattleManager* create(BattleSettings* settings, CardManager* cardManager,
                                               CharacterTray* playerTray, CharacterTray* opponentTray,
                                               const FinishCallback& finished);
    BarelyTutorialBattleManager(BattleSettings* settings, CardManager* cardManager, CharacterTray* playerTray,
                                CharacterTray* opponentTray, const FinishCallback& finished);

    FirstBattleStep getZ0B1Step() const { return m_z0B1Step; }
    void setZ0B1Step(FirstBattleStep step) { m_z0B1Step = step; }
    MagicBattleStep getZ2B1Step() const { return m_z2B1Step; }
    void setZ2B1Step(MagicBattleStep step) { m_z2B1Step = step; }

    /// Fades out the step's arrow and bubbles.
    void cleanupTutorialShennanigans();
    void tutorialButtonPressedForLoss(TutorialText* bubble);
    void cleanupTutorialTutorialVillage1Battle2(TutorialText* bubble);
    /// What the opponent's tray shows, part by part, with the cards in its hand: a lesson's bubble over the tray lets
    /// those that it would cut make way.
    std::vector<engine::Node*> opponentsTrayParts() const;
    /// The cards that lie on the board.
    std::vector<engine::Node*> boardCards() const;

protected:
    bool doCustomPreEndBattleCompleteSequence() override;
    TutorialText* showBubble(TutorialText* bubble, engine::Vec2 position,
                             engine::Vec2 anchor = engine::Vec2::ANCHOR_MIDDLE);
    /// A press on the book's tab that began before a step held the screen may have opened the book over it. The book
    /// holds the battle still, so the step could never go on: it is closed when the step's bubble is answered.
    static void closeStatusBook();

    engine::Handle<engine::Sprite> m_currentArrow;
    /// Null when the battle has an ordinary table.
    TutorialCardManager* m_tutorialCardManager;
    FirstBattleStep m_z0B1Step = FirstBattleStep::None;
    MagicBattleStep m_z2B1Step = MagicBattleStep::None;

private:
    std::vector<engine::Handle<TutorialText>> m_bubbles;
};
