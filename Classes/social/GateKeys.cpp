/*
 * Loads, clears and extends the profile's map of gate ids to friend ids, and numbers the gates.
 */
#include "social/GateKeys.h"

#include "data/PlayerData.h"
#include "shell/ZVApp.h"

#include <algorithm>
#include <array>
#include <iostream>

bool GateKeys::importData(const engine::Value& value) {
    // The assignment below would replace the old gates by itself; this call also runs the base
    // class's wipe.
    wipeData();
    m_gateKeys = value.asValueMap();
    return true;
}

void GateKeys::wipeData() {
    m_gateKeys.clear();
    ZVLoadableData::wipeData();
}

void GateKeys::addGateKeysForId(const std::string& gateId, const std::vector<std::string>& facebookIds) {
    m_gateKeys[gateId] = engine::Value::vectorOf(facebookIds);
    ZVApp::playerData()->saveDataLocal();
    std::cout << "GateKeys::addGateKeysForId  m_gateKeys size == " << m_gateKeys.size() << '\n';
}

// The number is the position in GATES, so reordering the list changes it: "gate_water_0" gives 1.
int GateKeys::getIdForGateKey(const std::string& gateId) {
    static constexpr std::array<std::string_view, 3> GATES = {"gate_forest_0", "gate_water_0", "gate_fire_0"};
    const auto gate = std::ranges::find(GATES, gateId);
    return gate == GATES.end() ? -1 : static_cast<int>(gate - GATES.begin());
}
