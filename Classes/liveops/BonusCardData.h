#pragma once

#include "data/content/ZVLoadableData.h"
#include "social/RequestData.h"

/// The bonus cards that friends have sent, as the profile keeps them. It never looks at their expiry by itself.
/// Every change saves the profile.
class BonusCardData : public ZVLoadableData {
public:
    engine::Value exportData() override;
    bool importData(const engine::Value& value) override;
    std::string getSaveKey() const override { return "bonusCards"; }
    void wipeData() override;

    /// Replaces the whole store, but only when the list holds a card that it lacks.
    void addBonusCardData(std::vector<RequestData> cards);
    bool removeBonusCardData(const std::string& requestId);
    /// Gives up the cards that expire first.
    void removeOldestBonusCard(int count);
    int total() const { return static_cast<int>(m_bonusCardData.size()); }
    std::vector<RequestData> getBonusCardData() const { return m_bonusCardData; }

private:
    void saveAndLog(const char* line) const;

    std::vector<RequestData> m_bonusCardData;
};
