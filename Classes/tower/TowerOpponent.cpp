/*
 * Reads a tower opponent's four strings from a map, and leaves the old ones alone when it is
 * empty.
 */
#include "tower/TowerOpponent.h"

bool TowerOpponent::importData(const engine::Value& value) {
    const engine::ValueMap& map = value.asValueMap();
    if (map.empty()) {
        return false;
    }
    m_name = map.getString("Name");
    m_battleId = map.getString("battleID");
    m_boardType = map.getString("boardType");
    m_boardBehavior = map.getString("boardBehavior");
    return true;
}
