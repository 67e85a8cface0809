#pragma once

#include "battle/spells/SpellMode.h"
#include "menus/StatsPage.h"

/// The status book's page about the opponent. A monster in disguise is shown as the player sees it.
class NPCStatsContent : public StatsPage {
public:
    static NPCStatsContent* create() { return engine::createObject<NPCStatsContent>(); }

    void setData(CharacterData* character, bool force) override;
    /// Without `force`, only a shield that has changed for this battle is shown anew.
    void updateShieldData(bool force);
    void setEnabled(bool enabled);
    void updateButtonsForTutorial() { updateTableButtons(); }

    virtual std::map<std::string, engine::Node*> getNodeDataMap() const;
    virtual std::map<std::string, engine::Sprite*> getSpriteDataMap() const;
    virtual std::map<std::string, ZVControlButton*> getButtonDataMap() const;

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    bool isCamouflaged() const;
    bool countsAsChest() const;
    void showPortrait();
    void showAbility();
    void showMagic();
    /// The ability's well ends a little below its lowest text, so that a short ability leaves no empty box, and sits
    /// in the middle of the room that the scene gives it.
    void fitAbilityWell();

    GenericCCBData<engine::Label> m_shieldTotalLabel{this, "m_shieldTotalLabel"};
    GenericCCBData<engine::Label> m_magicLabel{this, "m_magicLabel"};
    GenericCCBData<engine::Label> m_abilityLabel{this, "m_abilityLabel"};
    GenericCCBData<engine::Label> m_abilityNameLabel{this, "m_abilityNameLabel"};
    GenericCCBData<engine::Label> m_abilityInfoLabel{this, "m_abilityInfoLabel"};
    std::vector<GenericCCBData<engine::Sprite>> m_magicIcons =
        numberedMembers<engine::Sprite>("m_magic", 0, SPELL_SLOT_COUNT - 1);
    GenericCCBData<engine::Node> m_abilityTextBoxNode{this, "m_abilityTextBoxNode"};
    GenericCCBData<engine::Node> m_npcImageNode{this, "m_npcImageNode"};
    GenericCCBData<engine::Node> m_ability{this, "m_ability"};
    GenericCCBData<engine::Node> m_magic{this, "m_magic"};
    GenericCCBData<engine::Sprite> m_weapon{this, "m_weapon"};
    GenericCCBData<engine::Sprite> m_health{this, "m_health"};
    GenericCCBData<engine::Sprite> m_shield{this, "m_shield"};

    // The scene's own well, as drawn: its texts keep their places on it, and it never grows past that height.
    engine::Node* m_abilityWell = nullptr;
    float m_abilityWellTop = 0;
    float m_abilityWellHeight = 0;
    float m_abilityY = 0;
};
