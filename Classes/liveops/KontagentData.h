#pragma once

#include "data/content/ZVLoadableData.h"

/// The battles that the player has started before, so that analytics can tell a first play from a repeat.
class KontagentData : public ZVLoadableData {
public:
    engine::Value exportData() override;
    bool importData(const engine::Value& value) override;
    std::string getSaveKey() const override { return "kontagentData"; }
    void wipeData() override;

    void addBattleId(const std::string& id);
    bool hasBattleId(const std::string& id) const;
    std::vector<std::string> getStartedBattles() const { return m_startedBattles; }

private:
    std::vector<std::string> m_startedBattles;
};
