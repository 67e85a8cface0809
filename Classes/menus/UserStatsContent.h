#pragma once

#include "menus/StatsPage.h"

/// The status book's page about the player, with the buttons that lead into the shop.
class UserStatsContent : public StatsPage {
public:
    /// Only the normal mode offers the shop buttons.
    enum class ContentMode { Normal = 0, PreBattle = 1 };

    static UserStatsContent* create() { return engine::createObject<UserStatsContent>(); }

    void setData(CharacterData* character, bool force) override;
    /// Without `force`, only a shield that has changed for this battle is shown anew.
    void updateShieldData(bool force);
    void setContentMode(ContentMode mode, bool swapLock);
    void setContentMode(ContentMode mode);
    void setSwapButtonsVisible(bool visible);
    void setEnabled(bool enabled);
    void updateButtonsForTutorial();

    virtual std::map<std::string, engine::Node*> getNodeDataMap() const;
    virtual engine::Sprite* getWeaponTableData() const { return m_weaponTable; }
    virtual std::map<std::string, ZVControlButton*> getButtonDataMap() const;
    std::map<std::string, ZVControlButton*> getSwapButtonDataMap() const { return getButtonDataMap(); }
    /// The button with a key such as "bagUpgrade", or null.
    ZVControlButton* getButton(const std::string& key) const;

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    void fill();
    void swapItem(bool weapon);
    void upgradeBag();

    ContentMode m_contentMode = ContentMode::PreBattle;
    bool m_swapLock = false;

    GenericCCBData<engine::Label> m_weaponNameLabel{this, "m_weaponNameLabel"};
    GenericCCBData<engine::Label> m_shieldNameLabel{this, "m_shieldNameLabel"};
    GenericCCBData<engine::Label> m_shieldPointLabel{this, "m_shieldPointLabel"};
    GenericCCBData<engine::Label> m_bagNameLabel{this, "m_bagNameLabel"};
    GenericCCBData<engine::Label> m_bagLevelLabel{this, "m_bagLevelLabel"};
    GenericCCBData<engine::Sprite> m_shieldIcon{this, "m_shieldIcon"};
    GenericCCBData<engine::Sprite> m_weaponTable{this, "m_weaponTable"};
    GenericCCBData<engine::Node> m_weaponImageNode{this, "m_weaponImageNode"};
    GenericCCBData<engine::Node> m_shieldImageNode{this, "m_shieldImageNode"};
    GenericCCBData<engine::Node> m_bagImageNode{this, "m_bagImageNode"};
    GenericCCBData<engine::Node> m_weaponNode{this, "m_weaponNode"};
    GenericCCBData<engine::Node> m_shieldNode{this, "m_shieldNode"};
    GenericCCBData<engine::Node> m_bagNode{this, "m_bagNode"};
    /// Stands in the shield's place while there is none.
    GenericCCBData<engine::Node> m_noShieldNode{this, "m_noShieldNode"};
    GenericCCBData<engine::Node> m_menuButtonsNode{this, "m_menuButtonsNode"};
    GenericCCBData<ZVControlButton> m_weaponSwapButton{this, "m_weaponSwapButton"};
    GenericCCBData<ZVControlButton> m_shieldSwapButton{this, "m_shieldSwapButton"};
    GenericCCBData<ZVControlButton> m_bagUpgradeButton{this, "m_bagUpgradeButton"};
};
