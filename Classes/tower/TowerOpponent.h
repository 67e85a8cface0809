#pragma once

#include "data/content/ZVLoadableData.h"

/// One enemy, or the boss, of a tower floor.
class TowerOpponent : public ZVLoadableData {
public:
    TowerOpponent() = default;
    explicit TowerOpponent(const engine::Value& value) { TowerOpponent::importData(value); }

    /// False, and nothing changes, unless the value is a map with something in it.
    bool importData(const engine::Value& value) override;

    const std::string& getName() const { return m_name; }
    const std::string& getBattleId() const { return m_battleId; }
    const std::string& getBoardType() const { return m_boardType; }
    const std::string& getBoardBehavior() const { return m_boardBehavior; }
    std::string getCharacterPath() const { return "plist/characters/" + m_name + ".plist"; }

private:
    std::string m_name;
    std::string m_battleId;
    std::string m_boardType;
    std::string m_boardBehavior;
};
