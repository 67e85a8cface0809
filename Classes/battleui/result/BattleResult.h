#pragma once

#include "battle/BattleType.h"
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

/// The overlay that ends a battle, or asks before a zone or floor is left. Its shade dims the battle, which stays whole
/// behind the panels. It can be shown again once it has finished.
class BattleResult : public engine::Node, public engine::AnimationManagerDelegate {
public:
    /// Neither the character nor the settings are owned; the settings may be null.
    static BattleResult* create(CharacterData* character, BattleSettings* settings);
    static BattleResult* create(CharacterData* character, Battle::Type type);

    virtual bool initWithData(CharacterData* character, BattleSettings* settings);
    virtual bool initWithData(CharacterData* character, Battle::Type type);
    void completedAnimationSequenceNamed(const std::string&) override { next(); }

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
    Battle::Type m_battleType = Battle::Type::Zone;
    bool m_offerRevive = false;
    bool m_revived = false;
    bool m_forfeitCancelled = false;
    /// The step that `next` runs.
    int m_step = VictoryIn;
};
