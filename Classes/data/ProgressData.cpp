/*
 * Holds the player's position in zones and towers and flattens it into a map of texts for the save
 * file. Numbers go through one table of keys and members, while node lists and tower statuses have
 * a join and a split function each. A zone and a tower exclude each other: setCurrentZone clears
 * the tower, and setCurrentTower resets the zone. Loading wipes first and then fills in what the
 * save holds.
 */
#include "data/ProgressData.h"

#include "data/SaveDataUtils.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

// Export and import both walk this table, so a number added here is saved and loaded alike.
// Renaming a key makes the value in existing saves unreachable.
constexpr std::pair<const char*, int ProgressData::*> SAVED_NUMBERS[] = {
    {"currentNode", &ProgressData::currentNode},   {"currentZone", &ProgressData::currentZone},
    {"maxZone", &ProgressData::maxZone},           {"lastPlayedZone", &ProgressData::lastPlayedZone},
    {"maxBattles", &ProgressData::maxBattles},     {"highestZoneCompleted", &ProgressData::highestZoneCompleted},
    {"currentFloor", &ProgressData::currentFloor},
};

// Every node is followed by a comma, the last one too: 3 and 5 give "3,5,".
std::string joinNodes(const std::vector<int>& nodes) {
    std::string text;
    for (const int node : nodes) {
        text += std::to_string(node) + ',';
    }
    return text;
}

std::vector<int> splitNodes(const std::string& text) {
    std::vector<int> nodes;
    for (const std::string& piece : Utils::explodeString(text, ',')) {
        nodes.push_back(std::atoi(piece.c_str()));
    }
    return nodes;
}

// Commas part a tower from its status and bars part the entries: a with 2 and b with 0 give
// "a,2|b,0". A tower name must therefore contain neither sign.
std::string joinTowers(const std::map<std::string, int>& statuses) {
    std::string text;
    for (const auto& [tower, status] : statuses) {
        text += (text.empty() ? "" : "|") + tower + ',' + std::to_string(status);
    }
    return text;
}

std::map<std::string, int> splitTowers(const std::string& text) {
    std::map<std::string, int> statuses;
    for (const std::string& entry : Utils::explodeString(text, '|')) {
        std::string tower;
        std::string status;
        Utils::stripComponents(entry, ',', {&tower, &status});
        statuses.emplace(tower, std::atoi(status.c_str()));
    }
    return statuses;
}

} // namespace

Value ProgressData::exportData() {
    ValueMap map = {
        {"currentBattleId", currentBattleId},       {"currentTower", currentTower},
        {"towerStatus", joinTowers(m_towerStatus)}, {"clearedNodes", joinNodes(clearedNodes)},
        {"nextNodes", joinNodes(nextNodes)},
    };
    for (const auto& [key, number] : SAVED_NUMBERS) {
        map[key] = SaveDataUtils::savedNumber(this->*number);
    }
    return map;
}

bool ProgressData::importData(const Value& value) {
    // Wiping comes first so that the members hold their defaults, which the loop below passes as
    // fallbacks for missing keys. A value that is not a map thus leaves the progress wiped, but
    // the tower statuses stay.
    wipeData();
    if (!value.isMap()) {
        return false;
    }
    const ValueMap& map = value.asValueMap();
    for (const auto& [key, number] : SAVED_NUMBERS) {
        this->*number = map.getInt(key, this->*number);
    }
    // Older saves lack the key: every zone below the highest reached was completed.
    if (highestZoneCompleted < 0) {
        // A maxZone of 4 gives 3; a maxZone of 0 gives -1, which is NO_ZONE again.
        highestZoneCompleted = maxZone - 1;
    }
    currentBattleId = map.getString("currentBattleId");
    currentTower = map.getString("currentTower");
    m_towerStatus = splitTowers(map.getString("towerStatus"));
    clearedNodes = splitNodes(map.getString("clearedNodes"));
    nextNodes = splitNodes(map.getString("nextNodes"));
    return true;
}

std::string ProgressData::getSaveKey() const {
    return "progressData";
}

void ProgressData::wipeData() {
    wipeData(true);
}

void ProgressData::wipeData(bool full) {
    currentNode = NO_NODE;
    clearedNodes.clear();
    nextNodes.clear();
    currentBattleId.clear();
    maxBattles = -1;
    currentFloor = NO_FLOOR;
    lastPlayedFloor = NO_FLOOR;
    if (full) {
        currentZone = NO_ZONE;
        currentTower.clear();
        lastPlayedZone = NO_ZONE;
        maxZone = 0;
        highestZoneCompleted = NO_ZONE;
    }
    ZVLoadableData::wipeData();
}

bool ProgressData::setCurrentZone(int zone, bool force) {
    // NO_ZONE is exempt, so leaving a zone always runs the partial wipe, even when no zone was
    // current.
    if (zone != NO_ZONE && zone == currentZone && !force) {
        return false;
    }
    wipeData(false);
    currentZone = zone;
    currentTower.clear();
    return true;
}

bool ProgressData::setCurrentTower(const std::string& tower, bool resetFloor) {
    currentTower = tower;
    currentZone = NO_ZONE;
    // Leaving the towers with an empty name keeps the floor, even when resetFloor is set.
    if (resetFloor && !tower.empty()) {
        currentFloor = NO_FLOOR;
    }
    return true;
}

bool ProgressData::setCurrentFloor(int floor) {
    if (currentTower.empty()) {
        return false;
    }
    currentFloor = floor;
    return true;
}

void ProgressData::setTowerStatus(const std::string& tower, int status) {
    // emplace inserts only for an unknown tower and otherwise yields the stored status, so the
    // larger of the two remains: 2 stored and 1 passed leaves 2.
    int& stored = m_towerStatus.emplace(tower, status).first->second;
    stored = std::max(stored, status);
}

int ProgressData::getTowerStatus(const std::string& tower) const {
    const auto found = m_towerStatus.find(tower);
    return found == m_towerStatus.end() ? NO_TOWER_STATUS : found->second;
}

bool ProgressData::getZoneAccessible(int zone, bool gatePending) const {
    // With maxZone 3, zone 3 is accessible, but only up to zone 2 while the gate is pending.
    // NO_ZONE passes the lower bound on purpose of the >= and is then compared like a zone.
    return zone >= NO_ZONE && (gatePending ? zone < maxZone : zone <= maxZone);
}
