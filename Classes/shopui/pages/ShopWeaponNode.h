/*
 * Declares the weapon page as a set of overrides on the general equipment page, which supplies the
 * selected row and the lock state. The weapon's data lives here from setItemData() until
 * cleanupWeaponData(), and the panels are filled from it.
 */
#pragma once

#include "data/content/WeaponData.h"
#include "shopui/pages/ShopEquipmentNode.h"
#include "shopui/pages/WeaponPokerHandStat.h"

/// The shop's weapon page: one weapon, compared hand by hand with the equipped one. Its scene nests
/// `WeaponPokerHandStat`s.
class ShopWeaponNode : public ShopEquipmentNode {
public:
    ShopWeaponNode();

    /// The read-only form has no purchase controls.
    void setItemData(const std::string& itemId, bool readOnly);
    void adjustNodes(float height) override;
    // Leaves m_weapon null. Filling the panels or equipping dereferences it, so setItemData() has
    // to run again before either.
    void cleanupWeaponData() { m_weapon.reset(); }

    engine::Vec2 getStatusPanelPos() const { return convertToWorldSpace(m_statusPanel->getPosition()); }
    // Measured by the bounding box and not the content size, since adjustNodes() may have scaled
    // the panel.
    engine::Size getStatusPanelSize() const { return m_statusPanel->getBoundingBox().size; }

private:
    void setMainPanel() override;
    engine::Node* lowestPanel() const override { return m_statusPanel; }
    void refreshLowerPanels() override { setEffectAndStatusPanel(); }
    void equip() override;
    void buy() override { startPurchase(ItemType::weapon); }

    void setUnlockText();
    void setEffectAndStatusPanel();
    std::string effectNames() const;

    std::unique_ptr<WeaponData> m_weapon;
    // Set first in setItemData(), because the unlock text and the main panel depend on it.
    bool m_readOnly = false;

    // Filled once, in the constructor, with one row for each hand in SCORING_HANDS.
    std::map<PokerHand, GenericCCBData<WeaponPokerHandStat>> m_handRows;
    GenericCCBData<engine::Node> m_statusPanel{this, "statusPanel"};
    GenericCCBData<engine::Sprite> m_lockedIcon{this, "lockedIcon"};
    GenericCCBData<engine::Sprite> m_dash{this, "dash"};
    GenericCCBData<engine::Sprite> m_statTable{this, "stat_table"};
    GenericCCBData<engine::Label> m_effectLabel{this, "effectLabel"};
    GenericCCBData<engine::Label> m_availableEffectLabel{this, "availableEffectLabel"};
    GenericCCBData<engine::Label> m_handLabel{this, "handLabel"};
    GenericCCBData<engine::Label> m_oldAtkLabel{this, "oldAtkLabel"};
    GenericCCBData<engine::Label> m_newAtkLabel{this, "newAtkLabel"};
    GenericCCBData<engine::Label> m_lockedStatusLabel{this, "lockedStatusLabel"};
};
