/*
 * Keeps a list of battle statistics and converts it to and from a vector of values, one entry for
 * each battle, in the same order.
 */
#include "battle/combatant/AggregateBattleStats.h"

using namespace engine;

Value AggregateBattleStats::exportData() {
    ValueVector battles;
    for (const auto& battle : m_sessions) {
        battles.push_back(battle->exportData());
    }
    return battles;
}

bool AggregateBattleStats::importData(const Value& value) {
    clear();
    for (const Value& battle : value.asValueVector()) {
        pushBattleSession(std::make_unique<BattleStats>(battle));
    }
    return value.isVector();
}

std::string AggregateBattleStats::getSaveKey() const {
    return "aggregateBattleStats";
}

void AggregateBattleStats::pushBattleSession(std::unique_ptr<BattleStats> battle) {
    // Null is dropped here, so exportData can dereference each entry without a check.
    if (battle) {
        m_sessions.push_back(std::move(battle));
    }
}
