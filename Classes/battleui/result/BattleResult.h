#pragma once

#include "battle/BattleType.h"
#include "battleui/GivingWay.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/AnimationManager.h"

#include <functional>
#include <vector>

class BattleLossRevive;
class BattleSettings;
class BattleWin;
class CharacterData;
class ForfeitConfirmation;
class LayerBlocker;

/// The overlay that ends a battle, or asks before a zone or floor is left. It can be shown again once it has finished.
class BattleResult : public engine::Node, public engine::AnimationManagerDelegate {
public:
    /// Neither the character nor the settings are owned; the settings may be null.
    static BattleResult* create(CharacterData* character, BattleSettings* settings);
    static BattleResult* create(CharacterData* character, Battle::Type type);

    virtual bool initWithData(CharacterData* character, BattleSettings* settings);
    virtual bool initWithData(CharacterData* character, Battle::Type type);
    void completedAnimationSequenceNamed(const std::string&) override { next(); }
    void onExit() override;

    void showBattleWin(int turnBonus, int handBonus, bool monsterEscaped);
    void showBattleLoss(bool offerRevive);
    void showBattleForfeit() { showBattleLoss(false); }
    void next();

    void blockerTouchCallback();
    void battleReviveResponse(bool revived);
    void forfeitResponse(bool cancelled);

    /// True means stay: the player has revived, or cancelled the forfeit.
    std::function<void(const bool&)> completionCallback;

private:
    enum Step {
        VictoryIn = 0,
        VictoryTally,
        VictoryOut,
        VictoryDone,
        ReviveIn,
        ReviveAnswer,
        ReviveOut,
        ForfeitIn,
        ForfeitAnswer,
        ForfeitOut,
        Done,
    };

    void addPanel(engine::Node* panel);
    void slideVictoryIn();
    void tallyVictory();
    void slideReviveIn();
    void awaitReviveAnswer();
    void slideReviveOut();
    void slideForfeitIn();
    void finish();
    void report(bool stay);
    bool isTowerBattle() const { return m_settings && m_battleType == Battle::Type::Tower; }

    engine::Handle<BattleWin> m_victoryPanel;
    engine::Handle<BattleLossRevive> m_revivePanel;
    engine::Handle<ForfeitConfirmation> m_forfeitPanel;
    CharacterData* m_character = nullptr;
    BattleSettings* m_settings = nullptr;
    engine::Handle<LayerBlocker> m_blocker;
    /// Each panel where it will stand, so that the words under it that its edge would cut make way as it comes.
    std::vector<engine::Rect> m_victoryCovers;
    std::vector<engine::Rect> m_reviveCovers;
    std::vector<engine::Rect> m_forfeitCovers;
    GivingWay m_givingWay;
    Battle::Type m_battleType = Battle::Type::Zone;
    bool m_offerRevive = false;
    bool m_revived = false;
    bool m_forfeitCancelled = false;
    /// The step that `next` runs.
    int m_step = VictoryIn;
};
