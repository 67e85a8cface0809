#pragma once

#include "battle/BattleType.h"
#include "battle/table/BoardMechanics.h"

#include <string>
#include <vector>

/// The configuration of one battle: its kind, skin, board mechanic and revives. Passed by value.
class BattleSettings {
public:
    using MechanicsType = BoardEffects::Mechanics::Type;
    using MechanicsBehavior = BoardEffects::Mechanics::Behavior;

    static constexpr int UNLIMITED_REVIVES = -1;

    /// The sheet of the theme that the text names, and the theme of a sheet.
    static std::string resolveBattleSkin(const std::string& skin);
    static std::string resolveBattleSkinName(const std::string& skin);

    /// A zone battle, in the skin that is already loaded.
    BattleSettings();
    BattleSettings(const std::string& type, const std::string& skin);
    BattleSettings(const std::string& type, int maxRevives, const std::string& skin);
    BattleSettings(const std::string& type, const std::string& mechanicsType, const std::string& mechanicsBehavior,
                   int maxRevives, const std::string& skin);
    BattleSettings(Battle::Type type, MechanicsType mechanicsType, MechanicsBehavior mechanicsBehavior, int maxRevives,
                   const std::string& skin);

    /// At the start of the battle and at its end, which brings the earlier skin back.
    void load();
    void unload();
    void keepBattleSkinOnUnload() { m_skinToRestore.clear(); }
    /// Ignored while loaded.
    void setBattleSkin(const std::string& skin);
    const std::string& getBattleSkin() const { return m_battleSkin; }
    const std::string& getBattleSkinName() const { return m_battleSkinName; }

    Battle::Type getBattleType() const { return m_type; }
    bool isSinglePlayer() const { return m_type < Battle::Type::Pvp; }
    bool isPVP() const { return m_type == Battle::Type::Pvp; }

    int getMaxRevives() const { return m_maxRevives; }
    int getRevivesUsed() const { return m_revivesUsed; }
    bool canRevive() const;
    void useRevive();

    MechanicsType getBoardMechanicsType() const { return m_mechanicsType; }
    MechanicsBehavior getBoardMechanicsBehavior() const { return m_behavior; }
    MechanicsBehavior getOriginalBoardMechanicsBehavior() const { return m_originalBehavior; }
    /// Only a mechanic that was configured as random changes its direction.
    void updateBoardMechanicsBehavior(MechanicsBehavior behavior);

    bool hasBoardIndices() const { return !m_boardIndices.empty(); }
    std::vector<int> getBoardIndices() const { return m_boardIndices; }
    void updateBoardIndices(const std::vector<int>& indices) { m_boardIndices = indices; }
    std::vector<CardIconData> getCachedCardIconData() const { return m_cardIcons; }
    void updateCardIconData(const std::vector<CardIconData>& icons) { m_cardIcons = icons; }

private:
    Battle::Type m_type = Battle::Type::Zone;
    std::string m_skinToRestore;
    std::string m_battleSkin;
    std::string m_battleSkinName;
    MechanicsType m_mechanicsType = MechanicsType::None;
    MechanicsBehavior m_originalBehavior = MechanicsBehavior::Down;
    MechanicsBehavior m_behavior = MechanicsBehavior::Down;
    int m_maxRevives = UNLIMITED_REVIVES;
    bool m_loaded = false;
    int m_revivesUsed = 0;
    std::vector<int> m_boardIndices;
    std::vector<CardIconData> m_cardIcons;
};
