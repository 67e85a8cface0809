/*
 * Keeps the ids of started battles, in the order they were added, and saves and restores them as
 * one vector value.
 */
#include "liveops/KontagentData.h"

#include <algorithm>
#include <iostream>

engine::Value KontagentData::exportData() {
    return engine::Value::vectorOf(m_startedBattles);
}

// A value that is no vector is refused before anything is cleared, so the ids already held survive
// a failed import. A vector replaces them all.
bool KontagentData::importData(const engine::Value& value) {
    if (!value.isVector())
        return false;
    m_startedBattles.clear();
    std::cout << "The started battle Ids are: ";
    for (const engine::Value& id : value.asValueVector())
        std::cout << m_startedBattles.emplace_back(id.asString()) << ", ";
    std::cout << '\n';
    return true;
}

void KontagentData::wipeData() {
    m_startedBattles.clear();
    ZVLoadableData::wipeData();
}

void KontagentData::addBattleId(const std::string& id) {
    if (!hasBattleId(id))
        m_startedBattles.push_back(id);
}

bool KontagentData::hasBattleId(const std::string& id) const {
    return std::ranges::find(m_startedBattles, id) != m_startedBattles.end();
}
