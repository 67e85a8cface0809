#pragma once

#include "battle/BattleManager.h"

/// The sequencer of the first village's battles.
class BarelyTutorialBattleManager : public BattleManager {
public:
    static BarelyTutorialBattleManager* create(BattleSettings* settings, CardManager* cardManager,
                                               CharacterTray* playerTray, CharacterTray* opponentTray,
                                               const FinishCallback& finished);
};
