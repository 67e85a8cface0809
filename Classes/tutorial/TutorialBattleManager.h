#pragma once

/// The sequencer of the tutorial's scripted battles.
class TutorialBattleManager {
public:
    static inline bool m_tutStep13aTrackingEnabled = false;
    static inline bool m_tutStep21aTrackingEnabled = false;
    static inline bool m_tutStep46fTrackingEnabled = false;
    static inline bool m_tutStep57TrackingEnabled = false;
    static inline bool m_tutStep59TrackingEnabled = false;
};
