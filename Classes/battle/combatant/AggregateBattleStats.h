#pragma once

#include "battle/combatant/BattleStats.h"

/// The player's statistics for each battle of the running zone or tower session, oldest first.
class AggregateBattleStats : public ZVLoadableData {
public:
    using Sessions = std::vector<std::unique_ptr<BattleStats>>;

    engine::Value exportData() override;
    bool importData(const engine::Value& value) override;
    std::string getSaveKey() const override;

    void pushBattleSession(std::unique_ptr<BattleStats> battle);
    const Sessions& getBattleSessionData() const { return m_sessions; }
    void clear() { m_sessions.clear(); }

private:
    Sessions m_sessions;
};
