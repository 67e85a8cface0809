#pragma once

#include "data/content/ZVLoadableData.h"

#include <map>
#include <set>

/// The player's saved progress in a timed event: the chosen mode and wave, and how far each mode has been played.
class DynamicEventProgressData : public ZVLoadableData {
public:
    static constexpr int NONE = -1;

    engine::Value exportData() override;
    bool importData(const engine::Value& value) override;
    std::string getSaveKey() const override { return "d_evt_progress"; }
    void wipeData() override { wipeData(true); }
    /// Drops the selection; with all, also the modes' progress.
    void wipeData(bool all);

    /// Choosing the current mode or wave again without force drops the choice and gives false.
    bool setCurrentMode(int mode, bool force);
    bool setCurrentWave(int wave, bool force);
    bool setClearedNode(int node);
    bool completeWave(int wave);
    bool isWaveUnlocked(int wave) const;

private:
    bool hasMode() const { return m_currentMode != NONE && m_modeProgress.contains(m_currentMode); }

    /// For each mode, the next wave to play.
    std::map<int, int> m_modeProgress;
    std::set<int> m_clearedNodes;
    int m_currentMode = NONE;
    int m_currentWave = NONE;
    std::string m_label;
};
