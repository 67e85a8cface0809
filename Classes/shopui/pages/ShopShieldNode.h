/*
 * Adds the shield's own fields and overrides to the shared equipment page. The page owns the data
 * of the shield on show and fills two groups of nodes: one for that shield and one for the shield
 * the player has equipped. Both groups have their own row of resistance icons, and the static
 * helpers take a row as an argument so that they can serve either. A request to refresh the lower
 * panels goes to setEffectAndEquippedPanel, and the equipped panel is reported as the lowest one.
 */
#pragma once

#include "data/content/ShieldData.h"
#include "engine/scene/Scale9Sprite.h"
#include "shopui/pages/ShopEquipmentNode.h"

/// The shop's shield page: one shield with its strength and resistances, above those of the equipped shield.
class ShopShieldNode : public ShopEquipmentNode {
public:
    ShopShieldNode() : ShopEquipmentNode("shieldNameLabel", "shieldDescriptionLabel", "shop_locked_shield") {}

    /// An empty id says that the player has no shield. The read-only form has no purchase controls.
    void setItemData(const std::string& itemId, bool readOnly);
    void adjustNodes(float height) override;
    // The flag is turned round, since the button is told to ignore touches rather than to accept
    // them. Nothing else about the button is changed here.
    void toggleMainPanelBtnEnabled(bool enabled) { m_buyBtn->setIgnoringTouches(!enabled); }
    // Destroys the shield data that the page owns. m_shield is null from here until a new shield
    // is stored, so a reader has to allow for that.
    void cleanupShieldData() { m_shield.reset(); }

private:
    using Icons = std::vector<GenericCCBData<engine::Sprite>>;
    // Both icon rows are built with this count, numbered from 1, so the layout needs icons 1 to 4
    // in each row.
    static constexpr int ICON_COUNT = 4;

    /// True when the shield resists anything.
    static bool showResistances(const ShieldData& shield, const Icons& icons);
    static void centreInTheWell(const Icons& icons, float middle);

    void setMainPanel() override;
    engine::Node* lowestPanel() const override { return m_equippedPanel; }
    void refreshLowerPanels() override { setEffectAndEquippedPanel(); }
    void equip() override;
    void buy() override;

    void setUnlockText(bool readOnly);
    void makeReadOnly();
    void setEffectAndEquippedPanel();
    void setEffectPanel();
    void setEquippedPanel();

    std::unique_ptr<ShieldData> m_shield;
    bool m_noShield = false;
    engine::Handle<engine::Sprite> m_equippedPicture;

    // The string is the node's name in the layout and is independent of the field's name:
    // m_dashDefence is bound as "dashDeffence". A field can be renamed freely, but its string has
    // to change together with the layout.
    GenericCCBData<engine::Scale9Sprite> m_eventBG{this, "eventBG"};
    GenericCCBData<engine::Label> m_noShieldOwnedLabel{this, "noShieldOwnedLabel"};
    GenericCCBData<engine::Label> m_resistanceLabel{this, "resistanceLabel"};
    GenericCCBData<engine::Label> m_noResistanceLabel{this, "noResistanceLabel"};
    GenericCCBData<engine::Label> m_defenceLabel{this, "defenceLabel"};
    GenericCCBData<engine::Sprite> m_shieldIcon{this, "shieldIcon"};
    GenericCCBData<engine::Sprite> m_dashStatus{this, "dashStatus"};
    GenericCCBData<engine::Sprite> m_dashDefence{this, "dashDeffence"};
    Icons m_resistIcons = numberedMembers<engine::Sprite>("m_resistIcon", 1, ICON_COUNT);

    GenericCCBData<engine::Node> m_equippedPanel{this, "equippedPanel"};
    GenericCCBData<engine::Label> m_equippedHeaderLabel{this, "equippedHeaderLabel"};
    GenericCCBData<engine::Label> m_equippedShieldNameLabel{this, "equippedShieldNameLabel"};
    GenericCCBData<engine::Label> m_noShieldLabel{this, "noShieldLabel"};
    GenericCCBData<engine::Label> m_equippedResistanceLabel{this, "equippedResistanceLabel"};
    GenericCCBData<engine::Label> m_equippedDefenceLabel{this, "equippedDefenceLabel"};
    GenericCCBData<engine::Sprite> m_equippedShieldIcon{this, "equippedShieldIcon"};
    GenericCCBData<engine::Node> m_equippedItemImageAnchor{this, "equippedItemImageAnchor"};
    GenericCCBData<ZVControlButton> m_effectBtnEquipped{this, "effectBtnEquipped"};
    Icons m_equipResistIcons = numberedMembers<engine::Sprite>("m_equipResistIcon", 1, ICON_COUNT);
};
