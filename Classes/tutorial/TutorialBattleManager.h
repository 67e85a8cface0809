#pragma once

#include "data/TutorialSequence.h"
#include "tutorial/BarelyTutorialBattleManager.h"
#include "tutorial/TutorialText.h"

/// The sequencer of the tutorial's four scripted battles. It halts the battle at fixed points to explain something,
/// and goes on when the player has pressed the bubble's button or done what it asks.
class TutorialBattleManager : public BarelyTutorialBattleManager {
public:
    // Funnel steps that whoever sees the player's next action reports.
    static inline bool m_tutStep13aTrackingEnabled = false;
    static inline bool m_tutStep21aTrackingEnabled = false;
    static inline bool m_tutStep46fTrackingEnabled = false;
    static inline bool m_tutStep57TrackingEnabled = false;
    static inline bool m_tutStep59TrackingEnabled = false;

    static TutorialBattleManager* create(BattleSettings* settings, CardManager* cardManager, CharacterTray* playerTray,
                                         CharacterTray* opponentTray, const FinishCallback& finished);
    using BarelyTutorialBattleManager::BarelyTutorialBattleManager;

    void wildCardGaugePressed(Source side) override;
    bool spellButtonPressed(Source side, Spell* spell) override;
    using BattleManager::checkForHint;
    void checkForHint(bool force) override;

    void tutorialButtonPressed(TutorialText* bubble);
    void processTutorialStep();
    void displayJokerTutorial(float);
    void cleanupJokerTutorial(TutorialText* bubble);

protected:
    bool doCustomPreStartBattleSequence() override;
    bool doCustomStartBattleSequence() override;
    bool doCustomStartRoundSequence() override;
    bool doCustomStartTurnSequence() override;
    bool doCustomPreAISequence(bool flag) override;
    bool doCustomDamageSequence(bool bonus) override;

private:
    static constexpr float HOLE_RESIZE_SECONDS = 0.5f;

    static bool inSequence(ZVTutorial::Sequence sequence);
    static void resizeHole(const engine::Rect& target);
    static void resizeHole(const engine::Size& size);
    bool isWaitingFor(Source side) const;
    /// A bubble whose button takes the script to its next step.
    TutorialText* stepBubble(TutorialText::Variant variant, const std::string& text, const char* buttonKey);
    /// Shows the panel on a page in the middle of the screen.
    void showPage(engine::Node* panel, const TutorialText::Callback& callback);

    // TutorialBattleManagerFirst.cpp
    void advanceFirstBattle();
    /// From one board card to another, widened on every side by `reach` cards. Nothing when either cell is empty.
    std::optional<engine::Rect> rectOfCells(int lowCell, int highCell, engine::Vec2 reach) const;
    void explainSharedCenter();
    void guideFirstCard();
    void explainDamage();
    void explainPassing();
    /// Back as it stands through the first battle, after the lesson that showed it lit.
    void shutPassButton();

    // TutorialBattleManagerLater.cpp
    void explainTapping();
    void pointAtWildCard();
    void pointAtMagic();
    void pointAtSideButton(const engine::Node* button, const std::string& text);
    void warnOfMonsterMagic();

    /// The arguments with which a halted sequence goes on.
    bool m_savedDamageBonus = false;
    bool m_savedAIFlag = false;
    bool m_jokerTutorialShown = false;
    /// How the pass button took touches before its lesson lit it.
    bool m_passIgnoredTouches = false;
};
