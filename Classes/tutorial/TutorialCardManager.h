#pragma once

#include "battle/table/CardManager.h"
#include "tutorial/TutorialBattleSteps.h"

namespace engine {
class Sprite;
}

class BarelyTutorialBattleManager;
class TutorialText;

/// The card table of the first battle and of the magic battle. It stacks the deck, and in the first battle walks the
/// player through placing two cards.
class TutorialCardManager : public CardManager {
public:
    static constexpr const char* DRAG_TEXT =
        "Drag and drop two cards from your hand onto opposite sides of the center 9 cards";

    static TutorialCardManager* create() { return engine::createObject<TutorialCardManager>(); }
    /// Where the first battle's instructions stand.
    static engine::Vec2 aboveBoard();

    bool init() override;
    std::string getDescription() const override;
    /// Not a batch, so that one card can be drawn above the tutorial's shade.
    void createContainer() override;

    engine::Action* getArrowBounce() const { return nullptr; }
    int getCurrentRound() const { return m_currentRound; }
    void setCurrentRound(int round) { m_currentRound = round; }
    int getCurrentTurn() const { return m_currentTurn; }
    void setCurrentTurn(int turn) { m_currentTurn = turn; }
    BarelyTutorialBattleManager* getTutorialBattleManager() const { return m_tutorialBattleManager; }
    void setTutorialBattleManager(BarelyTutorialBattleManager* battle) { m_tutorialBattleManager = battle; }

    /// Points at a card of the player's hand, and lets no other be touched.
    void placeArrowAtCardIndex(Source source, int index);

    bool onTouchBegan(engine::Touch* touch) override;
    bool onTouchMoved(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;
    void showOpenPositions() override;
    using CardManager::updateAllOverlays;
    void updateAllOverlays(bool released) override;

protected:
    bool validateDropDetectionForNormalAccess(Source source, int cell, const engine::Rect& cardRect) override;

private:
    using Step = ZVTutorial::TutorialVillage1Battle1Step;

    static constexpr int NO_REGION = -1;

    /// None outside the first battle.
    Step step() const;
    void outlineAllowedCells();
    void lowerHighlightedCard();
    engine::Vec2 arrowPositionOver(Source source, int slot) const;
    void bringArrowBack(int slot);
    void followPlacement();
    void guideSecondCard();
    void endGuidance();
    void hideOpponentsPartsUnderBubble();
    void openOutlinedCellsToTaps();
    void takeTheCellUnderTheFinger();

    int m_currentRound = 0;
    int m_currentTurn = 0;
    engine::Handle<engine::Sprite> m_currentArrow;
    Card* m_highlightedCard = nullptr;
    engine::Handle<TutorialText> m_bubble;
    int m_regionId = NO_REGION;
    /// The pass-through regions over the cells that the card pointed at may go to.
    std::vector<int> m_cellRegionIds;
    /// Empty until the first card has been picked up.
    std::vector<int> m_allowedCells;
    BarelyTutorialBattleManager* m_tutorialBattleManager = nullptr;
};
