#pragma once

#include "data/content/ZVLoadableData.h"

/// The friends who have sent a key for each gate of the world map, as the profile keeps them.
class GateKeys : public ZVLoadableData {
public:
    engine::Value exportData() override { return m_gateKeys; }
    bool importData(const engine::Value& value) override;
    std::string getSaveKey() const override { return "gateKeys"; }
    void wipeData() override;

    engine::ValueMap getGateKeys() const { return m_gateKeys; }
    /// Replaces the gate's list and saves the profile.
    void addGateKeysForId(const std::string& gateId, const std::vector<std::string>& facebookIds);
    std::vector<std::string> getGateKeysForId(const std::string& gateId) const { return m_gateKeys.getStrings(gateId); }
    /// The gate's number in analytics, or -1.
    static int getIdForGateKey(const std::string& gateId);

private:
    engine::ValueMap m_gateKeys;
};
