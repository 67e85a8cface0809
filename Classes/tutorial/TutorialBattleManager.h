#pragma once

#include "tutorial/BarelyTutorialBattleManager.h"

/// The sequencer of the tutorial's scripted battles.
class TutorialBattleManager : public BarelyTutorialBattleManager {
public:
    static TutorialBattleManager* create(BattleSettings* settings, CardManager* cardManager, CharacterTray* playerTray,
                                         CharacterTray* opponentTray, const FinishCallback& finished);

    static inline bool m_tutStep13aTrackingEnabled = false;
    static inline bool m_tutStep21aTrackingEnabled = false;
    static inline bool m_tutStep46fTrackingEnabled = false;
    static inline bool m_tutStep57TrackingEnabled = false;
    static inline bool m_tutStep59TrackingEnabled = false;
};
