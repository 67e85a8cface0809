#pragma once

/// The screen that comes before a battle.
class PreBattleNode {
public:
    static inline bool m_tutStep27TrackingEnabled = false;
};
