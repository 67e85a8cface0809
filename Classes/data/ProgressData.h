#pragma once

#include "data/content/ZVLoadableData.h"

#include <map>
#include <string>
#include <vector>

/// Where the player stands in the campaign and the towers. Most callers go through PlayerData.
class ProgressData : public ZVLoadableData {
public:
    static constexpr int NO_ZONE = -1;
    static constexpr int NO_FLOOR = -1;
    static constexpr int NO_NODE = -1;
    static constexpr int NO_TOWER_STATUS = -1;

    engine::Value exportData() override;
    bool importData(const engine::Value& value) override;
    std::string getSaveKey() const override;
    void wipeData() override;
    /// A partial wipe forgets only the walk through the current zone. No wipe touches the tower statuses.
    void wipeData(bool full);

    /// False when the zone is already the current one and goes on as it is.
    bool setCurrentZone(int zone, bool force);
    bool setCurrentTower(const std::string& tower, bool resetFloor);
    /// Refused outside a tower.
    bool setCurrentFloor(int floor);
    /// A status never goes down.
    void setTowerStatus(const std::string& tower, int status);
    int getTowerStatus(const std::string& tower) const;
    bool getZoneAccessible(int zone, bool gatePending) const;

    int maxBattles = -1;
    std::vector<int> clearedNodes;
    std::vector<int> nextNodes;
    int currentZone = NO_ZONE;
    int currentNode = NO_NODE;
    int maxZone = 0;
    int highestZoneCompleted = NO_ZONE;
    std::string currentBattleId;
    int lastPlayedZone = NO_ZONE;
    std::string currentTower;
    int currentFloor = NO_FLOOR;
    /// Not saved.
    int lastPlayedFloor = NO_FLOOR;

private:
    std::map<std::string, int> m_towerStatus;
};
