#pragma once

#include "menus/PokerHandStat.h"

#include <map>

class CharacterData;
class ShieldData;
class WeaponData;

/// What the status book's two pages of statistics share: the damage table, the resistances and their touch areas.
class StatsPage : public engine::Node, public GenericCCB {
public:
    /// Gives the sprite that frame, if it is loaded.
    static void showFrameIfLoaded(engine::Sprite* sprite, const std::string& frameName);

    /// Without `force`, the character that is already shown is not read again.
    virtual void setData(CharacterData* character, bool force) = 0;
    void refreshContent() { setData(m_character, true); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    StatsPage();

    /// A null weapon deals no damage.
    void fillDamageTable(const WeaponData* weapon);
    void fillResistances(const ShieldData& shield);
    void hideResistances();
    /// The touch areas wait until the tutorial has introduced the book.
    void updateTableButtons();
    bool isTableButton(const engine::Ref* sender) const;

    CharacterData* m_character = nullptr;
    GenericCCBData<engine::Label> m_charNameLabel{this, "m_charNameLabel"};
    GenericCCBData<engine::Label> m_bagCapacityLabel{this, "m_bagCapacityLabel"};
    GenericCCBData<ZVControlButton> m_damageTableButton{this, "damageTableButton"};
    GenericCCBData<ZVControlButton> m_shieldTableButton{this, "shieldTableButton"};

private:
    static constexpr int RESIST_ICON_COUNT = 7;

    GenericCCBData<engine::Label> m_handLabel{this, "m_handLabel"};
    GenericCCBData<engine::Label> m_attackLabel{this, "m_attackLabel"};
    GenericCCBData<engine::Label> m_resistanceLabel{this, "m_resistanceLabel"};
    GenericCCBData<engine::Label> m_healthLabel{this, "m_healthLabel"};
    GenericCCBData<engine::Label> m_defenseLabel{this, "m_defenseLabel"};
    /// In the order of SCORING_HANDS.
    std::vector<GenericCCBData<PokerHandStat>> m_rows;
    std::vector<GenericCCBData<engine::Sprite>> m_resistIcons =
        numberedMembers<engine::Sprite>("m_resistIcon", 1, RESIST_ICON_COUNT);
};
